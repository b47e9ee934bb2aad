# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Shared by the install tests that build hosts against an installed package, as an integrator
# builds one: a fresh build that knows only the installation's prefix. Each host is run in the
# installed module directory and must load the plug-in.
# Reads HOST_SOURCE, EXPECTED, GENERATOR, MAKE_PROGRAM, CXX_COMPILER, BUILD_TYPE, PKG_CONFIG,
# VERSION and WORK_DIR; include InstallCommon.cmake first.

# expect_output(<what> <output> <expected file> <module dir>): <output>, with the module directory
# written as <root>/<module> and the version as <version>, is the file's content.
function(expect_output what output expected_file module_dir)
    if(module_dir)
        string(REPLACE "${module_dir}/" "<root>/<module>/" output "${output}")
    endif()
    string(REPLACE "version ${VERSION}" "version <version>" output "${output}")
    file(READ "${expected_file}" expected)
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "${what} printed:\n${output}\nexpected:\n${expected}")
    endif()
endfunction()

# run_checked(<what> <command...>): runs the command; fails unless it ends with 0. Leaves what
# it printed on standard output in run_output.
function(run_checked what)
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed (${result}):\n${output}${errors}")
    endif()
    set(run_output "${output}" PARENT_SCOPE)
endfunction()

# build_cmake_host(<root> <module subdir> <Qt major> <host flags>): configures and builds the
# CMake host of HOST_SOURCE with find_package(BreadcrumbNavQt<major>) against <root>, and runs it.
function(build_cmake_host root module_subdir qt flags)
    set(build "${WORK_DIR}/cmake-host-qt${qt}")
    run_checked("Configuring the Qt ${qt} host"
        "${CMAKE_COMMAND}" -S "${HOST_SOURCE}" -B "${build}" -G "${GENERATOR}"
        "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
        "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" "-DCMAKE_CXX_FLAGS=${flags}"
        "-DCMAKE_EXE_LINKER_FLAGS=${flags}" "-DCMAKE_PREFIX_PATH=${root}" "-DHOST_QT=${qt}")
    file(STRINGS "${build}/CMakeCache.txt" package_dir REGEX "^BreadcrumbNavQt${qt}_DIR:")
    if(NOT package_dir MATCHES "_DIR:PATH=${root}/.*/cmake/BreadcrumbNavQt${qt}$")
        message(FATAL_ERROR "The Qt ${qt} host found another package: ${package_dir}")
    endif()
    run_checked("Building the Qt ${qt} host" "${CMAKE_COMMAND}" --build "${build}")

    set(module_dir "${root}/${module_subdir}")
    set(host "${module_dir}/package-host")
    if(NOT EXISTS "${host}")
        message(FATAL_ERROR "The host's program is not in the installed module directory "
                            "${module_dir}")
    endif()
    run_checked("The Qt ${qt} host" "${CMAKE_COMMAND}" -E chdir "${module_dir}"
                "${host}" treatment/sand-filters.svg)
    expect_output("The Qt ${qt} host" "${run_output}" "${EXPECTED}" "${module_dir}")
    file(REMOVE "${host}")
endfunction()

# build_pkgconfig_host(<root> <Qt major> <host flags>): compiles the host of pkgconfig-host/ with
# nothing but `pkg-config --cflags --libs breadcrumbnav-qt<major>` from <root>, and runs it on the
# plug-in that pkg-config names.
function(build_pkgconfig_host root qt flags)
    if(NOT PKG_CONFIG OR NOT EXISTS "${PKG_CONFIG}")
        message(FATAL_ERROR "pkg-config not found (Debian package pkg-config)")
    endif()
    file(GLOB pc_dirs "${root}/lib*/pkgconfig" "${root}/lib/*/pkgconfig")
    string(REPLACE ";" ":" pc_dirs "${pc_dirs}")
    set(env "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${pc_dirs}")
    run_checked("pkg-config" ${env} "${PKG_CONFIG}" --cflags --libs breadcrumbnav-qt${qt})
    separate_arguments(pc_flags UNIX_COMMAND "${run_output}")
    run_checked("pkg-config" ${env} "${PKG_CONFIG}" --variable=plugin breadcrumbnav-qt${qt})
    string(STRIP "${run_output}" plugin)
    separate_arguments(host_flags UNIX_COMMAND "${flags}")

    set(host "${WORK_DIR}/pkgconfig-host-qt${qt}")
    run_checked("Compiling the Qt ${qt} host with pkg-config"
        "${CXX_COMPILER}" -std=c++17 ${host_flags}
        "${CMAKE_CURRENT_LIST_DIR}/pkgconfig-host/main.cpp" ${pc_flags} -o "${host}")
    run_checked("The Qt ${qt} host compiled with pkg-config" "${host}" "${plugin}")
    get_filename_component(expected "${EXPECTED}" DIRECTORY)
    expect_output("The Qt ${qt} host compiled with pkg-config" "${run_output}"
                  "${expected}/pkgconfig-host.txt" "")
endfunction()
