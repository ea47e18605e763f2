#!/usr/bin/env bash
# Installs the Debian packages tilenest needs to build, test, package and run; with
# --window also the virtual display `make bench-window` and tools/window-check.sh run
# the game on (with a window manager, for a title bar, and the tools that look at it).
# Quiet when everything is already there.
set -u
pkgs=(build-essential cmake ninja-build pkg-config
      libgtest-dev libgmock-dev libbenchmark-dev
      libsqlite3-dev nlohmann-json3-dev libpng-dev zlib1g-dev
      libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
      fonts-noto-color-emoji fonts-comfortaa libbox2d-dev
      desktop-file-utils appstream file dpkg-dev)
# The fuzz build (make fuzz) also needs clang with libFuzzer.
[ "${TN_WITH_CLANG:-}" = 1 ] && pkgs+=(clang)
# The browser build (make web) needs Emscripten, its test Chromium and Tcl (SQLite's build).
[ "${TN_WITH_WEB:-}" = 1 ] && pkgs+=(emscripten chromium tcl dpkg-dev)
[ "${1:-}" = "--window" ] && pkgs+=(xvfb icewm x11-utils xdotool imagemagick)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Cannot install packages: not root and no sudo. Install them by hand:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get install -y -q "${missing[@]}"; then
  "${sudo[@]}" apt-get update -q && "${sudo[@]}" apt-get install -y -q "${missing[@]}" && exit 0
  echo "Package installation failed. Install them by hand:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
