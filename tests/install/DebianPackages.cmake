# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# The Debian packages of a Qt 5 and a Qt 6 build, made with `cpack -G DEB` and a prefix of the
# packager's choice: each is a real Debian archive named for its Qt, holds exactly what a plain
# install into that prefix writes plus Debian's copyright file and changelog, with stripped
# binaries, depends on what dpkg-shlibdeps finds and never on the host's libraries, passes
# lintian (its errors about /opt aside: a host's tree lives there), and the two share no file,
# so dpkg installs both at once into a scratch root. The other build is the one of the
# both-builds case (OtherQtBuild.cmake).
#   cmake -DBUILD_DIR=<build tree> -DQT_MAJOR=<5 or 6> -DOTHER_QT_MAJOR=<6 or 5>
#         -DVERSION=<version> -DWORK_DIR=<scratch> -DSOURCE_DIR=<source tree>
#         -DPLATFORM=<platform> -DOTHER_BUILD_DIR=<folder> -DGENERATOR=<generator>
#         -DMAKE_PROGRAM=<build tool> -DCXX_COMPILER=<compiler> -DCPACK=<cpack>
#         -P DebianPackages.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/HostBuilds.cmake")
require_program(dpkg_deb dpkg-deb dpkg)
require_program(dpkg dpkg dpkg)
require_program(dpkg_shlibdeps dpkg-shlibdeps dpkg-dev)
require_program(lintian lintian lintian)
include("${CMAKE_CURRENT_LIST_DIR}/OtherQtBuild.cmake")
other_qt_build("the two Debian packages are not made")

fresh_work_dir()
set(prefix "/opt/plant")
execute_process(COMMAND "${dpkg}" --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE)

# package_files(<variable> <.deb>): the package's files (no folders), as absolute paths, sorted.
function(package_files variable deb)
    run_checked("dpkg-deb -c ${deb}" "${dpkg_deb}" -c "${deb}")
    string(REGEX MATCHALL "[^\n]+" entries "${run_output}")
    set(files "")
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^-[^ ]+ +root/root +[0-9]+ [^ ]+ [^ ]+ \\.(/.+)$")
            list(APPEND files "${CMAKE_MATCH_1}")
        elseif(NOT entry MATCHES "^d")
            message(FATAL_ERROR "${deb} holds what is neither a file of root's nor a folder: ${entry}")
        endif()
    endforeach()
    list(SORT files)
    set(${variable} "${files}" PARENT_SCOPE)
endfunction()

# check_package(<build tree> <Qt major> <variable>): makes and checks the build's package; its
# files go into <variable>.
function(check_package build qt variable)
    set(name "breadcrumbnav-qt${qt}")
    set(out "${WORK_DIR}/deb-qt${qt}")
    run_checked("cpack -G DEB of the Qt ${qt} build" "${CPACK}" -G DEB
        --config "${build}/CPackConfig.cmake" -B "${out}"
        -D "CPACK_PACKAGING_INSTALL_PREFIX=${prefix}")
    set(deb "${out}/${name}_${VERSION}-1_${arch}.deb")
    if(NOT EXISTS "${deb}")
        message(FATAL_ERROR "cpack made no ${deb}:\n${run_output}")
    endif()

    run_checked("dpkg-deb -I ${deb}" "${dpkg_deb}" -I "${deb}")
    set(control "${run_output}")
    foreach(field "Package: ${name}" "Version: ${VERSION}-1" "Architecture: ${arch}"
                  "Depends: .*libqt${qt}widgets" "Depends: .*liblog4cplus" "Depends: .*libc6"
                  "Maintainer: [^\n]+<[^>]+@[^>]+>")
        if(NOT control MATCHES "\n ${field}")
            message(FATAL_ERROR "${deb}'s control lacks \"${field}\":\n${control}")
        endif()
    endforeach()
    string(REGEX MATCH "\n Depends: [^\n]*" depends "${control}")
    if(depends MATCHES "pub|utility|logger")
        message(FATAL_ERROR "${deb} depends on the host's libraries:${depends}")
    endif()

    # Exactly what a plain install into the prefix writes, and Debian's two documentation files.
    set(staged "${WORK_DIR}/plain-qt${qt}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${staged}"
                            "${CMAKE_COMMAND}" --install "${build}" --prefix "${prefix}"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The plain install of the Qt ${qt} build failed:\n${errors}")
    endif()
    tree_files(plain "${staged}")
    list(TRANSFORM plain PREPEND "/")
    list(APPEND plain "/usr/share/doc/${name}/changelog.Debian.gz" "/usr/share/doc/${name}/copyright")
    list(SORT plain)
    package_files(files "${deb}")
    compare_file_lists("${deb} holds" "${files}" "${plain}")

    set(unpacked "${WORK_DIR}/unpacked-qt${qt}")
    run_checked("dpkg-deb -x ${deb}" "${dpkg_deb}" -x "${deb}" "${unpacked}")
    same_file(same "${unpacked}${prefix}/lib/pkgconfig/${name}.pc"
                   "${staged}${prefix}/lib/pkgconfig/${name}.pc")
    if(NOT same)
        message(FATAL_ERROR "${deb}'s pkg-config file is not the plain install's")
    endif()
    foreach(file IN LISTS files)
        execute_process(COMMAND readelf --sections "${unpacked}${file}"
                        RESULT_VARIABLE not_elf OUTPUT_VARIABLE sections ERROR_QUIET)
        if(not_elf EQUAL 0 AND sections MATCHES "\\.debug_info|\\.symtab")
            message(FATAL_ERROR "${deb} holds ${file} unstripped")
        endif()
    endforeach()
    file(READ "${unpacked}/usr/share/doc/${name}/copyright" copyright)
    if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       OR NOT copyright MATCHES "\nLicense: BSD-3-Clause\n Redistribution and use")
        message(FATAL_ERROR "${deb}'s copyright file is not in Debian's format:\n${copyright}")
    endif()

    # lintian: no error but those about /opt, where a host's tree lives.
    execute_process(COMMAND "${lintian}" --suppress-tags dir-or-file-in-opt "${deb}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE errors)
    if(report MATCHES "(^|\n)E: " OR NOT result EQUAL 0)
        message(FATAL_ERROR "lintian finds errors in ${deb} (${result}):\n${report}${errors}")
    endif()
    set(${variable} "${files}" PARENT_SCOPE)
    set(deb_qt${qt} "${deb}" PARENT_SCOPE)
endfunction()

check_package("${BUILD_DIR}" ${QT_MAJOR} own_files)
check_package("${OTHER_BUILD_DIR}" ${OTHER_QT_MAJOR} other_files)
set(shared ${own_files})
list(REMOVE_ITEM shared ${other_files})
set(common ${own_files})
if(shared)
    list(REMOVE_ITEM common ${shared})
endif()
if(common)
    message(FATAL_ERROR "Both packages hold ${common}")
endif()

# Both installed at once by dpkg, into a scratch root with a dpkg database of its own (without
# their dependencies, which that root lacks).
set(dpkg_root "${WORK_DIR}/dpkg-root")
file(MAKE_DIRECTORY "${dpkg_root}/var/lib/dpkg/info" "${dpkg_root}/var/lib/dpkg/updates"
                    "${dpkg_root}/var/lib/dpkg/triggers")
file(TOUCH "${dpkg_root}/var/lib/dpkg/status")
run_checked("dpkg installing both packages at once" "${dpkg}" "--root=${dpkg_root}"
    "--log=${WORK_DIR}/dpkg.log" --force-depends --force-not-root --force-script-chrootless
    --install "${deb_qt${QT_MAJOR}}" "${deb_qt${OTHER_QT_MAJOR}}")
foreach(file IN LISTS own_files other_files)
    if(NOT EXISTS "${dpkg_root}${file}")
        message(FATAL_ERROR "dpkg did not install ${file}")
    endif()
endforeach()
