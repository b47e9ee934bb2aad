# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# The release preset (PRESET: release or release-qt6), configured as a Debian packager does, with CXXFLAGS (and CPPFLAGS, as
# debhelper merges them in) and LDFLAGS from dpkg-buildflags in the environment: every compile
# line of the plug-in and the checker carries the packager's flags and the hardening ones, with
# _FORTIFY_SOURCE defined once, and their link lines the packager's RELRO, immediate binding and,
# for the checker, PIE. Only configured, in WORK_DIR: nothing is compiled.
#   cmake -DSOURCE_DIR=<source tree> -DWORK_DIR=<scratch> -DMODULE_SUBDIR=<module directory>
#         -DMAKE_PROGRAM=<ninja> -DPRESET=<preset> -P PackagerFlags.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")
require_program(dpkg_buildflags dpkg-buildflags dpkg-dev)

fresh_work_dir()
foreach(name CXXFLAGS CPPFLAGS LDFLAGS)
    execute_process(COMMAND "${dpkg_buildflags}" --get ${name}
        OUTPUT_VARIABLE ${name} OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${name} failed")
    endif()
endforeach()
# The packager's own mark: the prefix map that dpkg-buildflags makes for the folder it runs in.
if(NOT CXXFLAGS MATCHES "(-ffile-prefix-map=[^ ]+)")
    message(FATAL_ERROR "dpkg-buildflags gives no -ffile-prefix-map: ${CXXFLAGS}")
endif()
set(packager_mark "${CMAKE_MATCH_1}")

set(build "${WORK_DIR}/release")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "CXXFLAGS=${CXXFLAGS} ${CPPFLAGS}" "LDFLAGS=${LDFLAGS}"
            "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" --preset "${PRESET}" -B "${build}"
            "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Configuring the ${PRESET} preset failed:\n${output}${errors}")
endif()

# commands(<variable> <target>): the compile and link lines of <target> and what it links.
function(commands variable target)
    execute_process(COMMAND "${MAKE_PROGRAM}" -C "${build}" -t commands ${target}
        RESULT_VARIABLE result OUTPUT_VARIABLE lines ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "ninja -t commands ${target} failed:\n${errors}")
    endif()
    string(REGEX MATCHALL "[^\n]+" lines "${lines}")
    set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

# expect_in(<what> <line> <words...>): fails unless each word stands in the line.
function(expect_in what line)
    foreach(word IN LISTS ARGN)
        string(FIND " ${line} " " ${word} " position)
        if(position EQUAL -1)
            message(FATAL_ERROR "${what} lacks ${word}:\n${line}")
        endif()
    endforeach()
endfunction()

foreach(target breadcrumbnav breadcrumb-check)
    commands(lines ${target})
    set(compiles 0)
    foreach(line IN LISTS lines)
        if(line MATCHES " -c [^ ]+\\.cpp$")
            math(EXPR compiles "${compiles} + 1")
            expect_in("A compile line of ${target}" "${line}" "${packager_mark}"
                      -fstack-protector-strong -fstack-clash-protection -D_FORTIFY_SOURCE=2)
            string(REGEX MATCHALL "-D_FORTIFY_SOURCE" fortify "${line}")
            list(LENGTH fortify fortify)
            if(NOT fortify EQUAL 1)
                message(FATAL_ERROR "_FORTIFY_SOURCE is defined ${fortify} times:\n${line}")
            endif()
        elseif(line MATCHES " -o ([^ ]+/)?(libbreadcrumbnav\\.so|breadcrumb-check) ")
            set(link_line "${line}")
        endif()
    endforeach()
    if(compiles EQUAL 0 OR NOT link_line)
        message(FATAL_ERROR "ninja names no compile or link line of ${target}:\n${lines}")
    endif()
    expect_in("The link line of ${target}" "${link_line}" ${LDFLAGS} -Wl,-z,now)
    if(target STREQUAL "breadcrumb-check")
        expect_in("The link line of ${target}" "${link_line}" -pie)
    endif()
endforeach()
