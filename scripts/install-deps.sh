#!/usr/bin/env bash
# Installs the Debian packages Orvik needs to build, run and test, skipping those
# already present. Runs apt-get as root, or through sudo for another user.
#   scripts/install-deps.sh           build and run
#   scripts/install-deps.sh --test    also what the tests need (Xvfb, window manager, clang for fuzzing,
#                                     pynmea2 for the outside check of the NMEA sentences)
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libqt6svg6 qt6-svg-dev libxkbcommon-dev
          nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-dejavu-extra)
if [[ "${1:-}" == "--test" ]]; then
    packages+=(xvfb xauth xdotool x11-utils openbox imagemagick clang libclang-rt-14-dev dpkg-dev file
              desktop-file-utils appstream clang-format python3-nmea2 locales poppler-utils
              shared-mime-info)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
