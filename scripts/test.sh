#!/usr/bin/env bash
# Builds everything and runs the whole test suite under CTest.
# BREADCRUMB_WERROR=ON makes compiler warnings errors (CI sets it).
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_packages
configure_and_build -DBREADCRUMB_WERROR="${BREADCRUMB_WERROR:-OFF}" -DBREADCRUMB_BUILD_TESTS=ON
cd "$BREADCRUMB_BUILD" && ctest --output-on-failure -j "$(nproc)"
