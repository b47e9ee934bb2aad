# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs at install time: writes the pkg-config file BREADCRUMB_PKGCONFIG_FILE from its template
# BREADCRUMB_PKGCONFIG_TEMPLATE with the prefix of this install, absolute and normalised, so that
# pkg-config prints plain paths. DESTDIR stages the files and is no part of the prefix.

get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
# "/" itself becomes empty, so that ${prefix}/include reads /include.
string(REGEX REPLACE "/+$" "" prefix "${prefix}")
file(READ "${BREADCRUMB_PKGCONFIG_TEMPLATE}" content)
string(REPLACE "%PREFIX%" "${prefix}" content "${content}")
file(WRITE "${BREADCRUMB_PKGCONFIG_FILE}" "${content}")
