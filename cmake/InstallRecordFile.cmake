# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Shared by the install step that records an install and by the uninstall target.
# breadcrumb_install_record_file(<variable> <build tree>): the build tree's install record for the
# DESTDIR of this run: install_record.txt for installs without one, and one file per staging
# folder besides (install_record-<hash>.txt, its first line naming the folder), so that an
# uninstall with DESTDIR removes what was staged there, and one without it what was installed
# in place.
function(breadcrumb_install_record_file variable build_dir)
    set(destdir "$ENV{DESTDIR}")
    if(destdir STREQUAL "")
        set(${variable} "${build_dir}/install_record.txt" PARENT_SCOPE)
        return()
    endif()
    get_filename_component(destdir "${destdir}" ABSOLUTE)
    string(MD5 hash "${destdir}")
    set(${variable} "${build_dir}/install_record-${hash}.txt" PARENT_SCOPE)
endfunction()
