# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# The install cases install the build tree into scratch prefixes, and the uninstall cases remove
# every install that the build tree records. So that they never touch an install of the
# developer's own, the build tree's install records are set aside before the first of them
# (MODE set-aside) and put back after the last (MODE restore), which CTest runs also when a case
# fails; what the cases recorded goes.
#   cmake -DBUILD_DIR=<build tree> -DMODE=set-aside|restore -P InstallRecords.cmake

cmake_minimum_required(VERSION 3.16)
set(saved "${BUILD_DIR}/install-records-before-tests")
file(GLOB records "${BUILD_DIR}/install_record*.txt")

if(MODE STREQUAL "set-aside")
    # A folder left by a run that stopped before it could restore holds the developer's records
    # already: the ones beside it are that run's.
    if(IS_DIRECTORY "${saved}")
        if(records)
            file(REMOVE ${records})
        endif()
        return()
    endif()
    file(MAKE_DIRECTORY "${saved}")
    foreach(record IN LISTS records)
        get_filename_component(name "${record}" NAME)
        file(RENAME "${record}" "${saved}/${name}")
    endforeach()
elseif(MODE STREQUAL "restore")
    if(records)
        file(REMOVE ${records})
    endif()
    if(IS_DIRECTORY "${saved}")
        file(GLOB saved_records "${saved}/install_record*.txt")
        foreach(record IN LISTS saved_records)
            get_filename_component(name "${record}" NAME)
            file(RENAME "${record}" "${BUILD_DIR}/${name}")
        endforeach()
        file(REMOVE_RECURSE "${saved}")
    endif()
else()
    message(FATAL_ERROR "MODE must be set-aside or restore, not \"${MODE}\"")
endif()
