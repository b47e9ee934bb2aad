# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# The uninstall target removes exactly what the installs of the build tree wrote, where they
# wrote it, and nothing of the host's own, neither its files nor its folders: one component after
# another into the host's tree, the sample into a prefix of its own (over a configuration file of
# the installation's, which the sample keeps and the uninstall too), and an install into a live
# prefix beside a copy staged for it with DESTDIR. With DESTDIR it removes the staged copy alone
# and leaves the live install whole; without it, every other install, in any order.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DWORK_DIR=<scratch>
#         -P Uninstall.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

# run_with_destdir(<DESTDIR> <what> <command...>): runs the command with DESTDIR set (to nothing
# for an empty one); fails unless it succeeds.
function(run_with_destdir destdir what)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${destdir}" ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed:\n${output}${errors}")
    endif()
endfunction()

function(uninstall destdir)
    run_with_destdir("${destdir}" "The uninstall target with DESTDIR=${destdir}"
                     "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target uninstall)
endfunction()

fresh_work_dir()
set(root "${WORK_DIR}/host")
set(host_files
    data/model/NavigationWidget.json
    ${MODULE_SUBDIR}/host-program
    include/host.h)
foreach(file IN LISTS host_files)
    file(WRITE "${root}/${file}" "the host's own ${file}\n")
endforeach()
tree_files(before "${root}")

install_build_tree("${root}" runtime)
install_build_tree("${root}" development)
tree_files(installed "${root}")
# The sample keeps a configuration file that is there already; the uninstall keeps it too.
set(kept_file data/model/NavigationWidget.json)
file(WRITE "${WORK_DIR}/sample/${kept_file}" "the installation's own navigation tree\n")
install_build_tree("${WORK_DIR}/sample" sample)
tree_files(sample_files "${WORK_DIR}/sample")
set(live "${WORK_DIR}/live")
set(staging "${WORK_DIR}/staging")
install_build_tree("${live}")
tree_files(live_files "${live}")
run_with_destdir("${staging}" "Staging an install with DESTDIR"
                 "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${live}")
tree_files(staged_files "${staging}${live}")
compare_file_lists("The install staged with DESTDIR wrote" "${staged_files}" "${live_files}")
if(installed STREQUAL before OR NOT sample_files OR NOT live_files)
    message(FATAL_ERROR "An install wrote nothing")
endif()

# A relative DESTDIR would name another folder in the build tree, where the uninstall runs: it is
# refused, and nothing goes.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=staging"
                        "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target uninstall
    WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
string(REGEX REPLACE "[ \n]+" " " flat "${output}${errors}")
if(result EQUAL 0 OR NOT flat MATCHES "DESTDIR=staging is a relative path")
    message(FATAL_ERROR "An uninstall with a relative DESTDIR was not refused:\n${output}${errors}")
endif()
tree_files(staged_after "${staging}${live}")
compare_file_lists("After the refused uninstall the staging folder holds" "${staged_after}"
                   "${live_files}")

# With DESTDIR: the staged copy goes, everything else stays.
uninstall("${staging}")
tree_files(staged_after "${staging}")
compare_file_lists("After uninstall with DESTDIR the staging folder holds" "${staged_after}" "")
tree_files(live_after "${live}")
compare_file_lists("After uninstall with DESTDIR the live install holds" "${live_after}"
                   "${live_files}")
tree_files(host_after "${root}")
compare_file_lists("After uninstall with DESTDIR the host's tree holds" "${host_after}"
                   "${installed}")

# Without: both components in the host's tree, the sample and the live install go.
uninstall("")
tree_files(after "${root}")
compare_file_lists("After uninstall the host's tree holds" "${after}" "${before}")
foreach(folder include lib ${MODULE_SUBDIR})
    if(NOT IS_DIRECTORY "${root}/${folder}")
        message(FATAL_ERROR "The uninstall removed the folder ${folder}")
    endif()
endforeach()
tree_files(left "${WORK_DIR}/sample")
compare_file_lists("After uninstall the sample's prefix holds" "${left}" "${kept_file}")
file(READ "${WORK_DIR}/sample/${kept_file}" content)
if(NOT content STREQUAL "the installation's own navigation tree\n")
    message(FATAL_ERROR "The sample's install or uninstall changed the installation's ${kept_file}")
endif()
tree_files(left "${live}")
compare_file_lists("After uninstall the live prefix holds" "${left}" "")

# Everything is undone: a second uninstall has nothing left to remove, and says so.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target uninstall
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(result EQUAL 0 OR NOT "${output}${errors}" MATCHES "Nothing to uninstall")
    message(FATAL_ERROR "A second uninstall did not say that nothing is left:\n${output}${errors}")
endif()
