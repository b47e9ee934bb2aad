# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# An uninstall that cannot remove a file fails and names it: the module directory of an install
# is made read-only, the uninstall removes every other file, fails naming the plug-in, and keeps
# it recorded, so that the next uninstall, once the folder is writable again, removes it too.
# Root passes over a folder's permissions, so as root the module directory is mounted read-only
# over itself in a mount namespace of the uninstall's own (unshare, with a user namespace where
# the system gives no other), or else the plug-in is made immutable (chattr +i, where the file
# system has that); where none of these works the case is skipped and says why.
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DWORK_DIR=<scratch>
#         -P UninstallUnremovable.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

fresh_work_dir()
set(root "${WORK_DIR}/installation")
set(module_dir "${root}/${MODULE_SUBDIR}")
set(plugin "${module_dir}/libbreadcrumbnav.so")
install_build_tree("${root}")
tree_files(installed "${root}")
set(uninstall "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target uninstall)

# uninstall_blocked(): runs the uninstall with the module directory closed; leaves its exit code
# and what it printed in result and output, or result empty where nothing closes it for root.
function(uninstall_blocked)
    execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(result "" PARENT_SCOPE)
    if(NOT uid EQUAL 0)
        execute_process(COMMAND chmod a-w "${module_dir}")
        execute_process(COMMAND ${uninstall} RESULT_VARIABLE result OUTPUT_VARIABLE output
                        ERROR_VARIABLE errors)
        execute_process(COMMAND chmod u+w "${module_dir}")
        set(result "${result}" PARENT_SCOPE)
        set(output "${output}${errors}" PARENT_SCOPE)
        return()
    endif()
    find_program(unshare unshare)
    if(unshare)
        # 97: the mount could not be made; anything else is the uninstall's own exit code.
        set(mount_read_only
            [[mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" "$0" || exit 97; exec "$@"]])
        foreach(namespaces "--mount" "--user;--map-root-user;--mount")
            execute_process(
                COMMAND "${unshare}" ${namespaces} --propagation private
                        sh -c "${mount_read_only}" "${module_dir}" ${uninstall}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
            if(NOT result EQUAL 97 AND NOT errors MATCHES "^unshare: ")
                set(result "${result}" PARENT_SCOPE)
                set(output "${output}${errors}" PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endif()
    find_program(chattr chattr)
    if(chattr)
        execute_process(COMMAND "${chattr}" +i "${plugin}" RESULT_VARIABLE immutable
                        OUTPUT_QUIET ERROR_QUIET)
        if(immutable EQUAL 0)
            execute_process(COMMAND ${uninstall} RESULT_VARIABLE result OUTPUT_VARIABLE output
                            ERROR_VARIABLE errors)
            execute_process(COMMAND "${chattr}" -i "${plugin}")
            set(result "${result}" PARENT_SCOPE)
            set(output "${output}${errors}" PARENT_SCOPE)
        endif()
    endif()
endfunction()

uninstall_blocked()
if(result STREQUAL "")
    message("Skipped: running as root, and neither a read-only mount (unshare, mount) nor an "
            "immutable file (chattr +i) can be made here, so nothing stops the uninstall")
    return()
endif()
if(result EQUAL 0)
    message(FATAL_ERROR "The uninstall succeeded with the plug-in's folder read-only:\n${output}")
endif()
# CMake wraps the error's lines.
string(REGEX REPLACE "[ \n]+" " " flat "${output}")
string(FIND "${flat}" "Could not remove these files" failure)
string(FIND "${flat}" " ${plugin}" named REVERSE)
if(failure EQUAL -1 OR named LESS failure)
    message(FATAL_ERROR "The failed uninstall does not name the plug-in:\n${output}")
endif()
if(output MATCHES "Removed: ${plugin}")
    message(FATAL_ERROR "The uninstall says it removed the plug-in:\n${output}")
endif()
tree_files(left "${root}")
compare_file_lists("After the failed uninstall the installation holds" "${left}"
                   "${MODULE_SUBDIR}/libbreadcrumbnav.so")

# The plug-in stays recorded: the next uninstall removes it.
execute_process(COMMAND ${uninstall} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The second uninstall failed:\n${output}${errors}")
endif()
tree_files(left "${root}")
compare_file_lists("After the second uninstall the installation holds" "${left}" "")
