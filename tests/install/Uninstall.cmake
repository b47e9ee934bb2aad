# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# The uninstall target removes exactly what the last install of the build tree wrote: every file
# of that install, and nothing of the host's own, neither its files nor its folders, nor what an
# earlier install of another component wrote.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DWORK_DIR=<scratch>
#         -P Uninstall.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

fresh_work_dir()
set(root "${WORK_DIR}/host")
set(host_files
    data/model/NavigationWidget.json
    ${MODULE_SUBDIR}/host-program
    include/host.h)
foreach(file IN LISTS host_files)
    file(WRITE "${root}/${file}" "the host's own ${file}\n")
endforeach()
tree_files(before "${root}")

# The sample first, into another prefix; then the default components into the host's tree.
install_build_tree("${WORK_DIR}/sample" sample)
tree_files(sample_files "${WORK_DIR}/sample")
install_build_tree("${root}")
tree_files(installed "${root}")
if(installed STREQUAL before)
    message(FATAL_ERROR "The install wrote nothing")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target uninstall
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The uninstall target failed:\n${output}${errors}")
endif()
tree_files(after "${root}")
compare_file_lists("After uninstall the host's tree holds" "${after}" "${before}")
foreach(folder include lib ${MODULE_SUBDIR})
    if(NOT IS_DIRECTORY "${root}/${folder}")
        message(FATAL_ERROR "The uninstall removed the folder ${folder}")
    endif()
endforeach()
tree_files(sample_after "${WORK_DIR}/sample")
compare_file_lists("After uninstall the earlier sample install holds" "${sample_after}"
                   "${sample_files}")
