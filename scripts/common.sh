# Shared by the quick-start scripts: the Debian packages the build needs, and the build itself.
# Source it; it defines ensure_packages and configure_and_build.

BREADCRUMB_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BREADCRUMB_BUILD=${BREADCRUMB_BUILD:-$BREADCRUMB_ROOT/build}

BREADCRUMB_PACKAGES=(cmake ninja-build g++ qtbase5-dev qtbase5-dev-tools liblog4cplus-dev
                     libqt5svg5-dev qttools5-dev-tools fonts-dejavu-core)

# Installs the missing packages when run as root; otherwise says what to install and fails.
ensure_packages()
{
    local missing=()
    local package
    for package in "${BREADCRUMB_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]}"
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" \
            > /dev/null
        return
    fi
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
}

# Configures and builds the whole tree in $BREADCRUMB_BUILD. Extra arguments go to CMake.
configure_and_build()
{
    cmake -S "$BREADCRUMB_ROOT" -B "$BREADCRUMB_BUILD" -G Ninja "$@" > /dev/null \
        && cmake --build "$BREADCRUMB_BUILD"
}
