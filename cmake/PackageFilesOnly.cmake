# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs in CPack once the archive is made: writes it again from the staged files, with entries for
# files only. Unpacked into a host's tree, an archive's folder entry would give the host's folder
# of that name the archive's mode and owner; without one, tar leaves existing folders as they are
# and makes the missing ones as for any new folder. The files belong to root, as in CPack's own
# archives.

if(NOT CPACK_BREADCRUMB_TAR)
    message(FATAL_ERROR "GNU tar, which writes the package, was not found")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
     "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT files)
string(REPLACE ";" "\n" file_list "${files}")
set(list_file "${CPACK_TEMPORARY_DIRECTORY}/../package-files.txt")
file(WRITE "${list_file}" "${file_list}\n")
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
        COMMAND "${CPACK_BREADCRUMB_TAR}" --create --gzip --file "${archive}"
                --owner=0 --group=0 --numeric-owner --no-recursion
                --directory "${CPACK_TEMPORARY_DIRECTORY}" --files-from "${list_file}"
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Writing ${archive} failed:\n${errors}")
    endif()
endforeach()
