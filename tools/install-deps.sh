#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
set -euo pipefail
packages=(
    g++ cmake ninja-build pkg-config git clang-format-14
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libsqlite3-dev libzip-dev libssl-dev libtinyxml2-dev nlohmann-json3-dev libspng-dev
    libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
    librsvg2-bin sox libsox-fmt-mp3 bc fonts-dejavu-core
    xvfb xauth xdg-utils
    clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
