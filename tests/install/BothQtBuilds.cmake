# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Installs a Qt 5 and a Qt 6 build into one prefix, each with its own module directory, and
# builds a host for each against its own package: with find_package and with pkg-config alone;
# each build's checker runs where it is installed.
# The build with the other Qt than this build tree's is made here (plug-in, checker and host
# stand-ins only) in OTHER_BUILD_DIR, which is kept between runs; its configure prints the
# summary, which is checked too.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DQT_MAJOR=<5 or 6> -DOTHER_QT_MAJOR=<6 or 5>
#         -DCHECKER_SUBDIR=<folder> -DVERSION=<version> -DWORK_DIR=<scratch> -DSOURCE_DIR=<source tree>
#         -DPLATFORM=<platform> -DOTHER_BUILD_DIR=<folder> -DHOST_SOURCE=<folder>
#         -DEXPECTED=<file> -DGENERATOR=<generator> -DMAKE_PROGRAM=<build tool>
#         -DCXX_COMPILER=<compiler> -DBUILD_TYPE=<type> -DHOST_FLAGS=<flags>
#         -DPKG_CONFIG=<pkg-config> -P BothQtBuilds.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/HostBuilds.cmake")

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
        message("Qt ${other} is not installed here: both builds in one prefix are not tried")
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

fresh_work_dir()
set(root "${WORK_DIR}/installation")
install_build_tree("${root}")
install_build_tree("${root}" sample)
install_tree("${OTHER_BUILD_DIR}" "${root}")
install_tree("${OTHER_BUILD_DIR}" "${root}" sample)

build_cmake_host("${root}" "${MODULE_SUBDIR}" ${QT_MAJOR} "${HOST_FLAGS}")
build_pkgconfig_host("${root}" ${QT_MAJOR} "${HOST_FLAGS}")
# The other build is not sanitized, and neither is its host.
build_cmake_host("${root}" "${other_module_subdir}" ${other} "")
build_pkgconfig_host("${root}" ${other} "")

# Each build's checker runs where it is installed, the other build's from its module directory,
# and takes the other build's module directory for what it is.
foreach(checker "${root}/${CHECKER_SUBDIR}/breadcrumb-check"
                "${root}/${other_module_subdir}/breadcrumb-check")
    run_checked("${checker}" "${checker}")
    if(NOT run_output MATCHES "^Installation: ${root}\n")
        message(FATAL_ERROR "${checker} checked another installation:\n${run_output}")
    endif()
    # The layout is the documented one: neither build's folder is taken for another platform's.
    if(run_output MATCHES "named for the platform")
        message(FATAL_ERROR "${checker} does not accept the documented layout:\n${run_output}")
    endif()
endforeach()

# Each build keeps its licence and changelog in its own package's documentation folder, so that
# uninstalling this build, as installed last, leaves the other build's whole.
install_build_tree("${root}")
run_checked("Uninstalling the Qt ${QT_MAJOR} build" "${CMAKE_COMMAND}" --build "${BUILD_DIR}"
            --target uninstall)
foreach(file "share/doc/breadcrumbnav-qt${other}/LICENSE"
             "share/doc/breadcrumbnav-qt${other}/CHANGELOG.md"
             "${other_module_subdir}/libbreadcrumbnav.so")
    if(NOT EXISTS "${root}/${file}")
        message(FATAL_ERROR "Uninstalling the Qt ${QT_MAJOR} build removed the other build's ${file}")
    endif()
endforeach()
if(EXISTS "${root}/share/doc/breadcrumbnav-qt${QT_MAJOR}/LICENSE")
    message(FATAL_ERROR "Uninstalling the Qt ${QT_MAJOR} build left its licence")
endif()
