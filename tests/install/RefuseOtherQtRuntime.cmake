# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Installs the build tree into a prefix whose module directory holds a plug-in built with the
# other Qt major version already: the install stops with a message that says what to do, and the
# other build's plug-in stays as it is.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DQT_MAJOR=<5 or 6> -DOTHER_QT_MAJOR=<6 or 5>
#         -DPLATFORM=<platform> -DWORK_DIR=<scratch> -P RefuseOtherQtRuntime.cmake
# The message names the one layout of two builds in a prefix: this build's module directory
# named for the platform and its Qt, beside the other's.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

fresh_work_dir()
set(other ${OTHER_QT_MAJOR})
set(root "${WORK_DIR}/installation")
# What the dynamic section of a plug-in built with the other Qt names, among its other strings.
set(plugin "${root}/${MODULE_SUBDIR}/libbreadcrumbnav.so")
set(other_plugin "ELF\nlibQt${other}Widgets.so.${other}\nlibQt${other}Core.so.${other}\n")
file(WRITE "${plugin}" "${other_plugin}")

foreach(component runtime sample)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${root}"
                --component ${component}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(result EQUAL 0)
        message(FATAL_ERROR "Installing ${component} over a Qt ${other} plug-in succeeded:\n"
                            "${output}")
    endif()
    string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
    set(reason "Not installing over ${plugin}: it is built with Qt ${other}, and this build with "
               "Qt ${QT_MAJOR}.")
    string(CONCAT reason ${reason})
    string(FIND "${errors}" "${reason}" position)
    string(REGEX REPLACE "/.*" "" module_top "${MODULE_SUBDIR}")
    set(advice "-DBREADCRUMB_MODULE_SUBDIR=${module_top}/${PLATFORM}-qt${QT_MAJOR} "
               "-DBREADCRUMB_CHECKER_IN_MODULE_DIR=ON")
    string(CONCAT advice ${advice})
    string(FIND "${errors}" "${advice}" advice_position)
    if(position EQUAL -1 OR advice_position EQUAL -1)
        message(FATAL_ERROR "Installing ${component} over a Qt ${other} plug-in failed without "
                            "saying why:\n${errors}")
    endif()
    file(READ "${plugin}" content)
    if(NOT content STREQUAL other_plugin)
        message(FATAL_ERROR "Installing ${component} replaced the Qt ${other} plug-in")
    endif()
endforeach()

# A plug-in of this build's own Qt is replaced as before.
file(REMOVE "${plugin}")
install_build_tree("${root}")
install_build_tree("${root}")
