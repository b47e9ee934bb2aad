# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Builds two small hosts against the installed package, as an integrator builds one: the CMake
# host in HOST_SOURCE with find_package, and the host of pkgconfig-host/ with pkg-config alone.
# Each one loads the plug-in; the CMake host prints the path the bar shows (EXPECTED).
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DQT_MAJOR=<5 or 6>
#         -DVERSION=<version> -DWORK_DIR=<scratch> -DHOST_SOURCE=<folder> -DEXPECTED=<file>
#         -DGENERATOR=<generator> -DMAKE_PROGRAM=<build tool> -DCXX_COMPILER=<compiler>
#         -DBUILD_TYPE=<type> -DHOST_FLAGS=<compile and link flags> -DPKG_CONFIG=<pkg-config>
#         -P BuildHost.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/HostBuilds.cmake")

fresh_work_dir()
# The host's tree: the plug-in with its package, and the sample as the host's own libraries,
# configuration and pictures.
set(root "${WORK_DIR}/host-tree")
install_build_tree("${root}")
install_build_tree("${root}" sample)

build_cmake_host("${root}" "${MODULE_SUBDIR}" ${QT_MAJOR} "${HOST_FLAGS}")
build_pkgconfig_host("${root}" ${QT_MAJOR} "${HOST_FLAGS}")

# A header gone from the installation: the package is not found, and says which file it lacks,
# instead of a host's compile failing on a missing include later.
set(header "${root}/include/breadcrumbnav-qt${QT_MAJOR}/CPluginWidgetInterface.h")
file(REMOVE "${header}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${HOST_SOURCE}" -B "${WORK_DIR}/host-without-header"
            -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
            "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_PREFIX_PATH=${root}"
            "-DHOST_QT=${QT_MAJOR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(REGEX REPLACE "[ \n]+" " " flat "${output}${errors}")
if(result EQUAL 0 OR NOT flat MATCHES "is incomplete: it lacks ${header}")
    message(FATAL_ERROR "The package without its interface header was found, or did not say "
                        "what it lacks:\n${output}${errors}")
endif()
