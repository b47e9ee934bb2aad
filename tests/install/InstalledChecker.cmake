# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs the installed breadcrumb-check as an integrator does, from wherever it is installed and
# without arguments: it finds the host's utility library in the module directory and checks the
# installation it lies in.
#   cmake -DBUILD_DIR=<build tree> -DCHECKER_SUBDIR=<folder> -DWORK_DIR=<scratch>
#         -P InstalledChecker.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

fresh_work_dir()
set(root "${WORK_DIR}/host-tree")
install_build_tree("${root}")
install_build_tree("${root}" sample)

execute_process(COMMAND "${root}/${CHECKER_SUBDIR}/breadcrumb-check"
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The installed breadcrumb-check exited with ${result}:\n${output}${errors}")
endif()
if(NOT output MATCHES "^Installation: ${root}\n")
    message(FATAL_ERROR "The installed breadcrumb-check checked another installation:\n${output}")
endif()
