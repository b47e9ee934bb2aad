#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs the widget, operator and demo tests (the CTest labels bar, plugin, robustness and demo)
# on a real X server: on Qt's xcb platform under Xvfb, once as they are and once at
# QT_SCALE_FACTOR=2 QT_FONT_DPI=144, so that real popups, focus, hover and pointer input, and
# high-DPI layouts are covered besides the offscreen runs of scripts/test.sh. Among them,
# tst_LevelAtSpi lets a real AT-SPI client (python3-pyatspi) read and use the bar, on buses of
# the test's own. First with the default preset (Qt 5), then with the qt6 preset where Qt 6 is
# installed, or is installed by the script when it runs as root; the Qt 5 and the Qt 6 runs go
# side by side. Each pass runs on an X server of its own that scripts/run-on-xvfb.py starts on a
# display number no other X server holds, and after each pass no process it started is left.
# The builds are brought up to date first; they are those of scripts/test.sh, so after it
# nothing is built again.
# BREADCRUMB_WERROR=ON makes compiler warnings errors (CI sets it).
set -euo pipefail
source "$(dirname "$0")/common.sh"

with_qt6=0
if ensure_qt6_packages; then
    with_qt6=1
fi
# The screen-reader test, tst_LevelAtSpi, is skipped where its packages are missing; as root, the
# script installs them.
if [ "$(id -u)" -eq 0 ]; then
    ensure_packages "${BREADCRUMB_DISPLAY_PACKAGES[@]}" "${BREADCRUMB_ATSPI_PACKAGES[@]}"
else
    ensure_packages "${BREADCRUMB_DISPLAY_PACKAGES[@]}"
    mapfile -t missing_atspi < <(missing_packages "${BREADCRUMB_ATSPI_PACKAGES[@]}")
    if [ ${#missing_atspi[@]} -gt 0 ]; then
        echo "tst_LevelAtSpi is skipped: it needs an AT-SPI client and bus. For it:" >&2
        echo "  sudo apt-get install ${missing_atspi[*]}" >&2
    fi
fi

labels='^(bar|plugin|robustness|demo)$'

# run_on_display PRESET [VARIABLE=VALUE...]: the labelled tests of PRESET on xcb under an Xvfb of
# their own, with the variables given; scripts/run-on-xvfb.py picks a display that no X server
# holds and stops everything the tests started once they end. One test at a time: the windows of
# tests running side by side on one display would take the keyboard focus and the pointer from
# each other.
run_on_display()
{
    local preset=$1
    shift
    echo "== $preset on xcb under Xvfb${*:+, $*}"
    (cd "$BREADCRUMB_ROOT" && env BREADCRUMB_TEST_PLATFORM=xcb "$@" \
        python3 scripts/run-on-xvfb.py --screen 1920x1080x24 \
        ctest --preset "$preset" -L "$labels" -j 1)
}

# run_both_passes PRESET: the labelled tests of PRESET as they are and at QT_SCALE_FACTOR=2
# QT_FONT_DPI=144, one after the other, each pass on a server of its own.
run_both_passes()
{
    local status=0
    run_on_display "$1" || status=1
    run_on_display "$1" QT_SCALE_FACTOR=2 QT_FONT_DPI=144 || status=1
    return "$status"
}

presets=(default)
if [ "$with_qt6" -eq 1 ]; then
    presets+=(qt6)
fi
for preset in "${presets[@]}"; do
    configure_and_build "$preset" -DBREADCRUMB_WERROR="${BREADCRUMB_WERROR:-OFF}"
done

# Each pass has an X server of its own, so the presets run side by side: Qt 5's as they go,
# Qt 6's into a log that follows them.
status=0
if [ "${#presets[@]}" -eq 2 ]; then
    qt6_log=$(mktemp)
    trap 'rm -f "$qt6_log"' EXIT
    run_both_passes qt6 > "$qt6_log" 2>&1 &
    qt6_run=$!
    run_both_passes default || status=1
    wait "$qt6_run" || status=1
    cat "$qt6_log"
else
    run_both_passes default || status=1
fi
exit "$status"
