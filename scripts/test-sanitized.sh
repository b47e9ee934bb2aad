#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and runs
# the test suite there.
set -euo pipefail
BREADCRUMB_BUILD=${BREADCRUMB_BUILD:-$(cd "$(dirname "$0")/.." && pwd)/build-asan}
source "$(dirname "$0")/common.sh"

ensure_packages
configure_and_build -DCMAKE_BUILD_TYPE=Debug -DBREADCRUMB_SANITIZE=address,undefined \
    -DBREADCRUMB_WERROR="${BREADCRUMB_WERROR:-OFF}"
export LSAN_OPTIONS="suppressions=$BREADCRUMB_ROOT/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1"
cd "$BREADCRUMB_BUILD" && ctest --output-on-failure -j "$(nproc)"
