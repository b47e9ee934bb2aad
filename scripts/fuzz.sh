#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Builds the three libFuzzer targets with the fuzz preset (clang, in build-fuzz/) and runs each one
# for a bounded time from a scratch copy of its committed seeds. Any finding fails: a crash, a
# sanitizer report, a broken invariant, a leak or an input that runs too long.
# FUZZ_SECONDS sets the time per target (60 by default). The targets run side by side, as many at
# a time as there are cores, so that each has a core to itself for its time; their reports follow
# in order.
set -euo pipefail
source "$(dirname "$0")/common.sh"

seconds=${FUZZ_SECONDS:-60}

ensure_packages clang libclang-rt-14-dev
cd "$BREADCRUMB_ROOT"
mapfile -t initial < <(initial_cache_arguments)
cmake "${initial[@]}" --preset fuzz -DBREADCRUMB_WERROR="${BREADCRUMB_WERROR:-OFF}" > /dev/null
cmake --build --preset fuzz --target fuzz_navinfo_readers fuzz_breadcrumb_bar fuzz_style_sheet_urls

# In memory-backed storage where there is one: each input rewrites the installation tree's files.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch=$(mktemp -d -p /dev/shm)
else
    scratch=$(mktemp -d)
fi
trap 'rm -rf "$scratch"' EXIT
# The targets make their installation trees here too, so that a crash leaves none behind.
export TMPDIR="$scratch"

# run_target TARGET SEED_FOLDER...: fuzzes TARGET from the seeds; the fuzzer writes what it finds
# into the scratch copy only.
run_target()
{
    local target=$1
    shift
    local work="$scratch/$target"
    mkdir -p "$work/corpus" "$work/artifacts"
    cp "$@" "$work/corpus/"
    echo "Fuzzing $target for $seconds s"
    local status=0
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=30 \
        -dict=fuzz/navinfo.dict -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
        "$work/corpus" > "$work/log" 2>&1 || status=$?
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units)' "$work/log" || true
    if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/artifacts")" ]; then
        tail -n 80 "$work/log"
        echo "$target found a fault (exit status $status). Its input, in base64, replays with" >&2
        echo "  base64 -d > finding && build-fuzz/fuzz/$target finding" >&2
        local finding
        for finding in "$work/artifacts"/*; do
            [ -e "$finding" ] && { echo "${finding##*/}:"; base64 "$finding"; } >&2
        done
        return 1
    fi
}

# start_target TARGET SEED_FOLDER...: runs run_target in the background, once fewer targets than
# there are cores run; its report and exit status go into the scratch folder.
running=()
start_target()
{
    while [ "$(jobs -pr | wc -l)" -ge "$(nproc)" ]; do
        wait -n || true
    done
    local target=$1
    (
        status=0
        run_target "$@" > "$scratch/$target.report" 2>&1 || status=$?
        echo "$status" > "$scratch/$target.status"
    ) &
    running+=("$target")
}

start_target fuzz_navinfo_readers fuzz/corpus/*
start_target fuzz_breadcrumb_bar fuzz/corpus-bar/* fuzz/corpus/*
start_target fuzz_style_sheet_urls fuzz/corpus-qss/*
wait

failed=0
for target in "${running[@]}"; do
    cat "$scratch/$target.report"
    [ "$(cat "$scratch/$target.status")" -eq 0 ] || failed=1
done
exit "$failed"
