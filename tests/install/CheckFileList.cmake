# Checks the files that a plain install writes, or that the package holds: exactly those listed
# in EXPECTED, so never a configuration file, a picture, a style sheet or a host library.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DWORK_DIR=<scratch>
#         -DEXPECTED=<file list> -DMODE=install|package [-DCPACK=<cpack> -DPACKAGE=<file name>]
#         -P CheckFileList.cmake
# MODE install: installs into a host's tree that already holds its own configuration, style
#               sheet, pictures and host libraries, and checks that they are left as they are.
# MODE package: makes the package with CPack and lists the archive PACKAGE.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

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
    execute_process(COMMAND "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cpack failed:\n${output}${errors}")
    endif()
    set(archive "${WORK_DIR}/${PACKAGE}")
    if(NOT EXISTS "${archive}")
        message(FATAL_ERROR "cpack made no ${PACKAGE}:\n${output}")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${archive}"
        RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PACKAGE} cannot be listed:\n${errors}")
    endif()
    string(REGEX MATCHALL "[^\n]+" entries "${listing}")
    list(FILTER entries EXCLUDE REGEX "/$")
    list(SORT entries)
    compare_file_lists("${PACKAGE} holds" "${entries}" "${expected}")

else()
    message(FATAL_ERROR "MODE must be install or package, not \"${MODE}\"")
endif()
