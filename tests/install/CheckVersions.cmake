# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Configures the project in VERSIONS_SOURCE against the installed package; it fails when a request
# by version is answered against the promise (same major version, no newer minor one).
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch> -DQT_MAJOR=<5 or 6>
#         -DVERSIONS_SOURCE=<folder> -DVERSION=<project version> -DGENERATOR=<generator>
#         -DMAKE_PROGRAM=<build tool> -P CheckVersions.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

fresh_work_dir()
set(root "${WORK_DIR}/installation")
install_build_tree("${root}")

execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${VERSIONS_SOURCE}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
            "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_PREFIX_PATH=${root}"
            "-DVERSION=${VERSION}" "-DPACKAGE=BreadcrumbNavQt${QT_MAJOR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${output}${errors}")
endif()
