#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Renders the README's screenshots with the demo host on Qt's offscreen platform:
#   docs/breadcrumb-demo.png    the sample installation where scripts/demo.sh starts: its
#                               four-level graph, the menu of level 2 open
#   docs/breadcrumb-narrow.png  a 360 px window on the long names of docs/long-names/, with the
#                               sample installation's pictures and style sheet
#   docs/breadcrumb-scale-2.png the first of them at QT_SCALE_FACTOR=2, as a high-DPI screen
#                               shows it: twice as many pixels each way. It is taken on the xcb
#                               platform under Xvfb, whose screen is large enough for the window
#                               at that scale (the offscreen platform's holds 400x300 logical
#                               pixels then, and Qt keeps a menu on its screen).
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_packages "${BREADCRUMB_DISPLAY_PACKAGES[@]}"
configure_and_build default
demo=$(demo_program "$(build_dir default)")
if [ -z "$demo" ]; then
    echo "breadcrumb-demo was not built in $(build_dir default)" >&2
    exit 1
fi
export QT_QPA_PLATFORM=offscreen
docs="$BREADCRUMB_ROOT/docs"

OVK_MODULE_DIR='' "$demo" "${BREADCRUMB_DEMO_START[@]}" --screenshot "$docs/breadcrumb-demo.png"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 OVK_MODULE_DIR='' \
    python3 "$BREADCRUMB_ROOT/scripts/run-on-xvfb.py" --screen 2560x1600x24 \
    "$demo" "${BREADCRUMB_DEMO_START[@]}" --screenshot "$docs/breadcrumb-scale-2.png"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/bin/module" "$tree/data/model"
cp "$docs"/long-names/*.json "$tree/data/model/"
cp -r "$BREADCRUMB_ROOT/demo/sample/data/pic" "$tree/data/"
cp -r "$BREADCRUMB_ROOT/demo/sample/resource" "$tree/"
OVK_MODULE_DIR="$tree/bin/module" "$demo" --graph treatment/sand-filters.svg \
    --window-size 360x300 --screenshot "$docs/breadcrumb-narrow.png"
