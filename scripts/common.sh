# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Shared by the quick-start scripts: the Debian packages the build needs, and the build itself
# through the presets of CMakePresets.json. Source it; it defines apt_get, ensure_packages,
# ensure_qt6_packages, configure, initial_cache_arguments, configure_and_build,
# configure_and_build_targets, run_tests, build_dir and demo_program, the package lists
# BREADCRUMB_PACKAGES, BREADCRUMB_PACKAGING_PACKAGES, BREADCRUMB_QT6_PACKAGES,
# BREADCRUMB_DISPLAY_PACKAGES and BREADCRUMB_ATSPI_PACKAGES, and BREADCRUMB_DEMO_START.

BREADCRUMB_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The demo's arguments for the README's picture, which scripts/screenshots.sh renders and where
# scripts/demo.sh starts without arguments: the sample installation's four-level graph, with the
# menu of level 2 open.
BREADCRUMB_DEMO_START=(--graph treatment/sand-filters.svg --open-menu 2)

# valgrind runs the re-entrant menu suite under memcheck in every run, and every widget suite in
# scripts/test-valgrind.sh; on Debian it needs glibc's debug symbols (libc6-dbg) to start at all.
BREADCRUMB_PACKAGES=(cmake ninja-build g++ qtbase5-dev qtbase5-dev-tools liblog4cplus-dev
                     libqt5svg5-dev qttools5-dev-tools fonts-dejavu-core pkg-config valgrind
                     libc6-dbg zlib1g-dev)

# The cases that check the hardened binaries and the Debian packages need these besides:
# dpkg-buildflags and dpkg-shlibdeps (dpkg-dev), hardening-check (devscripts) and lintian. Without
# them those cases are skipped, in CI they fail.
BREADCRUMB_PACKAGING_PACKAGES=(dpkg-dev devscripts lintian)

# The build with Qt 6 (the qt6 preset) needs these besides. qt6-tools-dev-tools holds Qt 6's
# qtplugininfo, which reads the Qt 6 plug-in in plugin_qtplugininfo_reads_metadata.
BREADCRUMB_QT6_PACKAGES=(qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
                         qt6-tools-dev-tools)

# The runs on a real X server (scripts/test-display.sh) need these besides: Xvfb, Python 3 for
# scripts/run-on-xvfb.py, which runs each pass on a server of its own, xauth for xvfb-run in
# the runs by hand, and xdotool, which drives the real pointer through XTest in tst_LevelPointer.
BREADCRUMB_DISPLAY_PACKAGES=(xvfb python3 xauth xdotool)

# The screen-reader test of those runs (tst_LevelAtSpi) needs these besides: dbus-daemon for a
# session bus of its own, at-spi2-core for the accessibility bus and its registry, and
# python3-pyatspi, the AT-SPI client that reads the bar. Without them that test is skipped.
BREADCRUMB_ATSPI_PACKAGES=(dbus-daemon at-spi2-core python3-pyatspi)

# missing_packages PACKAGE...: prints those of the packages that are not installed, one a line.
missing_packages()
{
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || echo "$package"
    done
}

# How long apt-get waits for the package lock that another program (an unattended upgrade,
# another build's install) holds, instead of failing at once.
BREADCRUMB_APT_LOCK_SECONDS=${BREADCRUMB_APT_LOCK_SECONDS:-600}

# apt_get ARGUMENT...: apt-get without questions that waits, up to BREADCRUMB_APT_LOCK_SECONDS,
# for a package lock that another program holds. apt's DPkg::Lock::Timeout waits for dpkg's lock;
# the lock of the package lists (apt-get update) it does not wait for, so a run that fails on a
# lock is tried again.
apt_get()
{
    local deadline=$((SECONDS + BREADCRUMB_APT_LOCK_SECONDS)) errors status said=0
    errors=$(mktemp)
    while true; do
        status=0
        DEBIAN_FRONTEND=noninteractive apt-get \
            -o DPkg::Lock::Timeout="$BREADCRUMB_APT_LOCK_SECONDS" "$@" 2> "$errors" || status=$?
        if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$errors" \
                || [ "$SECONDS" -ge "$deadline" ]; then
            break
        fi
        if [ "$said" -eq 0 ]; then
            echo "apt-get $1 waits for the package lock that another program holds" >&2
            said=1
        fi
        sleep 2
    done
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
}

# ensure_packages [PACKAGE...]: installs what the build and the given packages lack when run as
# root; otherwise says what to install and fails.
ensure_packages()
{
    local missing
    mapfile -t missing < <(missing_packages "${BREADCRUMB_PACKAGES[@]}" "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]}"
        apt_get update -qq && apt_get install -y -qq "${missing[@]}" > /dev/null
        return
    fi
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
}

# ensure_qt6_packages: whether the Qt 6 build can run. Run as root, it installs what the build
# and the Qt 6 build lack, and ends the script if that fails; otherwise it is false when a Qt 6
# package is missing, and says which.
ensure_qt6_packages()
{
    if [ "$(id -u)" -eq 0 ]; then
        ensure_packages "${BREADCRUMB_QT6_PACKAGES[@]}" || exit 1
        return 0
    fi
    local missing
    mapfile -t missing < <(missing_packages "${BREADCRUMB_QT6_PACKAGES[@]}")
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Qt 6 is not installed, so nothing is built with it. For the Qt 6 build as well:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
}

# configure PRESET [CMAKE ARGUMENTS...]: configures the tree with the configure preset PRESET (in
# the build folder it names) and prints the configure summary: the Qt and log4cplus it found and
# what it builds. Extra arguments go to CMake.
configure()
{
    local preset=$1 initial
    shift
    mapfile -t initial < <(initial_cache_arguments)
    (cd "$BREADCRUMB_ROOT" && cmake "${initial[@]}" --preset "$preset" "$@") \
        | sed -n '/^-- BreadcrumbNav /,/^-- $/p'
}

# initial_cache_arguments: the arguments, one a line, that make CMake load the cache entries of
# the script BREADCRUMB_INITIAL_CACHE names before it configures (CI's builds start from
# .ci/line-tables.cmake); none when it is not set.
initial_cache_arguments()
{
    if [ -n "${BREADCRUMB_INITIAL_CACHE:-}" ]; then
        printf '%s\n' -C "$BREADCRUMB_INITIAL_CACHE"
    fi
}

# configure_and_build PRESET [CMAKE ARGUMENTS...]: configures the tree as configure does and
# builds all of it.
configure_and_build()
{
    configure "$@" && (cd "$BREADCRUMB_ROOT" && cmake --build --preset "$1")
}

# configure_and_build_targets PRESET TARGET...: configures the tree as configure does and builds
# only the targets named (and what they need).
configure_and_build_targets()
{
    local preset=$1
    shift
    configure "$preset" && (cd "$BREADCRUMB_ROOT" && cmake --build --preset "$preset" --target "$@")
}

# run_tests PRESET: runs the test preset PRESET, every core busy.
run_tests()
{
    (cd "$BREADCRUMB_ROOT" && ctest --preset "$1" -j "$(nproc)")
}

# build_dir PRESET: the build folder of a configure preset, as CMakePresets.json names it.
build_dir()
{
    case "$1" in
        default) echo "$BREADCRUMB_ROOT/build" ;;
        sanitized) echo "$BREADCRUMB_ROOT/build-asan" ;;
        sanitized-qt6) echo "$BREADCRUMB_ROOT/build-asan-qt6" ;;
        benchmarks) echo "$BREADCRUMB_ROOT/build-bench" ;;
        *) echo "$BREADCRUMB_ROOT/build-$1" ;;
    esac
}

# demo_program BUILD_DIR: the breadcrumb-demo executable in the module directory of a build tree.
demo_program()
{
    find "$1" -mindepth 3 -maxdepth 3 -name breadcrumb-demo -type f -perm -u+x | head -n 1
}
