# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Cache entries that CI's builds start from (cmake -C, through BREADCRUMB_INITIAL_CACHE): debug
# information of line tables only. Backtraces and the reports of the sanitizers and of valgrind
# still name each file and line; the compiler and the linker spend about a fifth less time.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG" CACHE STRING
    "Flags of RelWithDebInfo builds: line tables only" FORCE)
set(CMAKE_CXX_FLAGS_DEBUG "-g1" CACHE STRING "Flags of Debug builds: line tables only" FORCE)
