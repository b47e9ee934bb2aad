#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Builds everything with the default preset (Qt 5) and runs the whole test suite under CTest;
# then the same with the qt6 preset (Qt 6, in build-qt6/) where Qt 6 is installed, or is
# installed by the script when it runs as root.
# BREADCRUMB_WERROR=ON makes compiler warnings errors (CI sets it).
set -euo pipefail
source "$(dirname "$0")/common.sh"

with_qt6=0
if ensure_qt6_packages; then
    with_qt6=1
fi
# As root also what the packaging cases need; elsewhere those cases skip and say what is missing.
if [ "$(id -u)" -eq 0 ]; then
    ensure_packages "${BREADCRUMB_PACKAGING_PACKAGES[@]}"
else
    ensure_packages
fi

echo "== Qt 5: building and testing with the default preset in $(build_dir default)"
configure_and_build default -DBREADCRUMB_WERROR="${BREADCRUMB_WERROR:-OFF}"
run_tests default
if [ "$with_qt6" -eq 1 ]; then
    echo "== Qt 6: building and testing with the qt6 preset in $(build_dir qt6)"
    configure_and_build qt6 -DBREADCRUMB_WERROR="${BREADCRUMB_WERROR:-OFF}"
    run_tests qt6
else
    echo "== Qt 6: not built (not installed)"
fi
