#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test, when any is missing:
# besides the libraries, help2man writes the man page, file lets CPack find the .deb's library
# dependencies, desktop-file-utils and appstream validate the desktop entry and metainfo, and
# python3 reads the progress page's CSV export back in its test.
# Uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
    libsqlite3-dev nettle-dev libvorbis-dev libpugixml-dev libutf8proc-dev libunibreak-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-sil-andika
    help2man file desktop-file-utils appstream python3
)
# --window adds what plays the game in a virtual window (tools/measure_idle.sh, screenshots),
# with a window manager to minimise it and make it fullscreen; --peers adds to it the fraction
# programs the start-up is compared with and the X headers of the watcher that times them
# (tools/measure_startup.sh).
if [ "${1:-}" = "--window" ] || [ "${1:-}" = "--peers" ]; then
    packages+=(xvfb xdotool imagemagick x11-utils openbox)
fi
if [ "${1:-}" = "--peers" ]; then
    packages+=(libx11-dev libxdamage-dev libxext-dev kbruch tuxmath gcompris-qt qml-module-qtcharts)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
