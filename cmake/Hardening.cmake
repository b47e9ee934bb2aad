# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Hardening, as Debian builds its packages (dpkg-buildflags with hardening=+all): the stack
# protector, stack clash protection, control flow protection where the target has it,
# _FORTIFY_SOURCE in optimised builds, read-only relocations with immediate binding (full RELRO)
# and position-independent programs. A flag that the packager's own flags already decide
# (CXXFLAGS and LDFLAGS, which CMake reads from the environment on the first configure, or the
# CMAKE_*_FLAGS given) is left to them, so that dpkg-buildflags' choices hold.

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

string(TOUPPER "${CMAKE_BUILD_TYPE}" _breadcrumb_config)
set(_breadcrumb_packager_cxx_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_breadcrumb_config}}")
set(_breadcrumb_packager_link_flags
    "${CMAKE_SHARED_LINKER_FLAGS} ${CMAKE_MODULE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}")

# breadcrumb_harden_compile(<flag> <regex of the packager's flags that decide it>)
function(breadcrumb_harden_compile flag decided)
    if(_breadcrumb_packager_cxx_flags MATCHES "${decided}")
        return()
    endif()
    string(MAKE_C_IDENTIFIER "BREADCRUMB_CXX_HAS${flag}" supported)
    check_cxx_compiler_flag("${flag}" ${supported})
    if(${supported})
        add_compile_options("${flag}")
    endif()
endfunction()

breadcrumb_harden_compile(-fstack-protector-strong "-f(no-)?stack-protector")
breadcrumb_harden_compile(-fstack-clash-protection "-f(no-)?stack-clash-protection")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
    breadcrumb_harden_compile(-fcf-protection "-f(no-)?cf-protection")
endif()
# glibc's checked functions need optimisation, and warn without it.
if(NOT _breadcrumb_packager_cxx_flags MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
if(NOT _breadcrumb_packager_link_flags MATCHES "-z,(no)?relro")
    add_link_options(-Wl,-z,relro)
endif()
if(NOT _breadcrumb_packager_link_flags MATCHES "-z,(now|lazy)")
    add_link_options(-Wl,-z,now)
endif()
# Programs are linked as PIE as well as compiled so (CMAKE_POSITION_INDEPENDENT_CODE).
check_pie_supported(LANGUAGES CXX)
