#!/usr/bin/env bash
# Builds everything with the default preset and runs the whole test suite under CTest.
# BREADCRUMB_WERROR=ON makes compiler warnings errors (CI sets it).
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_packages
configure_and_build default -DBREADCRUMB_WERROR="${BREADCRUMB_WERROR:-OFF}"
run_tests default
