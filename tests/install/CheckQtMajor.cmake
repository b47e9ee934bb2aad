# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Configures the host in HOST_SOURCE against the installed package, with Qt found before the
# package and after it. With the Qt major version that the plug-in is built with (QT_MAJOR) the
# host configures; with the other one the package refuses it, in either order, and says why:
# found before, the other Qt makes the package "not suitable" in its version file, so that
# find_package goes on searching; found after, the configure stops. The cases with the other Qt
# are skipped where it is not installed.
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch>
#         -DHOST_SOURCE=<folder> -DQT_MAJOR=<5 or 6> -DOTHER_QT_MAJOR=<6 or 5> -DGENERATOR=<generator>
#         -DMAKE_PROGRAM=<build tool> -DCXX_COMPILER=<compiler> -P CheckQtMajor.cmake

cmake_minimum_required(VERSION 3.19)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

fresh_work_dir()
set(root "${WORK_DIR}/installation")
install_build_tree("${root}")

# configure_host(<host Qt> <order>): configures the host; leaves its exit status in result and
# what it printed in output.
function(configure_host host_qt order)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${HOST_SOURCE}" -B "${WORK_DIR}/${host_qt}-${order}"
                -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
                "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_PREFIX_PATH=${root}"
                "-DHOST_QT=${host_qt}" "-DORDER=${order}" "-DPACKAGE=BreadcrumbNavQt${QT_MAJOR}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    set(result "${result}" PARENT_SCOPE)
    # CMake wraps its messages; the checks read them as one line.
    string(REGEX REPLACE "[ \n]+" " " output "${output}${errors}")
    set(output "${output}" PARENT_SCOPE)
endfunction()

configure_host(${QT_MAJOR} qt-first)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "A host with Qt ${QT_MAJOR}, found before the package, was refused:\n"
                        "${output}")
endif()

set(other ${OTHER_QT_MAJOR})
string(CONCAT not_suitable "version: ${VERSION} (not suitable: its plug-in is built with Qt ${QT_MAJOR}, "
    "and this project uses Qt ${other}; a host built with Qt ${other} loads only plug-ins built "
    "with Qt ${other}: find_package(BreadcrumbNavQt${other}) finds the build for it)")
set(refusal "is built with Qt ${QT_MAJOR}, and this project uses Qt ${other}: a host built with "
            "Qt ${other} loads only plug-ins built with Qt ${other}.")
string(CONCAT refusal ${refusal})
foreach(order qt-first package-first)
    configure_host(${other} ${order})
    if(output MATCHES "Qt ${other} is not installed here")
        message("Qt ${other} is not installed here: the host with Qt ${other} is not tried")
        return()
    endif()
    if(result EQUAL 0)
        message(FATAL_ERROR "A host with Qt ${other} (${order}) configured:\n${output}")
    endif()
    if(order STREQUAL "qt-first")
        set(reason "${not_suitable}")
    else()
        set(reason "${refusal}")
    endif()
    string(FIND "${output}" "${reason}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "A host with Qt ${other} (${order}) was refused without the "
                            "package's reason:\n${output}")
    endif()
endforeach()
