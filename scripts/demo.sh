#!/usr/bin/env bash
# Builds everything and shows what a host sees of the plug-in: its metadata.
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_packages
configure_and_build
plugin=$(find "$BREADCRUMB_BUILD/bin" -name libbreadcrumbnav.so | head -n 1)
/usr/lib/qt5/bin/qtplugininfo --full-json "$plugin"
