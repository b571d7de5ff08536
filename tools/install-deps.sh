#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need. The names are those of
# Debian 12 (bookworm): clang-format-14 and libclang-rt-14-dev are its LLVM release, and the
# repository's format is that of clang-format 14.
set -euo pipefail
packages=(
    # Building
    g++ cmake ninja-build pkg-config git clang-format-14
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libsqlite3-dev libzip-dev zlib1g-dev libssl-dev libtinyxml2-dev nlohmann-json3-dev libspng-dev
    libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
    # Drawing the images and icons, synthesising the sounds, the system font
    librsvg2-bin sox libsox-fmt-mp3 bc fonts-dejavu-core
    # The desktop's link opener, which the more-games button starts
    xdg-utils
    # Packaging, and checking what an installation puts on the desktop
    dpkg-dev desktop-file-utils appstream man-db
    # The fuzz targets
    clang libclang-rt-14-dev
    # The static checks of .clang-tidy
    clang-tidy-14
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
