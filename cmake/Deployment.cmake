# What `cmake --install` and CPack deliver, in three components:
#   runtime      the plug-in and breadcrumb-check, in the module directory
#   development  the host interface header, the CMake package and the pkg-config file
#   sample       a complete installation to try the bar on: the demo host, the sample
#                configuration, pictures and style sheet and the two stand-in host libraries,
#                with the plug-in and breadcrumb-check; installed only when asked for by name
# A plain install (and the package) holds runtime and development only: they belong in a host's
# tree and never replace a file of the host's own.

include(CMakePackageConfigHelpers)

set(BREADCRUMB_INSTALL_INCLUDEDIR "include/breadcrumbnav")
set(BREADCRUMB_INSTALL_CMAKEDIR "lib/cmake/BreadcrumbNav")
set(BREADCRUMB_INSTALL_PKGCONFIGDIR "lib/pkgconfig")
set(BREADCRUMB_PLUGIN_FILE_NAME
    "${CMAKE_SHARED_MODULE_PREFIX}breadcrumbnav${CMAKE_SHARED_MODULE_SUFFIX}")
set(BREADCRUMB_SAMPLE_SOURCE "${PROJECT_SOURCE_DIR}/demo/sample")

# runtime
install(TARGETS breadcrumbnav
        LIBRARY DESTINATION "${BREADCRUMB_MODULE_SUBDIR}" COMPONENT runtime)
install(TARGETS breadcrumb-check
        RUNTIME DESTINATION "${BREADCRUMB_MODULE_SUBDIR}" COMPONENT runtime)

# development
install(FILES "${PROJECT_SOURCE_DIR}/plugin/CPluginWidgetInterface.h"
        DESTINATION "${BREADCRUMB_INSTALL_INCLUDEDIR}" COMPONENT development)

configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/BreadcrumbNavConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/package/BreadcrumbNavConfig.cmake"
    INSTALL_DESTINATION "${BREADCRUMB_INSTALL_CMAKEDIR}"
    PATH_VARS BREADCRUMB_INSTALL_INCLUDEDIR BREADCRUMB_MODULE_SUBDIR
    NO_CHECK_REQUIRED_COMPONENTS_MACRO)
# A new major version comes with a new interface id; within one the interface stays as it is.
write_basic_package_version_file("${PROJECT_BINARY_DIR}/package/BreadcrumbNavConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/package/BreadcrumbNavConfig.cmake"
              "${PROJECT_BINARY_DIR}/package/BreadcrumbNavConfigVersion.cmake"
        DESTINATION "${BREADCRUMB_INSTALL_CMAKEDIR}" COMPONENT development)

# The pkg-config file finds the installation from its own place, so that it holds wherever the
# tree is installed or unpacked.
file(RELATIVE_PATH BREADCRUMB_PKGCONFIG_TO_PREFIX "/${BREADCRUMB_INSTALL_PKGCONFIGDIR}" "/")
string(REGEX REPLACE "/$" "" BREADCRUMB_PKGCONFIG_TO_PREFIX "${BREADCRUMB_PKGCONFIG_TO_PREFIX}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/breadcrumbnav.pc.in"
               "${PROJECT_BINARY_DIR}/package/breadcrumbnav.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/package/breadcrumbnav.pc"
        DESTINATION "${BREADCRUMB_INSTALL_PKGCONFIGDIR}" COMPONENT development)

# sample
install(TARGETS breadcrumbnav pub_utility_api pub_logger_api
        LIBRARY DESTINATION "${BREADCRUMB_MODULE_SUBDIR}" COMPONENT sample EXCLUDE_FROM_ALL)
install(TARGETS breadcrumb-check
        RUNTIME DESTINATION "${BREADCRUMB_MODULE_SUBDIR}" COMPONENT sample EXCLUDE_FROM_ALL)
if(TARGET breadcrumb-demo)
    install(TARGETS breadcrumb-demo
            RUNTIME DESTINATION "${BREADCRUMB_MODULE_SUBDIR}" COMPONENT sample EXCLUDE_FROM_ALL)
endif()
install(CODE "set(BREADCRUMB_SAMPLE_SOURCE \"${BREADCRUMB_SAMPLE_SOURCE}\")
              include(\"${CMAKE_CURRENT_LIST_DIR}/InstallSampleData.cmake\")"
        COMPONENT sample EXCLUDE_FROM_ALL)

# The package: the default components as one .tar.gz laid out as the installation tree, to be
# unpacked into a host's root. The archive of a Qt 6 build says so in its name; its files have
# the same names as a Qt 5 build's.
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
include(CPack)
