# Sourced by play.sh and test.sh: the Debian 12 packages that they need, and a way to get the missing ones.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config python3 librsvg2-bin fonts-quicksand
    libsdl2-dev libegl-dev libgles-dev libegl-mesa0 libglx-mesa0 libgl1-mesa-dri
    libopenal-dev libmpg123-dev libpng-dev libfreetype-dev nlohmann-json3-dev libpugixml-dev
)
TEST_PACKAGES=(libgtest-dev libgmock-dev default-jdk-headless xvfb xauth xdotool clang-format ccache mold sox python3-numpy)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Make sure you have the like of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
