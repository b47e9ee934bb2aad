#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Builds the demo host with what it needs (not the tests) and runs it on the sample installation
# of the build tree.
# Without a display (neither DISPLAY nor WAYLAND_DISPLAY is set) the demo renders its window
# to a picture on Qt's offscreen platform instead and says where the picture is.
# Arguments go to the demo, e.g.: scripts/demo.sh --graph treatment/membranes.svg
# Without arguments the demo starts as the README's picture shows it: on the sample's
# four-level graph, with the menu of level 2 open.
# Sourced, the script only defines start_arguments and run_demo (its test runs the demo through
# them).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Qt keeps per-user runtime files in XDG_RUNTIME_DIR. Where the login session sets none (root
# shells, containers, CI runners), Qt warns on every start and falls back to a shared
# /tmp/runtime-$USER. Give the run a private directory instead: mktemp -d makes it mode 0700,
# as Qt requires, and it goes when the script ends. A directory that is set is left alone.
give_private_runtime_dir()
{
    [ -z "${XDG_RUNTIME_DIR:-}" ] || return 0
    XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/breadcrumb-demo-runtime.XXXXXX")
    export XDG_RUNTIME_DIR
    # The path is put in the trap now, so that nothing that changes the variable later matters.
    # shellcheck disable=SC2064
    trap "rm -rf -- $(printf %q "$XDG_RUNTIME_DIR")" EXIT
}

# start_arguments [ARGUMENTS...]: the arguments the demo starts with, each ended by a NUL: those
# given, or the README's picture where none are.
start_arguments()
{
    if [ $# -eq 0 ]; then
        set -- "${BREADCRUMB_DEMO_START[@]}"
    fi
    printf '%s\0' "$@"
}

# run_demo DEMO SCREENSHOT [ARGUMENTS...]: runs the demo with its start_arguments on the display,
# or without one off screen, writing its window to SCREENSHOT.
run_demo()
{
    local demo=$1 screenshot=$2
    shift 2
    local arguments
    mapfile -d '' -t arguments < <(start_arguments "$@")
    set -- "${arguments[@]}"
    give_private_runtime_dir
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        "$demo" "$@"
        return
    fi
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): rendering the demo off screen."
    QT_QPA_PLATFORM=offscreen "$demo" --screenshot "$screenshot" "$@"
}

main()
{
    ensure_packages
    # The demo program brings the plug-in, the host stand-ins and the sample installation along.
    configure_and_build_targets default breadcrumb-demo
    local build demo
    build=$(build_dir default)
    demo=$(demo_program "$build")
    if [ -z "$demo" ]; then
        echo "breadcrumb-demo was not built in $build" >&2
        exit 1
    fi
    run_demo "$demo" "${BREADCRUMB_SCREENSHOT:-$build/breadcrumb-demo.png}" "$@"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    main "$@"
fi
