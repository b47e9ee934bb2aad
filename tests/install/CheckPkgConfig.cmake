# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Reads the installed breadcrumbnav-qt<N>.pc with pkg-config as a host's build does: plain
# absolute paths, the include directory that holds the interface and version headers with Qt
# Core's flags, which it requires, Qt Core to link, the plug-in's file and the version. The
# package's copy, unpacked elsewhere, finds its own place.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DLIBDIR=<folder>
#         -DQT_MAJOR=<5 or 6> -DVERSION=<project version> -DWORK_DIR=<scratch>
#         -DPKG_CONFIG=<pkg-config> -DCPACK=<cpack> -DPACKAGE=<file name> -P CheckPkgConfig.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

if(NOT PKG_CONFIG OR NOT EXISTS "${PKG_CONFIG}")
    message(FATAL_ERROR "pkg-config not found (Debian package pkg-config)")
endif()

fresh_work_dir()
set(root "${WORK_DIR}/installation")
install_build_tree("${root}")
set(name "breadcrumbnav-qt${QT_MAJOR}")

# pkg_config(<variable> <.pc folder> <options...>): what pkg-config prints for the package, found
# in <.pc folder> and among the system's packages.
function(pkg_config variable folder)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${folder}" "${PKG_CONFIG}" ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "pkg-config ${ARGN} failed:\n${errors}")
    endif()
    set(${variable} "${output}" PARENT_SCOPE)
endfunction()

function(expect what actual expected)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "pkg-config gives \"${actual}\" as ${what}, not \"${expected}\"")
    endif()
endfunction()

set(pc_dir "${root}/${LIBDIR}/pkgconfig")
pkg_config(qt_cflags "" --cflags Qt${QT_MAJOR}Core)
pkg_config(qt_libs "" --libs Qt${QT_MAJOR}Core)
pkg_config(cflags "${pc_dir}" --cflags ${name})
expect("the compile flags" "${cflags}" "-I${root}/include/breadcrumbnav-qt${QT_MAJOR} -fPIC ${qt_cflags}")
foreach(header CPluginWidgetInterface.h breadcrumbnav_version.h)
    if(NOT EXISTS "${root}/include/breadcrumbnav-qt${QT_MAJOR}/${header}")
        message(FATAL_ERROR "The include directory lacks ${header}")
    endif()
endforeach()
pkg_config(libs "${pc_dir}" --libs ${name})
expect("the link flags" "${libs}" "${qt_libs}")
pkg_config(requires "${pc_dir}" --print-requires ${name})
expect("the required packages" "${requires}" "Qt${QT_MAJOR}Core")
pkg_config(plugin "${pc_dir}" --variable=plugin ${name})
expect("the plug-in" "${plugin}" "${root}/${MODULE_SUBDIR}/libbreadcrumbnav.so")
if(NOT EXISTS "${plugin}")
    message(FATAL_ERROR "The plug-in is not where pkg-config says")
endif()
pkg_config(version "${pc_dir}" --modversion ${name})
expect("the version" "${version}" "${VERSION}")

# The package's pkg-config file, unpacked into a folder that cpack never knew.
make_package(archive)
set(unpacked "${WORK_DIR}/unpacked")
file(MAKE_DIRECTORY "${unpacked}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xzf "${archive}"
    WORKING_DIRECTORY "${unpacked}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PACKAGE} does not unpack")
endif()
pkg_config(plugin "${unpacked}/${LIBDIR}/pkgconfig" --variable=plugin ${name})
get_filename_component(plugin "${plugin}" ABSOLUTE)
expect("the unpacked package's plug-in" "${plugin}"
       "${unpacked}/${MODULE_SUBDIR}/libbreadcrumbnav.so")
