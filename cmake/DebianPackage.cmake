# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# The Debian package of the build: `cpack -G DEB` makes <package>_<version>-1_<architecture>.deb,
# breadcrumbnav-qt5 or breadcrumbnav-qt6, with what a plain install writes below the package's
# prefix (BREADCRUMB_DEB_PREFIX, or CPACK_PACKAGING_INSTALL_PREFIX given to cpack), its binaries
# stripped, its dependencies found by dpkg-shlibdeps (the host's utility and logging libraries
# are the host's: the stand-ins are searched, so that they count as found, and never shipped),
# and the copyright file and changelog that Debian keeps in /usr/share/doc/<package>/.
# cmake/PackageGenerators.cmake applies what holds for the Debian package alone.

set(BREADCRUMB_DEB_PREFIX "/opt/breadcrumbnav" CACHE PATH
    "The Debian package's install prefix: the host's root, the folder that holds data/")
# Debian's tools take the packager from DEBFULLNAME and DEBEMAIL; without them the field names a
# stand-in address, to be replaced by whoever builds the package.
set(maintainer "The BreadcrumbNav developers <breadcrumbnav@example.org>")
if(NOT "$ENV{DEBEMAIL}" STREQUAL "")
    set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
set(BREADCRUMB_DEB_MAINTAINER "${maintainer}"
    CACHE STRING "The Debian package's maintainer, \"Name <address>\": whoever builds it")

set(CPACK_DEBIAN_PACKAGE_NAME "${BREADCRUMB_PKGCONFIG_NAME}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BREADCRUMB_DEB_MAINTAINER}")
# The synopsis is the project's description; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A Qt ${BREADCRUMB_QT_MAJOR} plug-in that gives a host application a breadcrumb navigation bar: it
shows where the graph on screen sits in the installation's navigation tree and
offers the sibling nodes of every level in a menu.
This package holds the plug-in, the installation checker breadcrumb-check, the
interface and version headers, the CMake package and the pkg-config file, for
the host's tree. The host provides its utility and logging libraries.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${BREADCRUMB_MODULE_DIR}")
set(CPACK_BREADCRUMB_DEB_PREFIX "${BREADCRUMB_DEB_PREFIX}")

# The copyright file, in Debian's machine-readable format, from LICENSE: its copyright line and
# its licence text.
set(BREADCRUMB_DEB_DOC_DIR "${BREADCRUMB_PACKAGE_DIR}/debian")
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" licence_lines)
set(copyright_holder "")
set(licence_text "")
foreach(line IN LISTS licence_lines)
    if(line MATCHES "^Copyright \\(c\\) (.+)$")
        set(copyright_holder "${CMAKE_MATCH_1}")
    elseif(copyright_holder AND (licence_text OR NOT line STREQUAL ""))
        if(line STREQUAL "")
            string(APPEND licence_text " .\n")
        else()
            string(APPEND licence_text " ${line}\n")
        endif()
    endif()
endforeach()
if(NOT copyright_holder OR NOT licence_text)
    message(FATAL_ERROR "LICENSE holds no \"Copyright (c) ...\" line followed by the licence")
endif()
file(WRITE "${BREADCRUMB_DEB_DOC_DIR}/copyright"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: ${copyright_holder}
License: BSD-3-Clause

License: BSD-3-Clause
${licence_text}")

# breadcrumb_release_date(<variable> <version>): the date of the release in CHANGELOG.md
# ("## [<version>] - <yyyy-mm-dd>") as Debian's changelog writes it, or today's for a version that
# it does not list yet.
function(breadcrumb_release_date variable version)
    file(STRINGS "${PROJECT_SOURCE_DIR}/CHANGELOG.md" heading
         REGEX "^## \\[${version}\\] - [0-9]+-[0-9]+-[0-9]+" LIMIT_COUNT 1)
    set(format "%a, %d %b %Y %H:%M:%S +0000")
    if(NOT heading MATCHES "- 0*([0-9]+)-0*([0-9]+)-0*([0-9]+)")
        string(TIMESTAMP date "${format}" UTC)
        set(${variable} "${date}" PARENT_SCOPE)
        return()
    endif()
    # Days since 1970-01-01 of the civil date, for string(TIMESTAMP) through SOURCE_DATE_EPOCH.
    set(y ${CMAKE_MATCH_1})
    set(m ${CMAKE_MATCH_2})
    set(d ${CMAKE_MATCH_3})
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
        math(EXPR m "${m} + 9")
    else()
        math(EXPR m "${m} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR doy "(153 * ${m} + 2) / 5 + ${d} - 1")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR epoch "(${era} * 146097 + ${doe} - 719468) * 86400")
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
    string(TIMESTAMP date "${format}" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    set(${variable} "${date}" PARENT_SCOPE)
endfunction()

breadcrumb_release_date(release_date "${PROJECT_VERSION}")
file(WRITE "${BREADCRUMB_DEB_DOC_DIR}/changelog"
"${CPACK_DEBIAN_PACKAGE_NAME} (${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}, built with Qt ${BREADCRUMB_QT_MAJOR}. Its changes are in
    ${BREADCRUMB_INSTALL_DOCDIR}/CHANGELOG.md below the package's prefix.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${release_date}
")
set(CPACK_BREADCRUMB_DEB_DOC_DIR "${BREADCRUMB_DEB_DOC_DIR}")
find_program(BREADCRUMB_GZIP NAMES gzip)
set(CPACK_BREADCRUMB_GZIP "${BREADCRUMB_GZIP}")
