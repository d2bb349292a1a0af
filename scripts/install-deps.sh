#!/usr/bin/env bash
# Installs everything camdesk needs to build, run and test, from Debian 12 packages.
# Safe to run again: when every package is present it returns at once.
set -euo pipefail

packages=(
    build-essential cmake pkg-config git
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
    qt5-image-formats-plugins
    libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev libopencv-videoio-dev
    libturbojpeg0-dev
    libphonon4qt5-dev phonon4qt5-backend-gstreamer libgstreamer-plugins-base1.0-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-x
    gstreamer1.0-tools
    libbenchmark-dev
    xvfb xauth x11-utils imagemagick libxtst-dev
    libqt5x11extras5-dev libxcb-shm0-dev
    fonts-ipafont-gothic fonts-nanum qttranslations5-l10n
    clang-format
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
