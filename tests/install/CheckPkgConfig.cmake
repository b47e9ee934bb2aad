# Reads the installed breadcrumbnav.pc with pkg-config as a host's build does: the include
# directory that holds the interface header, nothing to link, the plug-in's file and the version.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DWORK_DIR=<scratch>
#         -DPKG_CONFIG=<pkg-config> -DVERSION=<project version> -P CheckPkgConfig.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

if(NOT PKG_CONFIG OR NOT EXISTS "${PKG_CONFIG}")
    message(FATAL_ERROR "pkg-config not found (Debian package pkg-config)")
endif()

fresh_work_dir()
set(root "${WORK_DIR}/installation")
install_build_tree("${root}")

# pkg_config(<variable> <options...>): what pkg-config prints for breadcrumbnav, found only in
# the installation.
function(pkg_config variable)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${root}/lib/pkgconfig"
                "${PKG_CONFIG}" ${ARGN} breadcrumbnav
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "pkg-config ${ARGN} breadcrumbnav failed:\n${errors}")
    endif()
    set(${variable} "${output}" PARENT_SCOPE)
endfunction()

# expect_path(<what> <path> <expected>): <path>, with its ".." resolved, is <expected>.
function(expect_path what path expected)
    if(path MATCHES "//")
        message(FATAL_ERROR "pkg-config gives ${path} as ${what}, with an empty folder name")
    endif()
    get_filename_component(path "${path}" ABSOLUTE)
    if(NOT path STREQUAL expected)
        message(FATAL_ERROR "pkg-config gives ${path} as ${what}, not ${expected}")
    endif()
endfunction()

pkg_config(cflags --cflags)
if(NOT cflags MATCHES "^-I([^ ]+)$")
    message(FATAL_ERROR "pkg-config --cflags gives \"${cflags}\", not one include directory")
endif()
expect_path("the include directory" "${CMAKE_MATCH_1}" "${root}/include/breadcrumbnav")
if(NOT EXISTS "${root}/include/breadcrumbnav/CPluginWidgetInterface.h")
    message(FATAL_ERROR "The include directory lacks CPluginWidgetInterface.h")
endif()

pkg_config(libs --libs)
if(NOT libs STREQUAL "")
    message(FATAL_ERROR "pkg-config --libs gives \"${libs}\"; a host links nothing of ours")
endif()

pkg_config(plugin --variable=plugin)
expect_path("the plug-in" "${plugin}" "${root}/${MODULE_SUBDIR}/libbreadcrumbnav.so")
if(NOT EXISTS "${root}/${MODULE_SUBDIR}/libbreadcrumbnav.so")
    message(FATAL_ERROR "The plug-in is not where pkg-config says")
endif()

pkg_config(version --modversion)
if(NOT version STREQUAL VERSION)
    message(FATAL_ERROR "pkg-config --modversion gives ${version}, not ${VERSION}")
endif()
