# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs breadcrumb-demo --print-state on a copy of the sample installation that CASE changes, with
# OVK_MODULE_DIR pointing at the copy's module directory.
#   cmake -DDEMO=<demo executable> -DSAMPLE_DIR=<sample installation> -DWORK_DIR=<scratch>
#         -DCASE=<case> -P RunDemoOnTree.cmake
# CASE fifo:        NavigationWidget.json is a FIFO without a writer; the demo does not wait for
#                   one, and says the tree cannot be read.
# CASE dev-zero:    NavigationWidget.json is a link to /dev/zero; the demo reads none of it, and
#                   says the tree cannot be read.
# CASE escape-link: a folder of the picture directory links to a folder outside the installation;
#                   the demo opens no graph through it.
# CASE nul-name:    a node's name holds a NUL; the demo prints it escaped, and the whole state.
# CASE terminal-controls: the first node's graph is named with escape sequences that would write
#                   the clipboard and clear the screen, and a graph makes Qt Svg warn about a name
#                   with a C1 control and a bidirectional override: the demo and Qt's messages
#                   show them escaped, and neither stream holds them raw.
# CASE hazards:     the style sheet nests a sheet inside a sheet property, and a graph is an SVG
#                   that includes itself; the bar leaves the nested sheet out and the demo
#                   refuses the graph, saying why, where both once overflowed the stack.

cmake_minimum_required(VERSION 3.16)

set(root "${WORK_DIR}/installation")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${root}/bin/module")
file(COPY "${SAMPLE_DIR}/data" "${SAMPLE_DIR}/resource" DESTINATION "${root}")
set(tree "${root}/data/model/NavigationWidget.json")

# run_demo(<arguments...>): runs the demo on the copy; leaves status, output and errors.
function(run_demo)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "OVK_MODULE_DIR=${root}/bin/module"
                "${DEMO}" --print-state ${ARGN}
        TIMEOUT 30 RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    set(status "${result}" PARENT_SCOPE)
    set(output "${output}" PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
endfunction()

function(expect_status expected)
    if(NOT status STREQUAL expected)
        message(FATAL_ERROR "breadcrumb-demo ended with \"${status}\", not ${expected}:\n"
                            "${output}\n${errors}")
    endif()
endfunction()

function(expect_says regex)
    if(NOT errors MATCHES "${regex}")
        message(FATAL_ERROR "breadcrumb-demo should have said '${regex}' but said:\n${errors}")
    endif()
endfunction()

# expect_nothing_raw(): neither stream holds ESC, BEL, the C1 control CSI or U+202E as it stands.
function(expect_nothing_raw)
    foreach(stream output errors)
        string(HEX "${${stream}}" bytes)
        foreach(raw 1b 07 c29b e280ae)
            if(bytes MATCHES "^(..)*${raw}")
                message(FATAL_ERROR "breadcrumb-demo wrote the bytes ${raw} to its ${stream}:\n"
                                    "${${stream}}")
            endif()
        endforeach()
    endforeach()
endfunction()

if(CASE STREQUAL "fifo" OR CASE STREQUAL "dev-zero")
    file(REMOVE "${tree}")
    if(CASE STREQUAL "fifo")
        execute_process(COMMAND mkfifo "${tree}" RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "mkfifo ${tree} failed")
        endif()
    else()
        file(CREATE_LINK /dev/zero "${tree}" SYMBOLIC)
    endif()
    run_demo()
    expect_status(1)
    expect_says("The navigation tree ${tree} cannot be read: it is missing, not a regular file")

elseif(CASE STREQUAL "escape-link")
    set(secret "${WORK_DIR}/secret")
    file(COPY "${SAMPLE_DIR}/data/pic/plant/overview.svg" DESTINATION "${secret}")
    file(RENAME "${secret}/overview.svg" "${secret}/secret.svg")
    file(CREATE_LINK "${secret}" "${root}/data/pic/escape" SYMBOLIC)
    run_demo(--graph escape/secret.svg)
    expect_status(1)
    expect_says("Cannot display the graph \"escape/secret\\.svg\": it lies outside the picture "
                "directory")
    # A link that stays inside the picture directory is followed.
    file(CREATE_LINK "${root}/data/pic/plant" "${root}/data/pic/inside" SYMBOLIC)
    run_demo(--graph inside/overview.svg)
    expect_status(0)

elseif(CASE STREQUAL "nul-name")
    file(READ "${tree}" content)
    string(REPLACE "\"name\": \"Intake\"" "\"name\": \"In\\u0000take\"" content "${content}")
    file(WRITE "${tree}" "${content}")
    run_demo(--graph treatment/intake.svg)
    expect_status(0)
    foreach(line "graph: treatment/intake.svg" "level 2: In\\u0000take" "  menu: In\\u0000take"
                 "  menu: Filtration")
        string(FIND "${output}" "${line}\n" position)
        if(position EQUAL -1)
            message(FATAL_ERROR "breadcrumb-demo printed no line \"${line}\":\n${output}")
        endif()
    endforeach()

elseif(CASE STREQUAL "terminal-controls")
    file(READ "${tree}" content)
    string(REPLACE "\"plant/overview.svg\"" "\"\\u001b]52;c;b3duZWQ=\\u0007\\u001b[2J.svg\""
           content "${content}")
    file(WRITE "${tree}" "${content}")
    run_demo()
    expect_status(1)
    expect_says("data/pic/\\\\u001b]52;c;b3duZWQ=\\\\u0007\\\\u001b\\[2J\\.svg does not exist")
    expect_nothing_raw()
    # Qt Svg names the paint server it cannot find; XML allows C1 controls, not C0 ones.
    file(WRITE "${root}/data/pic/plant/overview.svg"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
         "<rect width=\"5\" height=\"5\" fill=\"url(#paint&#x9b;2J&#x202e;)\"/></svg>")
    run_demo(--graph plant/overview.svg)
    expect_status(0)
    expect_says("qt\\.svg: [^\n]*#paint\\\\u009b2J\\\\u202e\n")
    expect_nothing_raw()

elseif(CASE STREQUAL "hazards")
    file(APPEND "${root}/resource/product/light/breadcrumbNav.qss"
         "\nQToolButton { qproperty-styleSheet: \"QToolButton { qproperty-styleSheet: x; }\"; }\n")
    run_demo(--graph treatment/intake.svg)
    expect_status(0)
    set(self "${root}/data/pic/plant/self.svg")
    file(WRITE "${self}"
         "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
         "viewBox='0 0 8 8'><image width='8' height='8' xlink:href='${self}'/></svg>")
    run_demo(--graph plant/self.svg)
    expect_status(1)
    expect_says("The graph file ${self} names other files, which the demo does not load")

else()
    message(FATAL_ERROR "CASE must be fifo, dev-zero, escape-link, nul-name, terminal-controls "
                        "or hazards, not \"${CASE}\"")
endif()
