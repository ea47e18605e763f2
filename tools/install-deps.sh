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
# The browser build (make web) needs Emscripten, Tcl and dpkg-dev (the libraries' build
# from source packages); its test (make test-web) Chromium and Node.js (any from 18 on).
[ "${TN_WITH_WEB:-}" = 1 ] && pkgs+=(emscripten chromium tcl dpkg-dev nodejs)
[ "${1:-}" = "--window" ] && pkgs+=(xvfb icewm x11-utils xdotool imagemagick)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The browser test needs a Node.js of 18 or later (Debian 12's own is 18).
node_ok() {
  [ "${TN_WITH_WEB:-}" = 1 ] || return 0
  local major
  major=$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null) || major=0
  [ "${major:-0}" -ge 18 ] && return 0
  echo "The browser test needs Node.js 18 or later; found: $(node --version 2>&1 || echo none)" >&2
  return 1
}
if [ ${#missing[@]} -eq 0 ]; then
  node_ok
  exit
fi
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
  if ! { "${sudo[@]}" apt-get update -q && "${sudo[@]}" apt-get install -y -q "${missing[@]}"; }; then
    echo "Package installation failed. Install them by hand:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi
node_ok
