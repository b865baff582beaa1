#!/usr/bin/env bash
# Installs whatever the build needs and this Debian 12 machine lacks.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    clang-19 lld-19 clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 cmake ninja-build ccache pkg-config python3
    libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev libbullet-dev
    libfreetype-dev libharfbuzz-dev libicu-dev libfontconfig-dev fonts-noto-core fonts-noto-cjk
    libopenal-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev libimgui-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
# Node.js builds from elsewhere bring their own npm, and conflict with Debian's.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[[ -f node_modules/@iconify-json/game-icons/icons.json ]] || npm install --no-package-lock --no-audit --no-fund
