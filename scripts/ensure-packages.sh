#!/usr/bin/env bash
# Installs the Debian packages Korvane builds and runs with, only those that are missing.
# Sourced by the run and test scripts; uses sudo when not run as root.
set -euo pipefail

korvane_packages=(
    qt6-base-dev libqt6opengl6-dev qt6-charts-dev libxkbcommon-dev libfontconfig-dev
    cmake ninja-build g++ ccache lld fonts-comic-neue fonts-liberation xvfb xauth
)

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
