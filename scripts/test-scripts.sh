#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Checks the scripts themselves, in a few seconds: that a display pass of scripts/run-on-xvfb.py
# runs while another X server holds the display it would have picked first, twice in a row, and
# leaves nothing running, also after a crash and a CTest timeout; that a server which cannot start is
# reported with its own words; and, as root, that apt_get of scripts/common.sh waits for package
# locks that another program holds. The display passes run tst_LevelAtSpi of the default build
# (built here if need be), which starts a session bus, the accessibility bus and its registry.
set -euo pipefail
source "$(dirname "$0")/common.sh"

if [ "$(id -u)" -eq 0 ]; then
    ensure_packages "${BREADCRUMB_DISPLAY_PACKAGES[@]}" "${BREADCRUMB_ATSPI_PACKAGES[@]}"
else
    ensure_packages "${BREADCRUMB_DISPLAY_PACKAGES[@]}"
fi
configure_and_build_targets default tst_LevelAtSpi > /dev/null

cd "$BREADCRUMB_ROOT"
scratch=$(mktemp -d)
blocker=
cleanup()
{
    [ -n "$blocker" ] && kill "$blocker" 2> /dev/null && wait "$blocker" 2> /dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# Set in everything a pass runs, so that what is left of it can be found from outside.
mark="BREADCRUMB_SCRIPT_CHECK=$$"
passed=0
failed=0

# check NAME COMMAND...: runs one check and counts it.
check()
{
    local name=$1
    shift
    echo "== $name"
    if "$@"; then
        echo "PASS: $name"
        passed=$((passed + 1))
    else
        echo "FAIL: $name"
        failed=$((failed + 1))
    fi
}

# marked_processes: the processes, other than zombies, that carry the mark of this check.
marked_processes()
{
    local environ pid
    for environ in $(grep -lzxF "$mark" /proc/[0-9]*/environ 2> /dev/null); do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        echo "$pid ($(cat "/proc/$pid/comm" 2> /dev/null))"
    done
}

# nothing_left: whether no process of the passes is left.
nothing_left()
{
    local left
    left=$(marked_processes)
    [ -z "$left" ] && return 0
    echo "left running:" $left >&2
    return 1
}

# hold_first_display: starts an X server of this check's own on the display that a pass would
# pick first (the lowest free one, as -displayfd picks); its number goes into held.
held=
hold_first_display()
{
    Xvfb -displayfd 3 -nolisten tcp 3> "$scratch/held" > "$scratch/held.log" 2>&1 &
    blocker=$!
    local waited=0
    until grep -q '^[0-9][0-9]*$' "$scratch/held" 2> /dev/null; do
        kill -0 "$blocker" 2> /dev/null && [ "$waited" -lt 300 ] || return 1
        sleep 0.1
        waited=$((waited + 1))
    done
    held=$(cat "$scratch/held")
}

# pass_on_held_display: one display pass while another server holds the first free display: it
# runs the screen-reader test on a server of its own, which is gone afterwards, like a process
# that the pass started in a session of its own and everything else of the pass.
pass_on_held_display()
{
    local held=$1 status=0
    rm -f "$scratch/display" "$scratch/sleeper"
    env "$mark" BREADCRUMB_TEST_PLATFORM=xcb python3 scripts/run-on-xvfb.py bash -c '
        echo "$DISPLAY" > "$1/display"
        setsid sleep 600 < /dev/null > /dev/null 2>&1 &
        echo $! > "$1/sleeper"
        ctest --preset default -R "^tst_LevelAtSpi\$" --output-on-failure' check "$scratch" \
        || status=$?
    [ "$status" -eq 0 ] || { echo "the pass failed with exit status $status" >&2; return 1; }
    [ "$(cat "$scratch/display")" != ":$held" ] || { echo "the pass used :$held" >&2; return 1; }
    # The server it ran on was its own: its socket is gone with it.
    [ ! -e "/tmp/.X11-unix/X$(cut -c2- "$scratch/display")" ] \
        || { echo "the pass ran on a server that outlives it" >&2; return 1; }
    kill -0 "$(cat "$scratch/sleeper")" 2> /dev/null && { echo "the sleeper is left" >&2; return 1; }
    kill -0 "$blocker" 2> /dev/null || { echo "the other X server is gone" >&2; return 1; }
    nothing_left
}

# passes_beside_another_server: two passes in a row while another server holds :N.
passes_beside_another_server()
{
    hold_first_display || { echo "no X server of the check's own" >&2; return 1; }
    echo "another X server holds :$held"
    pass_on_held_display "$held" && pass_on_held_display "$held"
}

# pass_after_failed_tests: a test that crashes leaves the bus it started running, with no parent;
# one that CTest ends at its timeout, CTest stops together with what it started. (Their buses
# write nowhere, as those of the suite do: one that kept CTest's output open would hold CTest.) The pass fails
# and leaves nothing running.
pass_after_failed_tests()
{
    mkdir -p "$scratch/failing"
    local daemon='sleep 600'
    command -v dbus-daemon > /dev/null \
        && daemon="dbus-daemon --session --nofork --address=unix:dir=$scratch/failing"
    cat > "$scratch/failing/CTestTestfile.cmake" << EOF
add_test(crashes sh -c "$daemon < /dev/null > /dev/null 2>&1 & kill -SEGV \\\$\\\$")
add_test(hangs sh -c "setsid $daemon < /dev/null > /dev/null 2>&1 & sleep 600")
set_tests_properties(hangs PROPERTIES TIMEOUT 2)
set_tests_properties(crashes PROPERTIES TIMEOUT 30)
EOF
    local status=0
    env "$mark" python3 scripts/run-on-xvfb.py ctest --test-dir "$scratch/failing" \
        > "$scratch/failing.log" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        echo "the pass with failed tests succeeded" >&2
    elif ! grep -q "stopping what the pass left running: .*(${daemon%% *})" "$scratch/failing.log"
    then
        echo "the crashed test left nothing behind to stop" >&2
    else
        nothing_left && return 0
    fi
    cat "$scratch/failing.log"
    return 1
}

# server_that_cannot_start: a server that cannot start is tried again, and its own log lines say
# why it did not.
server_that_cannot_start()
{
    local status=0
    env "$mark" python3 scripts/run-on-xvfb.py --screen 0x0x0 --attempts 2 true \
        > "$scratch/no-server.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ] && grep -q "attempt 2 of 2" "$scratch/no-server.log" \
            && grep -q "^    .*[Ss]creen" "$scratch/no-server.log"; then
        nothing_left
        return
    fi
    cat "$scratch/no-server.log"
    return 1
}

# hold_locks SECONDS LOCK...: holds the fcntl locks that apt and dpkg take, in the background
# (the holder's process id goes into locker), and returns once they are held.
locker=
hold_locks()
{
    local seconds=$1
    shift
    python3 -c '
import fcntl, os, sys, time
files = [os.open(path, os.O_RDWR | os.O_CREAT, 0o640) for path in sys.argv[2:]]
for file in files:
    fcntl.lockf(file, fcntl.LOCK_EX)
print("held", flush=True)
time.sleep(float(sys.argv[1]))' "$seconds" "$@" > "$scratch/locks" &
    locker=$!
    until grep -q held "$scratch/locks" 2> /dev/null; do sleep 0.1; done
}

# apt_waits_for_locks: apt_get waits for dpkg's lock (an install of what is installed changes
# nothing) and for the lock of the package lists (an update into lists of its own, from no
# sources) while another program holds them.
apt_waits_for_locks()
{
    local lists="$scratch/apt/lists" start
    mkdir -p "$lists/partial" "$scratch/apt/sources.list.d"
    : > "$scratch/apt/sources.list"
    hold_locks 3 /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock "$lists/lock"
    start=$SECONDS
    apt_get install -y -qq --no-upgrade dpkg > /dev/null || return 1
    apt_get update -qq -o Dir::State::Lists="$lists" \
        -o Dir::Etc::SourceList="$scratch/apt/sources.list" \
        -o Dir::Etc::SourceParts="$scratch/apt/sources.list.d" || return 1
    wait "$locker"
    [ $((SECONDS - start)) -ge 2 ] || { echo "the locks were not held" >&2; return 1; }
}

check "display passes beside another X server, twice" passes_beside_another_server
check "display pass after a crash and a CTest timeout" pass_after_failed_tests
check "X server that cannot start" server_that_cannot_start
if [ "$(id -u)" -eq 0 ]; then
    check "package installs wait for the package locks" apt_waits_for_locks
else
    echo "== package locks: not checked (needs root)"
fi
echo "scripts: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
