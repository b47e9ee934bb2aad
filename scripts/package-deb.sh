#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Makes the Debian packages of the plug-in, one per Qt: breadcrumbnav-qt5 with the release preset
# and, where Qt 6 is installed (as root the script installs it), breadcrumbnav-qt6 with the
# release-qt6 preset. The two install side by side: the Qt 6 build gets a module directory of
# its own, bin/<platform>-qt6, which holds its breadcrumb-check as well.
#   scripts/package-deb.sh [--prefix DIR] [--output DIR]
# --prefix  the packages' install prefix, the host's root (default /opt/breadcrumbnav)
# --output  where the .deb files go (default packages/)
set -euo pipefail
source "$(dirname "$0")/common.sh"

prefix=/opt/breadcrumbnav
output="$BREADCRUMB_ROOT/packages"
while [ $# -gt 0 ]; do
    case "$1" in
        --prefix) prefix=$2; shift 2 ;;
        --output) output=$2; shift 2 ;;
        *) echo "usage: $0 [--prefix DIR] [--output DIR]" >&2; exit 2 ;;
    esac
done
case "$prefix" in
    /*) ;;
    *) echo "--prefix must be an absolute path, not $prefix" >&2; exit 2 ;;
esac
mkdir -p "$output"
output=$(cd "$output" && pwd)

with_qt6=0
if ensure_qt6_packages; then
    with_qt6=1
fi
ensure_packages dpkg-dev

# package PRESET [CMAKE ARGUMENTS...]: builds the preset and makes its .deb in the output folder.
package()
{
    local preset=$1
    shift
    configure_and_build "$preset" "$@"
    cpack -G DEB --config "$(build_dir "$preset")/CPackConfig.cmake" -B "$output" \
        -D CPACK_PACKAGING_INSTALL_PREFIX="$prefix" | grep 'package: '
}

package release
if [ "$with_qt6" -eq 1 ]; then
    platform="$(uname -s | tr '[:upper:]' '[:lower:]')-$(uname -m)"
    package release-qt6 -DBREADCRUMB_MODULE_SUBDIR="bin/$platform-qt6" \
        -DBREADCRUMB_CHECKER_IN_MODULE_DIR=ON
else
    echo "== Qt 6: no package (not installed)"
fi
rm -rf "$output/_CPack_Packages"
