# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Checks the files that a plain install writes, or that the package holds: exactly those listed
# in EXPECTED, so never a configuration file, a picture, a style sheet or a host library.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DCHECKER_SUBDIR=<folder>
#         -DLIBDIR=<folder> -DDOCDIR=<folder> -DQT_MAJOR=<5 or 6> -DWORK_DIR=<scratch> -DEXPECTED=<file list>
#         -DMODE=install|package [-DCPACK=<cpack> -DPACKAGE=<file name> -DTAR=<tar>]
#         -P CheckFileList.cmake
# MODE install: installs into a host's tree that already holds its own configuration, style
#               sheet, pictures and host libraries, and checks that they are left as they are.
# MODE package: makes the package with CPack, lists the archive PACKAGE (files only: no entry for
#               a folder) and unpacks it with tar into a host's tree whose folders keep their
#               modes and, when the test runs as root, their owner.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

# folder_state(<variable> <folder>): the folder's mode and owner, as stat prints them.
function(folder_state variable folder)
    execute_process(COMMAND stat -c "%a %u:%g" "${folder}"
        RESULT_VARIABLE result OUTPUT_VARIABLE state OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "stat ${folder} failed")
    endif()
    set(${variable} "${state}" PARENT_SCOPE)
endfunction()

# unpack_into_host_tree(<archive> <files>): unpacks the archive with tar into a host's tree that
# has every folder of <files> already, mode 0750 and owned by another user when the test may give
# it one, and checks that tar left each folder as it was.
function(unpack_into_host_tree archive files)
    set(root "${WORK_DIR}/host")
    execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(folders "")
    foreach(file IN LISTS files)
        get_filename_component(folder "${file}" DIRECTORY)
        while(folder)
            list(APPEND folders "${folder}")
            get_filename_component(folder "${folder}" DIRECTORY)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        file(MAKE_DIRECTORY "${root}/${folder}")
        execute_process(COMMAND chmod 0750 "${root}/${folder}")
        if(uid EQUAL 0)
            execute_process(COMMAND chown 65534:65534 "${root}/${folder}")
        endif()
        folder_state(state "${root}/${folder}")
        list(APPEND states "${folder}: ${state}")
    endforeach()
    execute_process(COMMAND "${TAR}" -xzf "${archive}" -C "${root}"
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "tar -xzf ${archive} failed:\n${errors}")
    endif()
    foreach(folder IN LISTS folders)
        folder_state(state "${root}/${folder}")
        list(APPEND states_after "${folder}: ${state}")
    endforeach()
    compare_file_lists("Unpacking ${PACKAGE} left the host's folders" "${states_after}" "${states}")
    foreach(file IN LISTS files)
        if(NOT EXISTS "${root}/${file}")
            message(FATAL_ERROR "Unpacking ${PACKAGE} did not write ${file}")
        endif()
    endforeach()
endfunction()

fresh_work_dir()
expected_files(expected "${EXPECTED}")

if(MODE STREQUAL "install")
    set(root "${WORK_DIR}/host")
    set(host_files
        data/model/ButtonGroupWidget.json
        data/model/NavigationWidget.json
        data/pic/plant/overview.svg
        resource/product/light/breadcrumbNav.qss
        ${MODULE_SUBDIR}/libpub_logger_api.so
        ${MODULE_SUBDIR}/libpub_utility_api.so)
    foreach(file IN LISTS host_files)
        file(WRITE "${root}/${file}" "the host's own ${file}\n")
    endforeach()

    install_build_tree("${root}")

    foreach(file IN LISTS host_files)
        file(READ "${root}/${file}" content)
        if(NOT content STREQUAL "the host's own ${file}\n")
            message(FATAL_ERROR "A plain install replaced the host's ${file}")
        endif()
    endforeach()
    tree_files(files "${root}")
    list(REMOVE_ITEM files ${host_files})
    compare_file_lists("A plain install wrote" "${files}" "${expected}")

elseif(MODE STREQUAL "package")
    make_package(archive)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${archive}"
        RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PACKAGE} cannot be listed:\n${errors}")
    endif()
    string(REGEX MATCHALL "[^\n]+" entries "${listing}")
    list(SORT entries)
    compare_file_lists("${PACKAGE} holds" "${entries}" "${expected}")
    unpack_into_host_tree("${archive}" "${expected}")

else()
    message(FATAL_ERROR "MODE must be install or package, not \"${MODE}\"")
endif()
