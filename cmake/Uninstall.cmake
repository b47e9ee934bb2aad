# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# The uninstall target: removes the files that the last `cmake --install` of the build tree
# BUILD_DIR wrote, as its install manifest lists them (install_manifest.txt, or
# install_manifest_<component>.txt for an install of one component). Folders stay: they may be
# the host's own.
#   cmake -DBUILD_DIR=<build tree> -P Uninstall.cmake

file(GLOB manifests "${BUILD_DIR}/install_manifest*.txt")
# Installs follow each other within a second; CMake 3.23 gives the microseconds as well.
set(format "%s")
if(NOT CMAKE_VERSION VERSION_LESS 3.23)
    set(format "%s%f")
endif()
set(last "")
set(last_time 0)
foreach(manifest IN LISTS manifests)
    file(TIMESTAMP "${manifest}" time "${format}")
    if(time GREATER last_time)
        set(last "${manifest}")
        set(last_time "${time}")
    endif()
endforeach()
if(NOT last)
    message(FATAL_ERROR "Nothing to uninstall: ${BUILD_DIR} has not been installed "
                        "(it holds no install_manifest.txt)")
endif()

message(STATUS "Uninstalling what ${last} lists")
file(STRINGS "${last}" files)
foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}" OR EXISTS "${file}")
        file(REMOVE "${file}")
        message(STATUS "Removed: ${file}")
    else()
        message(STATUS "Not installed: ${file}")
    endif()
endforeach()
