#!/usr/bin/env bash
# make web: the browser build into build-web/ (index.html, tilenest.js, .wasm, .data).
set -eu
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
# Emscripten's JavaScript tools use the parser Debian keeps for its own Node.js.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
TN_WITH_WEB=1 bash tools/install-deps.sh
prefix=$(JOBS=$jobs bash web/build-libs.sh | tail -n 1)

# The tile pictures drawn from emoji, as PNG files, by a small desktop tool.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs" --target emojipng appicon >/dev/null

out=build-web
data=$out/data
rm -rf "$data"
mkdir -p "$data/assets" "$data/usr/share/fonts/truetype/comfortaa"
cp -r assets/. "$data/assets/"
find "$data/assets" -name '*.emoji' -delete
./build/emojipng assets "$data/assets" >/dev/null
cp /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf "$data/usr/share/fonts/truetype/comfortaa/"

emcmake cmake -S web -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTN_WEB_PREFIX="$prefix" \
  -DTN_WEB_DATA="$(pwd)/$data" >/dev/null
cmake --build "$out/cmake" -j "$jobs"
cp "$out/cmake/tilenest.js" "$out/cmake/tilenest.wasm" "$out/cmake/tilenest.data" web/index.html "$out/"
cp data/icons/hicolor/128x128/apps/tilenest.png "$out/icon.png"
echo "web: $out/index.html ($(du -ch "$out"/tilenest.* | tail -n 1 | cut -f1) in all); serve it with: make serve-web"
