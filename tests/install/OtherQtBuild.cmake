# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Shared by the install cases that need a build with the other Qt than this build tree's:
# other_qt_build(<what is not tried without it>) configures it in OTHER_BUILD_DIR, which is kept
# between runs (plug-in, checker and host stand-ins only, with a module directory of its own,
# bin/<platform>-qt<other>, that holds its checker as well), checks its configure summary and
# builds it; it sets other and other_module_subdir. Where the other Qt is not installed it says
# so and ends the calling script, so that the case counts as skipped. A macro for that reason.
# Reads SOURCE_DIR, OTHER_BUILD_DIR, OTHER_QT_MAJOR, PLATFORM, GENERATOR, MAKE_PROGRAM and
# CXX_COMPILER; include HostBuilds.cmake first.

macro(other_qt_build not_tried)
    set(other ${OTHER_QT_MAJOR})
    # The other build: configured each run, so that the summary is there to read; built only where
    # its sources changed, and without optimisation, which compiles fastest.
    set(other_module_subdir "bin/${PLATFORM}-qt${other}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${OTHER_BUILD_DIR}" -G "${GENERATOR}"
                "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
                -DCMAKE_BUILD_TYPE=Debug -DBREADCRUMB_QT_MAJOR=${other}
                -DBREADCRUMB_BUILD_TESTS=OFF -DBREADCRUMB_BUILD_DEMO=OFF
                "-DBREADCRUMB_MODULE_SUBDIR=${other_module_subdir}"
                -DBREADCRUMB_CHECKER_IN_MODULE_DIR=ON
        RESULT_VARIABLE result OUTPUT_VARIABLE summary ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        if("${summary}${errors}" MATCHES "Could not find a package configuration file provided by\n? *\"Qt${other}\"")
            message("Qt ${other} is not installed here: ${not_tried}")
            return()
        endif()
        message(FATAL_ERROR "Configuring the Qt ${other} build failed:\n${summary}${errors}")
    endif()
    foreach(line "Qt: +${other}\\.[0-9]+\\.[0-9]+ in /" "log4cplus: +[0-9]" "Demo: +no"
                 "Tests: +no" "Module dir: +<prefix>/${other_module_subdir}\n"
                 "Checker: +<prefix>/${other_module_subdir}/breadcrumb-check")
        if(NOT summary MATCHES "-- +${line}")
            message(FATAL_ERROR "The configure summary lacks \"${line}\":\n${summary}")
        endif()
    endforeach()
    run_checked("Building the Qt ${other} build" "${CMAKE_COMMAND}" --build "${OTHER_BUILD_DIR}"
                --parallel 4)
endmacro()
