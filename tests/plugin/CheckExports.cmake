# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Lists the dynamic symbols that the plug-in defines, as a host's dynamic loader sees them, and
# checks that they are the Qt entry points in ENTRY_POINTS and nothing else: any other symbol
# would be bound in a host's process, where a library of the host may define the same name.
#   cmake -DNM=<nm> -DPLUGIN=<plug-in> -DENTRY_POINTS=<names...> -P CheckExports.cmake

if(NOT NM OR NOT EXISTS "${NM}")
    message(FATAL_ERROR "nm not found (Debian package binutils)")
endif()

execute_process(COMMAND "${NM}" --dynamic --defined-only --format=posix "${PLUGIN}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm exited with ${result}:\n${errors}")
endif()

string(REPLACE "\n" ";" lines "${output}")
set(exported)
foreach(line IN LISTS lines)
    # "<name> <type> <value> <size>"; the linker's own markers of where the data ends come with
    # every shared object.
    if(line MATCHES "^([^ ]+) ")
        set(name "${CMAKE_MATCH_1}")
        if(NOT name MATCHES "^(__bss_start|_edata|_end)$")
            list(APPEND exported "${name}")
        endif()
    endif()
endforeach()
list(SORT exported)
set(expected ${ENTRY_POINTS})
list(SORT expected)
if(NOT exported STREQUAL expected)
    string(REPLACE ";" "\n  " exported "${exported}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "The plug-in exports:\n  ${exported}\nexpected only:\n  ${expected}")
endif()
