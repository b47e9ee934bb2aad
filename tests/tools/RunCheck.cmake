# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs breadcrumb-check as an integrator would and checks what it printed and how it ended.
#   cmake -DCHECK=<tool> -DEXIT=<code> -DWORK_DIR=<scratch folder> -DMODULE_SUBDIR=<folders>
#         [-DFIXTURE=<folder>] [-DWITHOUT_BIN=ON] [-DROOT=<folder>] [-DARGS=<arguments>]
#         [-DEXPECTED=<file>] [-DSAYS=<regex>] [-DOUTPUT_FILE=<file>]
#         [-DFILE_SIZE_LIMIT=<KiB>] -P RunCheck.cmake
# FIXTURE: a folder holding data/, copied to WORK_DIR/installation next to an empty module
#          directory MODULE_SUBDIR (not even its top folder with -DWITHOUT_BIN=ON) and checked
#          there with --root.
# EXPECTED: the whole standard output, with the installation's root (ROOT, or the fixture's
#           copy) written as <root> and the module directory MODULE_SUBDIR as <module dir>.
# SAYS: a regex that standard error must match; without it, standard error must be empty.
# OUTPUT_FILE: standard output goes to this file (such as /dev/full), and is not compared.
# FILE_SIZE_LIMIT: the tool runs with files limited to this size (ulimit -f, SIGXFSZ ignored),
#                  so that writing beyond it fails as on a full disk.

cmake_minimum_required(VERSION 3.16)

set(args ${ARGS})
if(DEFINED FIXTURE)
    set(ROOT "${WORK_DIR}/installation")
    file(REMOVE_RECURSE "${ROOT}")
    if(NOT WITHOUT_BIN)
        file(MAKE_DIRECTORY "${ROOT}/${MODULE_SUBDIR}")
    endif()
    file(COPY "${FIXTURE}/data" DESTINATION "${ROOT}")
    list(APPEND args --root "${ROOT}")
endif()

set(command "${CHECK}" ${args})
if(DEFINED FILE_SIZE_LIMIT)
    # No ';' in the script: it would split the list.
    set(command bash -c "trap '' XFSZ && ulimit -f ${FILE_SIZE_LIMIT} && exec \"\$@\"" limited
        ${command})
endif()
if(DEFINED OUTPUT_FILE)
    execute_process(COMMAND ${command} WORKING_DIRECTORY "${WORK_DIR}"
        RESULT_VARIABLE result OUTPUT_FILE "${OUTPUT_FILE}" ERROR_VARIABLE errors)
    set(output "")
else()
    execute_process(COMMAND ${command}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
endif()

if(NOT result EQUAL EXIT)
    message(FATAL_ERROR "breadcrumb-check ${args} exited with ${result}, not ${EXIT}:\n"
                        "${output}\n${errors}")
endif()

if(DEFINED EXPECTED)
    string(REPLACE "${ROOT}" "<root>" output "${output}")
    string(REPLACE "${MODULE_SUBDIR}" "<module dir>" output "${output}")
    file(READ "${EXPECTED}" expected)
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "breadcrumb-check ${args} printed:\n${output}\nexpected:\n${expected}")
    endif()
elseif(NOT output STREQUAL "")
    message(FATAL_ERROR "breadcrumb-check ${args} printed a report:\n${output}")
endif()

if(DEFINED SAYS)
    if(NOT errors MATCHES "${SAYS}")
        message(FATAL_ERROR "breadcrumb-check should have said '${SAYS}' but said:\n${errors}")
    endif()
elseif(NOT errors STREQUAL "")
    message(FATAL_ERROR "breadcrumb-check wrote to standard error:\n${errors}")
endif()
