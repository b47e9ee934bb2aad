# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs the compiler commands that README.md and docs/integration.md give for a host built with
# pkg-config, as an integrator copies them, on a widget host (widget-host/host.cpp, under the
# name the command uses), against an installed tree: each compiles, and the one that links a
# program makes a host that shows a bar. Commands for Qt 5 are run with this build's Qt.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DLIBDIR=<folder>
#         -DQT_MAJOR=<5 or 6> -DWORK_DIR=<scratch> -DSOURCE_DIR=<source tree>
#         -DPKG_CONFIG=<pkg-config> -P DocumentedPkgConfig.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/HostBuilds.cmake")
if(NOT PKG_CONFIG OR NOT EXISTS "${PKG_CONFIG}")
    message(FATAL_ERROR "pkg-config not found (Debian package pkg-config)")
endif()

fresh_work_dir()
set(root "${WORK_DIR}/installation")
install_build_tree("${root}")
install_build_tree("${root}" sample)
set(module_dir "${root}/${MODULE_SUBDIR}")

# documented_commands(<variable> <Markdown file>): the lines of its sh blocks that run the
# compiler with pkg-config's flags.
function(documented_commands variable markdown)
    file(STRINGS "${markdown}" lines)
    set(in_block FALSE)
    set(commands "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^```")
            if(in_block)
                set(in_block FALSE)
            elseif(line STREQUAL "```sh")
                set(in_block TRUE)
            endif()
        elseif(in_block AND line MATCHES "^c\\+\\+ .*pkg-config")
            list(APPEND commands "${line}")
        endif()
    endforeach()
    if(NOT commands)
        message(FATAL_ERROR "${markdown} gives no compiler command with pkg-config")
    endif()
    set(${variable} "${commands}" PARENT_SCOPE)
endfunction()

set(count 0)
foreach(doc README.md docs/integration.md)
    documented_commands(commands "${SOURCE_DIR}/${doc}")
    foreach(command IN LISTS commands)
        math(EXPR count "${count} + 1")
        set(dir "${WORK_DIR}/command-${count}")
        file(MAKE_DIRECTORY "${dir}")
        if(NOT command MATCHES " ([^ ]+\\.cpp) ")
            message(FATAL_ERROR "${doc}: the command names no source file: ${command}")
        endif()
        configure_file("${CMAKE_CURRENT_LIST_DIR}/widget-host/host.cpp" "${dir}/${CMAKE_MATCH_1}"
                       COPYONLY)
        string(REPLACE "qt5" "qt${QT_MAJOR}" run "${command}")
        string(REPLACE "Qt5" "Qt${QT_MAJOR}" run "${run}")
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${root}/${LIBDIR}/pkgconfig"
                    sh -c "${run}"
            WORKING_DIRECTORY "${dir}" RESULT_VARIABLE result OUTPUT_VARIABLE output
            ERROR_VARIABLE errors)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${doc}'s command does not build a widget host:\n  ${run}\n"
                                "${output}${errors}")
        endif()
        if(command MATCHES " -o ([^ ]+)")
            run_checked("The host that ${doc}'s command built"
                "${CMAKE_COMMAND}" -E env "OVK_MODULE_DIR=${module_dir}"
                "${dir}/${CMAKE_MATCH_1}" "${module_dir}/libbreadcrumbnav.so")
            if(NOT run_output STREQUAL "bar CBreadcrumbNavWidget\n")
                message(FATAL_ERROR "The host that ${doc}'s command built printed:\n${run_output}")
            endif()
        endif()
    endforeach()
endforeach()
