# Shared by scripts/play and scripts/test: install what is missing, configure and build.
# Sourced with $root set to the project's top folder.

packages="cmake ninja-build g++ pkg-config libsdl2-dev libstb-dev libjpeg62-turbo-dev libpng-dev libgif-dev
libmpg123-dev libmp3lame-dev libfreetype-dev libcairo2-dev googletest libgtest-dev libbenchmark-dev fonts-dejavu-core
fonts-ipafont-gothic xvfb xauth xfonts-base xdotool imagemagick"

ensure_packages() {
    local missing=""
    for package in $packages; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "These Debian packages are missing. Install them as root, then run this again:" >&2
        echo "  apt-get install -y$missing" >&2
        exit 1
    fi
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q || true
    apt-get install -y -q $missing
}

# configure_build DIR TARGETS [CMAKE OPTIONS…]: configures DIR once, then builds what is out of
# date among TARGETS (a space-separated list; "all" for everything).
configure_build() {
    local dir="$1" targets="$2"
    shift 2
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$root" -B "$dir" -G Ninja "$@"
    fi
    # shellcheck disable=SC2086
    cmake --build "$dir" --target $targets
}

jobs() {
    local cores
    cores=$(nproc 2>/dev/null || echo 2)
    echo "$cores"
}
