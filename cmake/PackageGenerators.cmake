# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# CPack reads this for each generator it runs (CPACK_PROJECT_CONFIG_FILE).
#   TGZ  the archive, unpacked anywhere: its pkg-config file finds the installation from its own
#        place, and the archive is written again with entries for files only.
#   DEB  the Debian package: installed as into DESTDIR, so that the pkg-config file names the
#        package's prefix, with stripped binaries and Debian's copyright file and changelog.

if(CPACK_GENERATOR STREQUAL "TGZ")
    set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/PackageRelocatablePkgConfig.cmake")
    set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/PackageFilesOnly.cmake")
elseif(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_SET_DESTDIR ON)
    if(NOT CPACK_PACKAGING_INSTALL_PREFIX)
        set(CPACK_PACKAGING_INSTALL_PREFIX "${CPACK_BREADCRUMB_DEB_PREFIX}")
    endif()
    # Installing into DESTDIR, CPack takes the prefix from CPACK_INSTALL_PREFIX.
    set(CPACK_INSTALL_PREFIX "${CPACK_PACKAGING_INSTALL_PREFIX}")
    set(CPACK_STRIP_FILES ON)
    set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/PackageDebianDocs.cmake")
endif()
