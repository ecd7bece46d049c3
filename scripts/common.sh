# Shared by the scripts of this folder, which source it. Leaves the shell at the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Every Debian package that the project uses, by what it is needed for.
declare -A packages=(
    [build]="g++ cmake make ninja-build pkg-config fonts-liberation libfontconfig-dev
             libfreetype-dev libpixman-1-dev libxcb1-dev libxcb-ewmh-dev libxcb-icccm4-dev
             libxcb-randr0-dev libxcb-xkb-dev libxkbcommon-x11-dev"
    [probe]="xdotool"
    [display]="xvfb openbox xdotool"
    [screenshot]="x11-apps netpbm"
    [test]="libgtest-dev libgmock-dev xfwm4 icewm dbus-daemon x11-xserver-utils fonts-dejavu-core"
    [bench]="libbenchmark-dev libcairo2-dev"
    [clang]="clang-19"
    [lint]="clang-format clang-tidy"
    [fuzz]="clang libclang-rt-dev"
)

is_installed() {
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# need GROUP...: installs those packages of the groups that are missing.
need() {
    local group package wanted=() missing=() as_root=()
    for group; do
        for package in ${packages[$group]}; do wanted+=("$package"); done
    done
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you." \
            "You need your system's equivalents of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET: prepares build/PRESET. Warnings are errors when CI is set.
configure() {
    local werror=OFF
    [[ -z ${CI:-} ]] || werror=ON
    cmake --preset "$1" -DTESSEL_WERROR=$werror --log-level=WARNING >/dev/null
}
