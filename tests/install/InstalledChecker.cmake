# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs the installed breadcrumb-check as an integrator does, from wherever it is installed: on a
# host's tree, where it checks the installation it lies in, and on a machine where nothing of the
# host is installed, with and without --root. It carries the host services it needs, so it runs
# with no host library beside it and none on the loader's path.
#   cmake -DBUILD_DIR=<build tree> -DCHECKER_SUBDIR=<folder> -DMODULE_SUBDIR=<folder>
#         -DWORK_DIR=<scratch> -P InstalledChecker.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

# run_checker(<checker> <expected status> <installation it reports> [<arguments...>]): runs it with
# an empty LD_LIBRARY_PATH and fails unless it ends with that status and reports on that tree.
function(run_checker checker expected root)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LD_LIBRARY_PATH= "${checker}" ${ARGN}
        WORKING_DIRECTORY "${WORK_DIR}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL expected)
        message(FATAL_ERROR "The installed breadcrumb-check ${ARGN} exited with ${result}, not "
                            "${expected}:\n${output}${errors}")
    endif()
    if(NOT output MATCHES "^Installation: ${root}\n")
        message(FATAL_ERROR "The installed breadcrumb-check ${ARGN} checked another installation:\n"
                            "${output}")
    endif()
endfunction()

# no_host_libraries(<tree>): fails when a stand-in host library lies anywhere in the tree.
function(no_host_libraries tree)
    file(GLOB_RECURSE libraries "${tree}/*libpub_*")
    if(libraries)
        message(FATAL_ERROR "Host libraries in ${tree}: ${libraries}")
    endif()
endfunction()

fresh_work_dir()

# A host's tree: the host's libraries and the sample's files lie in it.
set(host "${WORK_DIR}/host-tree")
install_build_tree("${host}")
install_build_tree("${host}" sample)
run_checker("${host}/${CHECKER_SUBDIR}/breadcrumb-check" 0 "${host}")

# A workstation: only what a plain install writes, the checker among it, and no host library.
set(workstation "${WORK_DIR}/workstation")
install_build_tree("${workstation}")
no_host_libraries("${workstation}")
set(checker "${workstation}/${CHECKER_SUBDIR}/breadcrumb-check")
# Its own tree holds no configuration: errors, but a report.
run_checker("${checker}" 1 "${workstation}")

# A plant's installation copied to the workstation, without the host's programs and libraries.
set(plant "${WORK_DIR}/plant")
install_build_tree("${plant}" sample)
file(REMOVE_RECURSE "${plant}/${MODULE_SUBDIR}")
file(MAKE_DIRECTORY "${plant}/${MODULE_SUBDIR}")
no_host_libraries("${plant}")
run_checker("${checker}" 0 "${plant}" --root "${plant}")
