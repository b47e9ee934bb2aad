# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# What `cmake --install` and CPack deliver, in three components:
#   runtime      the plug-in, in the module directory, and breadcrumb-check, in the prefix's
#                program folder (in the module directory with BREADCRUMB_CHECKER_IN_MODULE_DIR);
#                the licence and the changelog in the documentation folder of the build's package,
#                share/doc/breadcrumbnav-qt5 or -qt6 (CMAKE_INSTALL_DOCDIR, when set, instead)
#   development  the interface and version headers, the CMake package and the pkg-config file
#   sample       a complete installation to try the bar on: the demo host, the sample
#                configuration, pictures and style sheet and the two stand-in host libraries,
#                with the plug-in and breadcrumb-check; installed only when asked for by name
# A plain install (and each package: the archive, the Debian package) holds runtime and
# development only: they belong in a host's tree and never replace a file of the host's own.
#
# Every file of a Qt 5 and a Qt 6 build is named per Qt major version, or lies in a folder so
# named, so that both share a prefix and uninstalling one leaves the other whole: the headers,
# the same in both, lie in an include folder per build as KDE Frameworks keep theirs. Each
# build's plug-in needs a module directory of its own: an install refuses to replace a plug-in
# built with the other Qt.

include(CMakePackageConfigHelpers)

set(BREADCRUMB_PACKAGE_NAME "BreadcrumbNavQt${BREADCRUMB_QT_MAJOR}")
set(BREADCRUMB_PKGCONFIG_NAME "breadcrumbnav-qt${BREADCRUMB_QT_MAJOR}")
set(BREADCRUMB_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/${BREADCRUMB_PKGCONFIG_NAME}")
set(BREADCRUMB_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/${BREADCRUMB_PACKAGE_NAME}")
set(BREADCRUMB_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
# Each Qt build is a package of its own with a documentation folder of its own, as Debian keeps
# them, so that removing one build leaves the other's licence in place. An integrator's
# CMAKE_INSTALL_DOCDIR holds over that.
if("$CACHE{CMAKE_INSTALL_DOCDIR}" STREQUAL "")
    set(BREADCRUMB_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/${BREADCRUMB_PKGCONFIG_NAME}")
else()
    set(BREADCRUMB_INSTALL_DOCDIR "${CMAKE_INSTALL_DOCDIR}")
endif()
set(BREADCRUMB_PLUGIN_FILE_NAME
    "${CMAKE_SHARED_MODULE_PREFIX}breadcrumbnav${CMAKE_SHARED_MODULE_SUFFIX}")
set(BREADCRUMB_SAMPLE_SOURCE "${PROJECT_SOURCE_DIR}/demo/sample")
set(BREADCRUMB_PACKAGE_DIR "${PROJECT_BINARY_DIR}/package")

# runtime
# breadcrumb_refuse_other_qt(<install() options>): an install step, ahead of the binaries of the
# component that the options name, that refuses to replace one built with the other Qt.
set(BREADCRUMB_RUNTIME_FILES "${BREADCRUMB_MODULE_SUBDIR}/${BREADCRUMB_PLUGIN_FILE_NAME}"
                             "${BREADCRUMB_CHECKER_SUBDIR}/breadcrumb-check")
function(breadcrumb_refuse_other_qt)
    install(CODE "set(BREADCRUMB_QT_MAJOR ${BREADCRUMB_QT_MAJOR})
                  set(BREADCRUMB_PLATFORM \"${BREADCRUMB_PLATFORM}\")
                  set(BREADCRUMB_MODULE_SUBDIR \"${BREADCRUMB_MODULE_SUBDIR}\")
                  set(BREADCRUMB_INSTALLED_FILES \"${BREADCRUMB_RUNTIME_FILES}\")
                  include(\"${PROJECT_SOURCE_DIR}/cmake/RefuseOtherQtRuntime.cmake\")"
            ${ARGN})
endfunction()

breadcrumb_refuse_other_qt(COMPONENT runtime)
install(TARGETS breadcrumbnav
        LIBRARY DESTINATION "${BREADCRUMB_MODULE_SUBDIR}" COMPONENT runtime)
install(TARGETS breadcrumb-check
        RUNTIME DESTINATION "${BREADCRUMB_CHECKER_SUBDIR}" COMPONENT runtime)
# The licence goes wherever the binaries go, as their licence asks.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/CHANGELOG.md"
        DESTINATION "${BREADCRUMB_INSTALL_DOCDIR}" COMPONENT runtime)

# development
# The version header, for hosts that compile against a given release.
configure_file("${CMAKE_CURRENT_LIST_DIR}/breadcrumbnav_version.h.in"
               "${BREADCRUMB_PACKAGE_DIR}/breadcrumbnav_version.h" @ONLY)
install(FILES "${PROJECT_SOURCE_DIR}/plugin/CPluginWidgetInterface.h"
              "${BREADCRUMB_PACKAGE_DIR}/breadcrumbnav_version.h"
        DESTINATION "${BREADCRUMB_INSTALL_INCLUDEDIR}" COMPONENT development)

configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/BreadcrumbNavConfig.cmake.in"
    "${BREADCRUMB_PACKAGE_DIR}/${BREADCRUMB_PACKAGE_NAME}Config.cmake"
    INSTALL_DESTINATION "${BREADCRUMB_INSTALL_CMAKEDIR}"
    PATH_VARS BREADCRUMB_INSTALL_INCLUDEDIR BREADCRUMB_MODULE_SUBDIR
    NO_CHECK_REQUIRED_COMPONENTS_MACRO)
# A new major version comes with a new interface id; within one the interface stays as it is.
# A project that has found the other Qt already is told that the package does not suit it, so
# that find_package goes on searching: the version file starts with that test.
write_basic_package_version_file("${BREADCRUMB_PACKAGE_DIR}/VersionRule.cmake"
    COMPATIBILITY SameMajorVersion)
configure_file("${CMAKE_CURRENT_LIST_DIR}/BreadcrumbNavQtCheck.cmake.in"
               "${BREADCRUMB_PACKAGE_DIR}/QtCheck.cmake" @ONLY)
file(READ "${BREADCRUMB_PACKAGE_DIR}/QtCheck.cmake" qt_check)
file(READ "${BREADCRUMB_PACKAGE_DIR}/VersionRule.cmake" version_rule)
file(WRITE "${BREADCRUMB_PACKAGE_DIR}/${BREADCRUMB_PACKAGE_NAME}ConfigVersion.cmake"
     "${qt_check}\n${version_rule}")
install(FILES "${BREADCRUMB_PACKAGE_DIR}/${BREADCRUMB_PACKAGE_NAME}Config.cmake"
              "${BREADCRUMB_PACKAGE_DIR}/${BREADCRUMB_PACKAGE_NAME}ConfigVersion.cmake"
        DESTINATION "${BREADCRUMB_INSTALL_CMAKEDIR}" COMPONENT development)

# The pkg-config file is written when it is installed, with the prefix it is installed to, so
# that its paths are plain absolute ones; the package's copy finds the installation from its own
# place instead (see BREADCRUMB_CPACK_SCRIPTS below), as the archive may be unpacked anywhere.
file(RELATIVE_PATH BREADCRUMB_PKGCONFIG_TO_PREFIX "/${BREADCRUMB_INSTALL_PKGCONFIGDIR}" "/")
string(REGEX REPLACE "/$" "" BREADCRUMB_PKGCONFIG_TO_PREFIX "${BREADCRUMB_PKGCONFIG_TO_PREFIX}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/breadcrumbnav.pc.in"
               "${BREADCRUMB_PACKAGE_DIR}/${BREADCRUMB_PKGCONFIG_NAME}.pc.in" @ONLY)
install(CODE "set(BREADCRUMB_PKGCONFIG_TEMPLATE
                  \"${BREADCRUMB_PACKAGE_DIR}/${BREADCRUMB_PKGCONFIG_NAME}.pc.in\")
              set(BREADCRUMB_PKGCONFIG_FILE
                  \"${BREADCRUMB_PACKAGE_DIR}/install/${BREADCRUMB_PKGCONFIG_NAME}.pc\")
              include(\"${CMAKE_CURRENT_LIST_DIR}/WritePkgConfig.cmake\")"
        COMPONENT development)
install(FILES "${BREADCRUMB_PACKAGE_DIR}/install/${BREADCRUMB_PKGCONFIG_NAME}.pc"
        DESTINATION "${BREADCRUMB_INSTALL_PKGCONFIGDIR}" COMPONENT development)

# sample
breadcrumb_refuse_other_qt(COMPONENT sample EXCLUDE_FROM_ALL)
install(TARGETS breadcrumbnav pub_utility_api pub_logger_api
        LIBRARY DESTINATION "${BREADCRUMB_MODULE_SUBDIR}" COMPONENT sample EXCLUDE_FROM_ALL)
install(TARGETS breadcrumb-check
        RUNTIME DESTINATION "${BREADCRUMB_CHECKER_SUBDIR}" COMPONENT sample EXCLUDE_FROM_ALL)
if(TARGET breadcrumb-demo)
    install(TARGETS breadcrumb-demo
            RUNTIME DESTINATION "${BREADCRUMB_MODULE_SUBDIR}" COMPONENT sample EXCLUDE_FROM_ALL)
endif()
install(CODE "set(BREADCRUMB_SAMPLE_SOURCE \"${BREADCRUMB_SAMPLE_SOURCE}\")
              include(\"${CMAKE_CURRENT_LIST_DIR}/InstallSampleData.cmake\")"
        COMPONENT sample EXCLUDE_FROM_ALL)

# Each install ends by recording what it wrote, where it wrote it, in the build tree's install
# record (cmake/InstallRecordFile.cmake); the uninstall target removes what that lists: every
# install of the build tree, and nothing else. These steps come last, after every file.
foreach(component runtime development sample)
    set(exclude "")
    if(component STREQUAL "sample")
        set(exclude EXCLUDE_FROM_ALL)
    endif()
    install(CODE "set(BREADCRUMB_BUILD_DIR \"${PROJECT_BINARY_DIR}\")
                  include(\"${CMAKE_CURRENT_LIST_DIR}/RecordInstall.cmake\")"
            COMPONENT ${component} ${exclude})
endforeach()
add_custom_target(uninstall
    COMMAND "${CMAKE_COMMAND}" "-DBUILD_DIR=${PROJECT_BINARY_DIR}"
            -P "${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake"
    COMMENT "Removing what the installs of ${PROJECT_BINARY_DIR} wrote"
    VERBATIM)

# The package: the default components as one .tar.gz laid out as the installation tree, to be
# unpacked into a host's root. The archive of a Qt 6 build says so in its name. `cpack -G DEB`
# makes the Debian package instead (DebianPackage.cmake).
set(CPACK_PACKAGE_NAME "breadcrumbnav")
set(BREADCRUMB_PACKAGE_QT_TAG "")
if(NOT BREADCRUMB_QT_MAJOR EQUAL 5)
    set(BREADCRUMB_PACKAGE_QT_TAG "-qt${BREADCRUMB_QT_MAJOR}")
endif()
set(CPACK_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}${BREADCRUMB_PACKAGE_QT_TAG}-${PROJECT_VERSION}-${BREADCRUMB_PLATFORM}")
set(BREADCRUMB_PACKAGE_FILE "${CPACK_PACKAGE_FILE_NAME}.tar.gz")
set(CPACK_GENERATOR "TGZ")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# Before the archive is made, its pkg-config file is made relocatable; afterwards the archive is
# written again with its files only: tar, unpacking a folder's entry over a host's existing folder,
# would give that folder the archive's mode and owner. What holds for one generator alone is set
# in PackageGenerators.cmake.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackageGenerators.cmake")
set(CPACK_BREADCRUMB_PKGCONFIG_FILE
    "${BREADCRUMB_INSTALL_PKGCONFIGDIR}/${BREADCRUMB_PKGCONFIG_NAME}.pc")
set(CPACK_BREADCRUMB_PKGCONFIG_TEMPLATE
    "${BREADCRUMB_PACKAGE_DIR}/${BREADCRUMB_PKGCONFIG_NAME}.pc.in")
set(CPACK_BREADCRUMB_PKGCONFIG_TO_PREFIX "${BREADCRUMB_PKGCONFIG_TO_PREFIX}")
find_program(BREADCRUMB_TAR NAMES tar)
set(CPACK_BREADCRUMB_TAR "${BREADCRUMB_TAR}")
include("${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake")
include(CPack)
