# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Shared by the install tests: a fresh scratch folder, the build tree installed into a prefix,
# and the files of an installed tree.

# fresh_work_dir(): WORK_DIR, emptied.
function(fresh_work_dir)
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${WORK_DIR}")
endfunction()

# install_build_tree(<prefix> [<component>]): `cmake --install` of BUILD_DIR into <prefix>, the
# default components or only <component>. What it printed is left in install_output.
function(install_build_tree prefix)
    install_tree("${BUILD_DIR}" "${prefix}" ${ARGN})
    set(install_output "${install_output}" PARENT_SCOPE)
endfunction()

# install_tree(<build tree> <prefix> [<component>]): install_build_tree of another build tree.
function(install_tree build_dir prefix)
    set(component_args)
    if(ARGC GREATER 2)
        set(component_args --component "${ARGV2}")
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --install "${build_dir}" --prefix "${prefix}" ${component_args}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cmake --install ${component_args} failed:\n${output}${errors}")
    endif()
    set(install_output "${output}" PARENT_SCOPE)
endfunction()

# make_package(<variable>): makes the package PACKAGE of BUILD_DIR with CPACK in WORK_DIR; the
# archive's path.
function(make_package variable)
    execute_process(COMMAND "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cpack failed:\n${output}${errors}")
    endif()
    if(NOT EXISTS "${WORK_DIR}/${PACKAGE}")
        message(FATAL_ERROR "cpack made no ${PACKAGE}:\n${output}")
    endif()
    set(${variable} "${WORK_DIR}/${PACKAGE}" PARENT_SCOPE)
endfunction()

# tree_files(<variable> <root>): the paths of the files below <root>, relative to it, sorted.
function(tree_files variable root)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
    list(SORT files)
    set(${variable} "${files}" PARENT_SCOPE)
endfunction()

# expected_files(<variable> <file>): the lines of <file>, with <module> standing for
# MODULE_SUBDIR, <checker> for CHECKER_SUBDIR, <lib> for LIBDIR, <doc> for DOCDIR and <qt> for
# QT_MAJOR, sorted.
function(expected_files variable file)
    file(STRINGS "${file}" lines)
    list(TRANSFORM lines REPLACE "^<module>/" "${MODULE_SUBDIR}/")
    list(TRANSFORM lines REPLACE "^<checker>/" "${CHECKER_SUBDIR}/")
    list(TRANSFORM lines REPLACE "^<lib>/" "${LIBDIR}/")
    list(TRANSFORM lines REPLACE "^<doc>/" "${DOCDIR}/")
    list(TRANSFORM lines REPLACE "<qt>" "${QT_MAJOR}")
    list(SORT lines)
    set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

# compare_file_lists(<what> <actual> <expected>): fails, listing both, unless they are equal.
function(compare_file_lists what actual expected)
    if(NOT actual STREQUAL expected)
        string(REPLACE ";" "\n  " actual "${actual}")
        string(REPLACE ";" "\n  " expected "${expected}")
        message(FATAL_ERROR "${what}:\n  ${actual}\nexpected:\n  ${expected}")
    endif()
endfunction()

# same_file(<result variable> <a> <b>): whether both files exist with the same contents.
function(same_file variable a b)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${a}" "${b}"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(result EQUAL 0)
        set(${variable} TRUE PARENT_SCOPE)
    else()
        set(${variable} FALSE PARENT_SCOPE)
    endif()
endfunction()

# require_program(<variable> <program> <Debian package>): finds <program>; where it is missing,
# the case fails in CI (scripts/test.sh installs the package there) and is skipped elsewhere,
# saying what to install. A macro, so that the skip ends the calling script.
macro(require_program variable program package)
    find_program(${variable} ${program})
    if(NOT ${variable})
        if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
            message(FATAL_ERROR "${program} not found (Debian package ${package}), which CI "
                                "installs through scripts/test.sh")
        endif()
        message("Skipped: ${program} not found (Debian package ${package}; scripts/test.sh "
                "installs it when run as root)")
        return()
    endif()
endmacro()
