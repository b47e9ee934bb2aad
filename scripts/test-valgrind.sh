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
labels='^(bar|plugin|robustness)$'
configure default -DBREADCRUMB_WERROR="${BREADCRUMB_WERROR:-OFF}"
build=$(build_dir default)

# Only the suites that run here are built (and what they need): a QtTest program and its CTest
# name are the same.
mapfile -t suites < <(ctest --test-dir "$build" -N -L "$labels" -R '^tst_' \
                          | sed -n 's/^ *Test *#[0-9]*: \(tst_[A-Za-z0-9]*\)$/\1/p')
if [ "${#suites[@]}" -eq 0 ]; then
    echo "No widget suites found in $build" >&2
    exit 1
fi
(cd "$BREADCRUMB_ROOT" && cmake --build --preset default --target "${suites[@]}")

logs="$build/Testing/Temporary"
rm -f "$logs"/MemoryChecker.*.log

# Memory errors only: Qt keeps blocks until exit that a leak check would count.
status=0
ctest --test-dir "$build" -T memcheck -L "$labels" -R '^tst_' \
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
