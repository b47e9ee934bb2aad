# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Installs the sample component three times into one prefix, the second time over an installation
# whose configuration, style sheet and pictures the integrator has made their own: those stay as
# they are, each with one line in the install output, while a missing sample file and our own
# binaries are installed again. The third time some of them are links, one of them dangling:
# a link of any kind is the integrator's file and stays as it is.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DCHECKER_SUBDIR=<folder>
#         -DWORK_DIR=<scratch> -DSAMPLE_DIR=<the sample installation's source>
#         -DWITH_DEMO=<ON|OFF> -P ReinstallSample.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

fresh_work_dir()
set(root "${WORK_DIR}/installation")
tree_files(sample_files "${SAMPLE_DIR}")
set(our_binaries
    ${CHECKER_SUBDIR}/breadcrumb-check
    ${MODULE_SUBDIR}/libbreadcrumbnav.so
    ${MODULE_SUBDIR}/libpub_logger_api.so
    ${MODULE_SUBDIR}/libpub_utility_api.so)
if(WITH_DEMO)
    list(APPEND our_binaries ${MODULE_SUBDIR}/breadcrumb-demo)
endif()

# The first install writes the whole sample.
install_build_tree("${root}" sample)
tree_files(files "${root}")
set(expected ${sample_files} ${our_binaries})
list(SORT expected)
compare_file_lists("The sample component installed" "${files}" "${expected}")
if(install_output MATCHES "Keeping")
    message(FATAL_ERROR "The first install kept files of an empty prefix:\n${install_output}")
endif()

# The integrator edits the configuration, the style sheet and a picture and removes a picture;
# one of our stand-in libraries has gone stale.
set(edited
    data/model/ButtonGroupWidget.json
    data/model/NavigationWidget.json
    data/pic/treatment/intake.svg
    resource/product/light/breadcrumbNav.qss)
foreach(file IN LISTS edited)
    file(WRITE "${root}/${file}" "the integrator's ${file}\n")
endforeach()
set(removed data/pic/plant/overview.svg)
file(REMOVE "${root}/${removed}")
file(WRITE "${root}/${MODULE_SUBDIR}/libpub_utility_api.so" "stale\n")

install_build_tree("${root}" sample)

foreach(file IN LISTS edited)
    file(READ "${root}/${file}" content)
    if(NOT content STREQUAL "the integrator's ${file}\n")
        message(FATAL_ERROR "Installing the sample again replaced the integrator's ${file}")
    endif()
endforeach()
same_file(restored "${root}/${removed}" "${SAMPLE_DIR}/${removed}")
if(NOT restored)
    message(FATAL_ERROR "Installing the sample again did not restore the missing ${removed}")
endif()
foreach(file IN LISTS our_binaries)
    same_file(updated "${root}/${file}" "${BUILD_DIR}/${file}")
    if(NOT updated)
        message(FATAL_ERROR "Installing the sample again did not update ${file}")
    endif()
endforeach()

set(expected_kept)
foreach(file IN LISTS sample_files)
    if(NOT file STREQUAL removed)
        list(APPEND expected_kept
             "-- Keeping: ${root}/${file} (already installed, not replaced by the sample's copy)")
    endif()
endforeach()
string(REGEX MATCHALL "[^\n]+" lines "${install_output}")
list(FILTER lines INCLUDE REGEX "Keeping")
compare_file_lists("Installing the sample again said" "${lines}" "${expected_kept}")

# The integrator's links: a dangling one, and one to a file outside the installation.
set(links
    "data/model/ButtonGroupWidget.json:${WORK_DIR}/no-such-file"
    "data/pic/treatment/intake.svg:${WORK_DIR}/elsewhere.svg")
file(WRITE "${WORK_DIR}/elsewhere.svg" "the integrator's picture elsewhere\n")
foreach(link IN LISTS links)
    string(REPLACE ":" ";" link "${link}")
    list(GET link 0 file)
    list(GET link 1 target)
    file(REMOVE "${root}/${file}")
    file(CREATE_LINK "${target}" "${root}/${file}" SYMBOLIC)
endforeach()

install_build_tree("${root}" sample)

foreach(link IN LISTS links)
    string(REPLACE ":" ";" link "${link}")
    list(GET link 0 file)
    list(GET link 1 target)
    if(NOT IS_SYMLINK "${root}/${file}")
        message(FATAL_ERROR "Installing the sample again replaced the integrator's link ${file}")
    endif()
    file(READ_SYMLINK "${root}/${file}" now)
    if(NOT now STREQUAL target)
        message(FATAL_ERROR "The integrator's link ${file} points to ${now}, not ${target}")
    endif()
    if(NOT install_output MATCHES "Keeping: [^\n]*${file}")
        message(FATAL_ERROR "Installing the sample again did not say it keeps ${file}:\n"
                            "${install_output}")
    endif()
endforeach()
file(READ "${WORK_DIR}/elsewhere.svg" content)
if(NOT content STREQUAL "the integrator's picture elsewhere\n")
    message(FATAL_ERROR "Installing the sample wrote through the integrator's link")
endif()
