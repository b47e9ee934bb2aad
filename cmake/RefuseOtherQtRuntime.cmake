# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs when the install reaches the binaries of a build (BREADCRUMB_INSTALLED_FILES, relative to
# the install prefix): one of them that is installed already, built with a Qt major version other
# than this build's (BREADCRUMB_QT_MAJOR), stops the install instead of being replaced. A Qt 5
# and a Qt 6 build share a prefix only with a module directory each: the one for the platform
# (BREADCRUMB_PLATFORM) and, beside it, the platform's with the Qt major version appended, as the
# integration guide lays out and breadcrumb-check expects.

# The module directory beside this build's that the message suggests: bin/linux-x86_64-qt6.
string(REGEX REPLACE "/.*" "" module_top "${BREADCRUMB_MODULE_SUBDIR}")
set(own_module_subdir "${module_top}/${BREADCRUMB_PLATFORM}-qt${BREADCRUMB_QT_MAJOR}")

foreach(file IN LISTS BREADCRUMB_INSTALLED_FILES)
    set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${file}")
    if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
        continue()
    endif()
    # The dynamic section names the Qt Core library that the binary needs, such as
    # libQt5Core.so.5.
    file(STRINGS "${path}" qt_core REGEX "^libQt[0-9]+Core\\.so\\.[0-9]+$" LIMIT_COUNT 1)
    if(NOT qt_core MATCHES "^libQt([0-9]+)Core" OR CMAKE_MATCH_1 EQUAL BREADCRUMB_QT_MAJOR)
        continue()
    endif()
    message(FATAL_ERROR
        "Not installing over ${path}: it is built with Qt ${CMAKE_MATCH_1}, and this build with "
        "Qt ${BREADCRUMB_QT_MAJOR}. A Qt ${CMAKE_MATCH_1} host loads it from there; a Qt "
        "${BREADCRUMB_QT_MAJOR} host needs a module directory of its own: configure this build "
        "with -DBREADCRUMB_MODULE_SUBDIR=${own_module_subdir} -DBREADCRUMB_CHECKER_IN_MODULE_DIR=ON "
        "and install it again, or install it into another prefix.")
endforeach()
