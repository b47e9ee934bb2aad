# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# The uninstall target: removes every file that the installs of the build tree BUILD_DIR wrote,
# as its install record lists them (each install adds its files there): all components, all
# prefixes, in whatever order they were installed. With DESTDIR set, it removes what the installs
# with that DESTDIR staged, and without it what the installs without one wrote; neither touches
# the other's files. Folders stay: they may be the host's own. A file that cannot be removed
# stays in the record and makes the uninstall fail, named, once every other file is removed; the
# record goes when it is empty.
#   [DESTDIR=<staging folder>] cmake -DBUILD_DIR=<build tree> -P Uninstall.cmake

# The uninstall runs in the build tree, the install wherever its user stood: a relative DESTDIR
# would name another folder here.
if(NOT "$ENV{DESTDIR}" STREQUAL "" AND NOT IS_ABSOLUTE "$ENV{DESTDIR}")
    message(FATAL_ERROR "DESTDIR=$ENV{DESTDIR} is a relative path: give the absolute path of the "
                        "folder that the install staged into")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/InstallRecordFile.cmake")
breadcrumb_install_record_file(record "${BUILD_DIR}")
if(NOT EXISTS "${record}")
    set(where "")
    if(NOT "$ENV{DESTDIR}" STREQUAL "")
        set(where " with DESTDIR=$ENV{DESTDIR}")
    endif()
    message(FATAL_ERROR "Nothing to uninstall: no install of ${BUILD_DIR}${where} is recorded "
                        "(${record} does not exist)")
endif()

message(STATUS "Uninstalling what ${record} lists")
file(STRINGS "${record}" files)
list(GET files 0 header)
list(REMOVE_AT files 0)
set(left "")
foreach(file IN LISTS files)
    if(NOT IS_SYMLINK "${file}" AND NOT EXISTS "${file}")
        message(STATUS "Not installed: ${file}")
        continue()
    endif()
    file(REMOVE "${file}")
    if(IS_SYMLINK "${file}" OR EXISTS "${file}")
        list(APPEND left "${file}")
        message(STATUS "Cannot remove: ${file}")
    else()
        message(STATUS "Removed: ${file}")
    endif()
endforeach()

if(left)
    string(REPLACE ";" "\n" content "${left}")
    file(WRITE "${record}" "${header}\n${content}\n")
    string(REPLACE ";" "\n  " left "${left}")
    message(FATAL_ERROR "Could not remove these files (on a read-only file system, immutable, or "
                        "in a folder closed to this user); they stay recorded for the next "
                        "uninstall:\n  ${left}")
endif()
file(REMOVE "${record}")
