# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Installs a Qt 5 and a Qt 6 build into one prefix, each with its own module directory, and
# builds a host for each against its own package: with find_package and with pkg-config alone;
# each build's checker runs where it is installed. Uninstalling either build leaves the other's
# whole.
# The build with the other Qt than this build tree's is made here (plug-in, checker and host
# stand-ins only) in OTHER_BUILD_DIR, which is kept between runs; its configure prints the
# summary, which is checked too.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DQT_MAJOR=<5 or 6> -DOTHER_QT_MAJOR=<6 or 5>
#         -DCHECKER_SUBDIR=<folder> -DVERSION=<version> -DWORK_DIR=<scratch> -DSOURCE_DIR=<source tree>
#         -DPLATFORM=<platform> -DOTHER_BUILD_DIR=<folder> -DHOST_SOURCE=<folder>
#         -DEXPECTED=<file> -DGENERATOR=<generator> -DMAKE_PROGRAM=<build tool>
#         -DCXX_COMPILER=<compiler> -DBUILD_TYPE=<type> -DHOST_FLAGS=<flags>
#         -DPKG_CONFIG=<pkg-config> -DDEFAULT_FILES=<file list> -P BothQtBuilds.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/HostBuilds.cmake")

include("${CMAKE_CURRENT_LIST_DIR}/OtherQtBuild.cmake")
other_qt_build("both builds in one prefix are not tried")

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

# Removing either build leaves the other's install whole: every file of its plain install stays,
# and a host still builds against it. The other build goes first, then the Qt ${QT_MAJOR} host is
# built again; then, with the other build installed again, this build goes. (Both samples'
# data are this build's, whose sample was installed first.)
# installed_files(<variable> <module subdir> <checker subdir> <Qt major>): a build's plain install.
function(installed_files variable MODULE_SUBDIR CHECKER_SUBDIR QT_MAJOR)
    set(DOCDIR "share/doc/breadcrumbnav-qt${QT_MAJOR}")
    expected_files(files "${DEFAULT_FILES}")
    set(${variable} "${files}" PARENT_SCOPE)
endfunction()
installed_files(own_files "${MODULE_SUBDIR}" "${CHECKER_SUBDIR}" ${QT_MAJOR})
installed_files(other_files "${other_module_subdir}" "${other_module_subdir}" ${other})

# expect_whole(<what> <files>): fails unless every one of <files> is installed in the root.
function(expect_whole what files)
    foreach(file IN LISTS files)
        if(NOT EXISTS "${root}/${file}")
            message(FATAL_ERROR "${what} removed ${file}")
        endif()
    endforeach()
endfunction()
# expect_gone(<what> <files>): fails if any of <files> is still installed in the root.
function(expect_gone what files)
    foreach(file IN LISTS files)
        if(EXISTS "${root}/${file}")
            message(FATAL_ERROR "${what} left ${file}")
        endif()
    endforeach()
endfunction()

run_checked("Uninstalling the Qt ${other} build" "${CMAKE_COMMAND}" --build "${OTHER_BUILD_DIR}"
            --target uninstall)
expect_gone("Uninstalling the Qt ${other} build" "${other_files}")
expect_whole("Uninstalling the Qt ${other} build" "${own_files}")
build_cmake_host("${root}" "${MODULE_SUBDIR}" ${QT_MAJOR} "${HOST_FLAGS}")
build_pkgconfig_host("${root}" ${QT_MAJOR} "${HOST_FLAGS}")

install_tree("${OTHER_BUILD_DIR}" "${root}")
run_checked("Uninstalling the Qt ${QT_MAJOR} build" "${CMAKE_COMMAND}" --build "${BUILD_DIR}"
            --target uninstall)
expect_gone("Uninstalling the Qt ${QT_MAJOR} build" "${own_files}")
expect_whole("Uninstalling the Qt ${QT_MAJOR} build" "${other_files}")
run_checked("Configuring a Qt ${other} host after the Qt ${QT_MAJOR} build is gone"
    "${CMAKE_COMMAND}" -S "${HOST_SOURCE}" -B "${WORK_DIR}/cmake-host-qt${other}-alone"
    -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_PREFIX_PATH=${root}" "-DHOST_QT=${other}")
