#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs the widget suites (the QtTest programs of tests/bar, tests/plugin and tests/robustness)
# under valgrind's memcheck, on the default preset's build in build/. Qt's own code carries no
# sanitizer checks, so a freed menu or widget that Qt goes on using is seen by memcheck alone.
# Fails on any memcheck error and prints the memcheck log of every suite that had one.
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_packages
configure_and_build default -DBREADCRUMB_WERROR="${BREADCRUMB_WERROR:-OFF}"

build=$(build_dir default)
logs="$build/Testing/Temporary"
rm -f "$logs"/MemoryChecker.*.log

# Memory errors only: Qt keeps blocks until exit that a leak check would count.
status=0
ctest --test-dir "$build" -T memcheck -L '^(bar|plugin|robustness)$' -R '^tst_' \
    -j "$(nproc)" --output-on-failure \
    --overwrite MemoryCheckCommand="$(command -v valgrind)" \
    --overwrite "MemoryCheckCommandOptions=--error-exitcode=1 --leak-check=no --num-callers=40" \
    --overwrite MemoryCheckSuppressionFile="$BREADCRUMB_ROOT/tests/valgrind.supp" \
    || status=$?

if [ "$status" -ne 0 ]; then
    for log in "$logs"/MemoryChecker.*.log; do
        [ -e "$log" ] || continue
        if grep -q 'ERROR SUMMARY: [1-9]' "$log"; then
            echo "=== $log" >&2
            cat "$log" >&2
        fi
    done
fi
exit "$status"
