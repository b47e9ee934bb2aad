# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Every binary that an install writes passes Debian's hardening-check: stack protector, full
# RELRO (read-only relocations, immediate binding) and, for programs, PIE; the demo, which calls
# checked libc functions, shows _FORTIFY_SOURCE at work. Two checks are left out: control flow
# protection, which no program linked on Debian 12 has (its C start files carry no CET marks,
# /usr/bin/ls fails it too), and, for the other binaries, the fortify check, which cannot tell a
# binary built without _FORTIFY_SOURCE from one with no call left to check at run time (buffer
# sizes unknown to the compiler, or proved safe while compiling), as in the plug-in; the
# packager-flags case sees the definition on every compile line.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DCHECKER_SUBDIR=<folder>
#         -DWORK_DIR=<scratch> -DWITH_DEMO=<ON|OFF> -P HardenedBinaries.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")
require_program(hardening_check hardening-check devscripts)

fresh_work_dir()
set(root "${WORK_DIR}/installation")
install_build_tree("${root}")
install_build_tree("${root}" sample)

# hardening_check(<binary> <options...>): fails, with hardening-check's report, unless it passes.
function(hardening_check binary)
    execute_process(COMMAND "${hardening_check}" --nocfprotection ${ARGN} "${binary}"
        RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${binary} fails hardening-check:\n${report}${errors}")
    endif()
endfunction()

foreach(binary "${MODULE_SUBDIR}/libbreadcrumbnav.so" "${CHECKER_SUBDIR}/breadcrumb-check"
               "${MODULE_SUBDIR}/libpub_utility_api.so" "${MODULE_SUBDIR}/libpub_logger_api.so")
    hardening_check("${root}/${binary}" --nofortify)
endforeach()
if(WITH_DEMO)
    hardening_check("${root}/${MODULE_SUBDIR}/breadcrumb-demo")
endif()
