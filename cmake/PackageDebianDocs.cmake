# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs in CPack once the Debian package's files are staged: adds the copyright file and the
# changelog, compressed as Debian's tools compress it (gzip -9n), to /usr/share/doc/<package>/.

set(doc_dir "${CPACK_TEMPORARY_DIRECTORY}/usr/share/doc/${CPACK_DEBIAN_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc_dir}")
file(COPY "${CPACK_BREADCRUMB_DEB_DOC_DIR}/copyright" DESTINATION "${doc_dir}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
if(NOT CPACK_BREADCRUMB_GZIP)
    message(FATAL_ERROR "gzip, which compresses the package's changelog, was not found")
endif()
execute_process(COMMAND "${CPACK_BREADCRUMB_GZIP}" -9nc "${CPACK_BREADCRUMB_DEB_DOC_DIR}/changelog"
    OUTPUT_FILE "${doc_dir}/changelog.Debian.gz" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip could not compress the package's changelog")
endif()
