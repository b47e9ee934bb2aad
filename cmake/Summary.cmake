# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# The configure summary: what was found, what will be built and where it installs.

# breadcrumb_built(<variable> <condition variable> [<why not>]): "yes", or "no" and why not.
function(breadcrumb_built variable condition)
    if(${condition})
        set(${variable} "yes" PARENT_SCOPE)
    else()
        set(${variable} "no${ARGN}" PARENT_SCOPE)
    endif()
endfunction()

breadcrumb_built(demo BREADCRUMB_BUILD_DEMO " (BREADCRUMB_BUILD_DEMO=OFF)")
breadcrumb_built(tests BREADCRUMB_BUILD_TESTS " (BREADCRUMB_BUILD_TESTS=OFF)")
breadcrumb_built(benchmarks BREADCRUMB_BUILD_BENCHMARKS " (BREADCRUMB_BUILD_BENCHMARKS=ON builds them)")
breadcrumb_built(fuzzers BREADCRUMB_BUILD_FUZZERS " (BREADCRUMB_BUILD_FUZZERS=ON builds them)")
set(sanitizers "none")
if(BREADCRUMB_SANITIZE)
    set(sanitizers "${BREADCRUMB_SANITIZE}")
endif()
if(NOT log4cplus_VERSION)
    set(log4cplus_VERSION "(version unknown)")
endif()

message(STATUS "")
message(STATUS "BreadcrumbNav ${PROJECT_VERSION}, ${CMAKE_BUILD_TYPE}")
message(STATUS "  Qt:             ${Qt${BREADCRUMB_QT_MAJOR}_VERSION} in ${Qt${BREADCRUMB_QT_MAJOR}_DIR}")
message(STATUS "  log4cplus:      ${log4cplus_VERSION} in ${log4cplus_DIR}")
message(STATUS "  Builds:         the plug-in ${BREADCRUMB_PLUGIN_FILE_NAME}, breadcrumb-check, "
               "the host stand-ins")
message(STATUS "  Demo:           ${demo}")
message(STATUS "  Tests:          ${tests}")
message(STATUS "  Benchmarks:     ${benchmarks}")
message(STATUS "  Fuzz targets:   ${fuzzers}")
message(STATUS "  Sanitizers:     ${sanitizers}")
message(STATUS "  Module dir:     <prefix>/${BREADCRUMB_MODULE_SUBDIR}")
message(STATUS "  Checker:        <prefix>/${BREADCRUMB_CHECKER_SUBDIR}/breadcrumb-check")
message(STATUS "  Packages:       ${BREADCRUMB_INSTALL_CMAKEDIR}, "
               "${BREADCRUMB_INSTALL_PKGCONFIGDIR}/${BREADCRUMB_PKGCONFIG_NAME}.pc")
message(STATUS "  Install prefix: ${CMAKE_INSTALL_PREFIX}")
message(STATUS "")
