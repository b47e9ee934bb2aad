# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Installs the sample installation's data/ and resource/ files (BREADCRUMB_SAMPLE_SOURCE) below
# the install prefix. A file that is already there belongs to the installation and is kept as it
# is: configuration, pictures and style sheets are the integrator's once installed. So is a link
# of any kind, also one that points nowhere (EXISTS is false for that one).

file(GLOB_RECURSE sample_files LIST_DIRECTORIES false RELATIVE "${BREADCRUMB_SAMPLE_SOURCE}"
     "${BREADCRUMB_SAMPLE_SOURCE}/data/*" "${BREADCRUMB_SAMPLE_SOURCE}/resource/*")
list(SORT sample_files)
foreach(file IN LISTS sample_files)
    set(destination "${CMAKE_INSTALL_PREFIX}/${file}")
    if(EXISTS "$ENV{DESTDIR}${destination}" OR IS_SYMLINK "$ENV{DESTDIR}${destination}")
        message(STATUS "Keeping: $ENV{DESTDIR}${destination} "
                       "(already installed, not replaced by the sample's copy)")
        continue()
    endif()
    get_filename_component(folder "${destination}" DIRECTORY)
    file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${BREADCRUMB_SAMPLE_SOURCE}/${file}")
endforeach()
