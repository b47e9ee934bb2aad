# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Read by CTest with the tests, before any of them runs (TEST_INCLUDE_FILES of tests/): the Qt
# platform every test runs on. Qt's offscreen platform unless BREADCRUMB_TEST_PLATFORM names
# another, so that a run chooses the platform without configuring or building again:
#   BREADCRUMB_TEST_PLATFORM=xcb xvfb-run -a ctest --preset default -L '^bar$'
# A QT_QPA_PLATFORM of the caller's own is not taken, so that a desktop session still runs the
# suite offscreen.
if("$ENV{BREADCRUMB_TEST_PLATFORM}" STREQUAL "")
    set(ENV{QT_QPA_PLATFORM} offscreen)
else()
    set(ENV{QT_QPA_PLATFORM} "$ENV{BREADCRUMB_TEST_PLATFORM}")
endif()
