#!/usr/bin/env bash
# Builds everything and runs the demo host on the sample installation of the build tree.
# Without a display (neither DISPLAY nor WAYLAND_DISPLAY is set) the demo renders its window
# to a PNG on Qt's offscreen platform instead and says where the picture is.
# Arguments go to the demo, e.g.: scripts/demo.sh --graph treatment/membranes.svg
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_packages
configure_and_build default
build=$(build_dir default)

demo=$(demo_program "$build")
if [ -z "$demo" ]; then
    echo "breadcrumb-demo was not built in $build" >&2
    exit 1
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$demo" "$@"
fi

screenshot=${BREADCRUMB_SCREENSHOT:-$build/breadcrumb-demo.png}
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): rendering the demo off screen."
QT_QPA_PLATFORM=offscreen "$demo" --screenshot "$screenshot" "$@"
