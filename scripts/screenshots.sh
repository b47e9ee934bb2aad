#!/usr/bin/env bash
# Renders the README's screenshots with the demo host on Qt's offscreen platform:
#   docs/breadcrumb-demo.png    the sample installation, the menu of level 2 open
#   docs/breadcrumb-narrow.png  a 360 px window on the long names of docs/long-names/, with the
#                               sample installation's pictures and style sheet
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_packages
configure_and_build default
demo=$(demo_program "$(build_dir default)")
if [ -z "$demo" ]; then
    echo "breadcrumb-demo was not built in $(build_dir default)" >&2
    exit 1
fi
export QT_QPA_PLATFORM=offscreen
docs="$BREADCRUMB_ROOT/docs"

OVK_MODULE_DIR='' "$demo" --graph treatment/sand-filters.svg --open-menu 2 \
    --screenshot "$docs/breadcrumb-demo.png"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/bin/module" "$tree/data/model"
cp "$docs"/long-names/*.json "$tree/data/model/"
cp -r "$BREADCRUMB_ROOT/demo/sample/data/pic" "$tree/data/"
cp -r "$BREADCRUMB_ROOT/demo/sample/resource" "$tree/"
OVK_MODULE_DIR="$tree/bin/module" "$demo" --graph treatment/sand-filters.svg \
    --window-size 360x300 --screenshot "$docs/breadcrumb-narrow.png"
