# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs as the last step of every `cmake --install` of the build tree BREADCRUMB_BUILD_DIR,
# whatever its components: adds the files that the install wrote, where it wrote them (DESTDIR
# included), to the build tree's install record, which the uninstall target reads. CMake's own
# install manifests would not do: each install replaces the last one's, and they leave DESTDIR
# out. Each component ends with this step; an install of several components records once, after
# the last of their files. CPack's staging installs (below _CPack_Packages/) are no installs of
# the build tree's: the package is made from them and they go with it.

if(_breadcrumb_install_recorded OR "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" MATCHES "/_CPack_Packages/")
    return()
endif()
set(_breadcrumb_install_recorded TRUE)

include("${CMAKE_CURRENT_LIST_DIR}/InstallRecordFile.cmake")
breadcrumb_install_record_file(record "${BREADCRUMB_BUILD_DIR}")
set(recorded "")
if(EXISTS "${record}")
    file(STRINGS "${record}" recorded)
    list(REMOVE_AT recorded 0)
endif()
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    get_filename_component(path "$ENV{DESTDIR}${file}" ABSOLUTE)
    list(APPEND recorded "${path}")
endforeach()
list(REMOVE_DUPLICATES recorded)
string(REPLACE ";" "\n" content "${recorded}")
file(WRITE "${record}" "# DESTDIR=$ENV{DESTDIR}\n${content}\n")
