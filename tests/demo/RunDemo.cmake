# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs breadcrumb-demo as a user would and checks what it did.
#   cmake -DDEMO=<demo executable> -DMODE=<mode> [-DGRAPH=<graph>] [-DEXPECTED=<file>]
#         [-DSTATUS=<exit status>] [-DSHOT=<file name>] [-DSAYS=<regex>]
#         [-DEXTRA_ARGS=<arguments>] [-DWIDTH=<px> -DHEIGHT=<px>] [-DDEMO_SCRIPT=<demo.sh>]
#         -DWORK_DIR=<scratch folder> -P RunDemo.cmake
# MODE print-state: --print-state prints exactly the lines in EXPECTED and exits with STATUS
#                   (default 0).
# MODE screenshot:  --screenshot writes SHOT (default screenshot.png) and exits with 0: a PNG
#                   of WIDTH x HEIGHT logical pixels in device pixels, or a JPEG for a .jpg or
#                   .jpeg SHOT.
# MODE state-not-written: --print-state to /dev/full exits with 1 and says why.
# MODE screenshot-not-written: --screenshot, with files limited to 4 KiB (ulimit -f, SIGXFSZ
#                   ignored) so that the picture does not fit, exits with 1, says why, keeps the
#                   file that SHOT named before as it was and leaves nothing else behind.
# MODE no-plugin:   a copy of the demo with the host's libraries but without the plug-in next
#                   to it fails with a message.
# MODE rejects:     the demo given EXTRA_ARGS (a ;-list) exits with 2, the usage status, points to
#                   --help, prints no state and writes no file.
# MODE script:      DEMO_SCRIPT, sourced, runs the demo as it does without a display, without
#                   XDG_RUNTIME_DIR and without QT_QPA_PLATFORM: it writes a screenshot, and
#                   nothing at all to standard error; with EXPECTED, the demo that the script
#                   starts with the same arguments prints exactly the lines in EXPECTED with
#                   --print-state.
# SAYS, when given, must match what the demo writes to standard error; otherwise it must write
# nothing but Qt's own notes about the runtime directory.

cmake_minimum_required(VERSION 3.16)

set(graph_args)
if(DEFINED GRAPH)
    set(graph_args --graph "${GRAPH}")
endif()
if(NOT DEFINED STATUS)
    set(STATUS 0)
endif()
if(NOT DEFINED SHOT)
    set(SHOT screenshot.png)
endif()

# device_pixels(<logical> <variable>): the logical length in device pixels at the scale factor
# that QT_SCALE_FACTOR sets (a decimal such as 2 or 1.5; 1 when unset), rounded.
function(device_pixels logical variable)
    set(factor "$ENV{QT_SCALE_FACTOR}")
    if(NOT factor MATCHES "^([0-9]+)(\\.([0-9]*))?$")
        set(${variable} ${logical} PARENT_SCOPE)
        return()
    endif()
    set(whole ${CMAKE_MATCH_1})
    string(SUBSTRING "${CMAKE_MATCH_3}000" 0 3 thousandths)
    math(EXPR pixels "(${logical} * (${whole} * 1000 + ${thousandths}) + 500) / 1000")
    set(${variable} ${pixels} PARENT_SCOPE)
endfunction()

# check_screenshot(<file>): the file is a PNG of the WIDTH x HEIGHT window in device pixels, or a
# JPEG when its name says so.
function(check_screenshot file)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "No screenshot at ${file}")
    endif()
    file(READ "${file}" header LIMIT 24 HEX)
    if(file MATCHES "\\.(jpg|jpeg|JPG|JPEG)$")
        # Start-of-image marker, then the marker of the next segment.
        string(SUBSTRING "${header}" 0 6 signature)
        if(NOT signature STREQUAL "ffd8ff")
            message(FATAL_ERROR "${file} is not a JPEG file (starts with ${header})")
        endif()
        return()
    endif()
    # PNG signature, then the IHDR chunk: length, "IHDR", width and height as 32-bit big-endian.
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 24 8 chunk)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
        message(FATAL_ERROR "${file} is not a PNG file (starts with ${header})")
    endif()
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    # The screenshot is in device pixels, the window's size in logical ones. The ratio between
    # them is at least QT_SCALE_FACTOR, and more where the platform scales too (Qt 6 on xcb
    # scales by the font DPI); each side of the picture is rounded to a whole pixel.
    device_pixels(${WIDTH} least_width)
    math(EXPR skew "${width} * ${HEIGHT} - ${height} * ${WIDTH}")
    math(EXPR rounding "${WIDTH} + ${HEIGHT}")
    if(width LESS least_width OR skew GREATER rounding OR skew LESS -${rounding})
        message(FATAL_ERROR "The screenshot is ${width}x${height}, the window ${WIDTH}x${HEIGHT} "
                            "at a device pixel ratio of at least ${least_width}/${WIDTH}")
    endif()
endfunction()

if(MODE STREQUAL "print-state")
    execute_process(COMMAND "${DEMO}" --print-state ${graph_args}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL STATUS)
        message(FATAL_ERROR "breadcrumb-demo exited with ${result}, not ${STATUS}:\n${errors}")
    endif()
    file(READ "${EXPECTED}" expected)
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "--print-state printed:\n${output}\nexpected:\n${expected}")
    endif()

elseif(MODE STREQUAL "screenshot")
    set(shot "${WORK_DIR}/${SHOT}")
    file(REMOVE "${shot}")
    execute_process(COMMAND "${DEMO}" --screenshot "${shot}" ${graph_args} ${EXTRA_ARGS}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "breadcrumb-demo exited with ${result}:\n${errors}")
    endif()
    string(REPLACE "." "\\." shot_regex "${SHOT}")
    if(NOT output MATCHES "written to .*${shot_regex}")
        message(FATAL_ERROR "The demo did not say where the screenshot is:\n${output}")
    endif()
    check_screenshot("${shot}")

elseif(MODE STREQUAL "state-not-written")
    execute_process(COMMAND "${DEMO}" --print-state ${graph_args}
        RESULT_VARIABLE result OUTPUT_FILE /dev/full ERROR_VARIABLE errors)
    if(NOT result EQUAL 1)
        message(FATAL_ERROR "breadcrumb-demo --print-state > /dev/full exited with ${result}:\n"
                            "${errors}")
    endif()

elseif(MODE STREQUAL "screenshot-not-written")
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${WORK_DIR}")
    set(shot "${WORK_DIR}/${SHOT}")
    file(WRITE "${shot}" "an earlier picture")
    # No ';' in the script: it would split the list.
    execute_process(
        COMMAND bash -c "trap '' XFSZ && ulimit -f 4 && exec \"\$@\"" limited
                "${DEMO}" --screenshot "${shot}" ${graph_args} ${EXTRA_ARGS}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 1)
        message(FATAL_ERROR "breadcrumb-demo exited with ${result}:\n${output}\n${errors}")
    endif()
    file(READ "${shot}" kept)
    if(NOT kept STREQUAL "an earlier picture")
        message(FATAL_ERROR "breadcrumb-demo changed ${shot} although it did not write it")
    endif()
    file(GLOB written "${WORK_DIR}/*")
    list(REMOVE_ITEM written "${shot}")
    if(written)
        message(FATAL_ERROR "breadcrumb-demo left ${written} behind")
    endif()

elseif(MODE STREQUAL "no-plugin")
    file(REMOVE_RECURSE "${WORK_DIR}/lonely")
    file(MAKE_DIRECTORY "${WORK_DIR}/lonely")
    # The host's own libraries are in every module directory; the demo reads its files with
    # the help of the utility library.
    get_filename_component(module_dir "${DEMO}" DIRECTORY)
    file(COPY "${DEMO}" "${module_dir}/libpub_utility_api.so" "${module_dir}/libpub_logger_api.so"
         DESTINATION "${WORK_DIR}/lonely")
    get_filename_component(name "${DEMO}" NAME)
    execute_process(COMMAND "${WORK_DIR}/lonely/${name}" --print-state
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 1)
        message(FATAL_ERROR "breadcrumb-demo without its plug-in exited with ${result}:\n${output}")
    endif()
    if(NOT errors MATCHES "Cannot load the plug-in [^\n]*/lonely/libbreadcrumbnav\\.so")
        message(FATAL_ERROR "breadcrumb-demo without its plug-in said:\n${errors}")
    endif()
    if(NOT output STREQUAL "")
        message(FATAL_ERROR "breadcrumb-demo without its plug-in printed a state:\n${output}")
    endif()

elseif(MODE STREQUAL "rejects")
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${WORK_DIR}")
    execute_process(COMMAND "${DEMO}" --print-state ${EXTRA_ARGS}
        WORKING_DIRECTORY "${WORK_DIR}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 2 OR NOT output STREQUAL "")
        message(FATAL_ERROR "breadcrumb-demo ${EXTRA_ARGS} exited with ${result}:\n${output}")
    endif()
    if(NOT errors MATCHES "\nTry 'breadcrumb-demo --help'\\.\n$")
        message(FATAL_ERROR "breadcrumb-demo ${EXTRA_ARGS} did not point to --help:\n${errors}")
    endif()
    file(GLOB written "${WORK_DIR}/*")
    if(written)
        message(FATAL_ERROR "breadcrumb-demo ${EXTRA_ARGS} wrote ${written}")
    endif()

elseif(MODE STREQUAL "script")
    # mktemp makes the private runtime directory under TMPDIR; the script removes it at its end.
    set(tmp "${WORK_DIR}/tmp")
    file(REMOVE_RECURSE "${tmp}")
    file(MAKE_DIRECTORY "${tmp}")
    set(shot "${WORK_DIR}/${SHOT}")
    file(REMOVE "${shot}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                --unset=XDG_RUNTIME_DIR --unset=QT_QPA_PLATFORM "TMPDIR=${tmp}"
                bash -c "source \"$1\" && run_demo \"$2\" \"$3\" \"\${@:4}\""
                run-demo "${DEMO_SCRIPT}" "${DEMO}" "${shot}" ${EXTRA_ARGS}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "demo.sh exited with ${result}:\n${output}\n${errors}")
    endif()
    if(NOT errors STREQUAL "")
        message(FATAL_ERROR "demo.sh wrote to standard error:\n${errors}")
    endif()
    if(NOT output MATCHES "rendering the demo off screen.*written to")
        message(FATAL_ERROR "demo.sh did not say what it did:\n${output}")
    endif()
    check_screenshot("${shot}")
    file(GLOB left_over "${tmp}/*")
    if(left_over)
        message(FATAL_ERROR "demo.sh left ${left_over} behind")
    endif()
    if(DEFINED EXPECTED)
        string(CONCAT print_state "source \"$1\" && "
               "mapfile -d '' -t arguments < <(start_arguments \"\${@:3}\") && "
               "\"$2\" --print-state \"\${arguments[@]}\"")
        execute_process(
            COMMAND bash -c "${print_state}" print-state "${DEMO_SCRIPT}" "${DEMO}" ${EXTRA_ARGS}
            RESULT_VARIABLE result OUTPUT_VARIABLE state ERROR_VARIABLE state_errors)
        file(READ "${EXPECTED}" expected)
        if(NOT result EQUAL 0 OR NOT state STREQUAL expected)
            message(FATAL_ERROR "demo.sh starts the demo in the state (exit status ${result}):\n"
                                "${state}\nexpected:\n${expected}\n${state_errors}")
        endif()
    endif()

else()
    message(FATAL_ERROR "Unknown MODE '${MODE}'")
endif()

if(DEFINED SAYS)
    if(NOT errors MATCHES "${SAYS}")
        message(FATAL_ERROR "breadcrumb-demo should have said '${SAYS}' but said:\n${errors}")
    endif()
else()
    string(REGEX REPLACE "(^|\n)QStandardPaths: [^\n]*" "" unexpected "${errors}")
    string(STRIP "${unexpected}" unexpected)
    if(NOT unexpected STREQUAL "")
        message(FATAL_ERROR "breadcrumb-demo complained:\n${errors}")
    endif()
endif()
