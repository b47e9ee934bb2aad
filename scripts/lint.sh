#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Runs clazy and clang-tidy over the product's sources (plugin/, navinfo/, breadcrumb/, hostlibs/,
# tools/, demo/; not the tests, benchmarks or fuzz targets) with the checks of
# scripts/lint-checks.conf, and fails on any finding. It reads the compile commands of the
# default preset's build (Qt 5, in build/), which it brings up to date first; after
# scripts/test.sh nothing is built again. The files go through both tools side by side, as many at
# a time as there are cores. As root it installs clazy and clang-tidy.
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_packages clazy clang-tidy

checks_file="$BREADCRUMB_ROOT/scripts/lint-checks.conf"
product_dirs='plugin|navinfo|breadcrumb|hostlibs|tools|demo'

# checks TOOL: the checks of TOOL in checks_file, comma-separated in the tool's own syntax. Fails
# on an entry that leaves a check out without a reason.
checks()
{
    local tool=$1 entry_tool check reason list=()
    while read -r entry_tool check reason; do
        [ "$entry_tool" = "$tool" ] || continue
        if [[ $check == -* ]]; then
            if [[ $check != *: ]] || [ -z "$reason" ]; then
                echo "$checks_file: $tool $check leaves a check out without a reason" >&2
                return 1
            fi
            check=${check%:}
            [ "$tool" = clazy ] && check="no-${check#-}"
        fi
        list+=("$check")
    done < <(grep -E '^[a-z]' "$checks_file")
    local IFS=,
    echo "${list[*]}"
}

clazy_checks=$(checks clazy)
tidy_checks=$(checks tidy)

cd "$BREADCRUMB_ROOT"
# Findings are silenced in checks_file alone, with their reasons, never in the sources.
if grep -rnE 'NOLINT|clazy:exclude|clazy:skip' --include='*.cpp' --include='*.h' \
        plugin navinfo breadcrumb hostlibs tools demo; then
    echo "Leave checks out in scripts/lint-checks.conf, with the reason, not in the sources." >&2
    exit 1
fi

build=$(build_dir default)
echo "== clazy and clang-tidy over the product's sources, with the compile commands of $build"
configure_and_build default -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DBREADCRUMB_WERROR="${BREADCRUMB_WERROR:-OFF}"

mapfile -t sources < <(sed -n 's/^ *"file": "\([^"]*\)".*/\1/p' "$build/compile_commands.json" \
                           | grep -E "^$BREADCRUMB_ROOT/($product_dirs)/" | sort -u)
if [ "${#sources[@]}" -eq 0 ]; then
    echo "No product sources in $build/compile_commands.json" >&2
    exit 1
fi

# lint_one TOOL SOURCE: one tool over one source file; prints the findings and fails on any. The
# headers of the product are checked as the sources include them.
lint_one()
{
    local tool=$1 source=$2 output status=0
    local headers="^$BREADCRUMB_ROOT/($product_dirs)/"
    # The compile commands are the compiler's; clang does not know some of its warning options.
    case "$tool" in
        clazy)
            output=$(clazy-standalone -p "$build" --checks="$clazy_checks" \
                         --header-filter="$headers" --ignore-dirs="$build" \
                         --extra-arg=-Wno-unknown-warning-option "$source" 2>&1) || status=$?
            ;;
        tidy)
            output=$(clang-tidy -p "$build" --quiet \
                         --config="{Checks: '-*,$tidy_checks', WarningsAsErrors: '*'}" \
                         --header-filter="$headers" \
                         --extra-arg=-Wno-unknown-warning-option "$source" 2>&1) || status=$?
            ;;
    esac
    # Either tool may print a finding and still exit with 0 (clazy does, outside -Werror builds).
    if [ "$status" -ne 0 ] || grep -qE ': (warning|error): ' <<< "$output"; then
        echo "== $tool: ${source#"$BREADCRUMB_ROOT"/}"
        grep -vE '^[0-9]+ (warnings?|errors?)( and [0-9]+ (warnings?|errors?))? generated\.$' \
            <<< "$output" || true
        return 1
    fi
}
export -f lint_one
export BREADCRUMB_ROOT build product_dirs clazy_checks tidy_checks

start=$SECONDS
status=0
for source in "${sources[@]}"; do
    printf '%s\0%s\0' tidy "$source" clazy "$source"
done | xargs -0 -n 2 -P "$(nproc)" bash -c 'lint_one "$@"' lint_one || status=1
if [ "$status" -eq 0 ]; then
    echo "No findings in ${#sources[@]} files ($((SECONDS - start)) s)"
else
    echo "Findings above; the checks and the reasons for those left out are in" \
         "scripts/lint-checks.conf" >&2
fi
exit "$status"
