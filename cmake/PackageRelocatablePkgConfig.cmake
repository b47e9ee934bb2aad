# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs in CPack once the package's files are staged: the archive is unpacked where its user
# chooses, so its pkg-config file finds the installation from its own place (${pcfiledir}) instead
# of naming the staging folder.

set(staged "${CPACK_TEMPORARY_DIRECTORY}/${CPACK_BREADCRUMB_PKGCONFIG_FILE}")
if(NOT EXISTS "${staged}")
    message(FATAL_ERROR "The package lacks its pkg-config file ${CPACK_BREADCRUMB_PKGCONFIG_FILE}")
endif()
file(READ "${CPACK_BREADCRUMB_PKGCONFIG_TEMPLATE}" content)
string(REPLACE "%PREFIX%" "\${pcfiledir}/${CPACK_BREADCRUMB_PKGCONFIG_TO_PREFIX}" content
       "${content}")
file(WRITE "${staged}" "${content}")
