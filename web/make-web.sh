#!/usr/bin/env bash
# make web: the browser build into build-web/ (index.html, tilenest.js, .wasm, .data).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
# Emscripten's JavaScript tools use the parser Debian keeps for its own Node.js.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
TN_WITH_WEB=1 bash tools/install-deps.sh
prefix=$(JOBS=$jobs bash web/build-libs.sh)
[ -f "$prefix/.done" ] || { echo "web: the libraries were not built" >&2; exit 1; }

# The tile pictures drawn from emoji, as PNG files, and the SVG pictures made small,
# by small desktop tools.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs" --target emojipng appicon svgmin >/dev/null

out=build-web
data=$out/data
rm -rf "$data"
mkdir -p "$data/assets" "$data/usr/share/fonts/truetype/comfortaa"
cp -r assets/. "$data/assets/"
find "$data/assets" -name '*.emoji' -delete
./build/emojipng assets "$data/assets" >/dev/null
./build/svgmin "$data/assets"
cp /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf "$data/usr/share/fonts/truetype/comfortaa/"
# The folder is made afresh each time, so the data package follows a sum of its content
# and of the asset files' times (a touched file is packed again, as make would): the link
# step depends on the sum's file, rewritten only when the sum changed.
sum=$( { (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
         find assets -type f -printf '%P %T@\n' | sort; } | sha256sum)
[ "$(cat "$out/data.sum" 2>/dev/null)" = "$sum" ] || echo "$sum" > "$out/data.sum"

emcmake cmake -S web -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTN_WEB_PREFIX="$prefix" \
  -DTN_WEB_DATA="$(pwd)/$data" -DTN_WEB_DATA_SUM="$(pwd)/$out/data.sum" >/dev/null
cmake --build "$out/cmake" -j "$jobs"
cp "$out/cmake/tilenest.js" "$out/cmake/tilenest.wasm" "$out/cmake/tilenest.data" web/index.html "$out/"
cp data/icons/hicolor/128x128/apps/tilenest.png "$out/icon.png"
# What a browser fetches, gzipped as a server sends it (gzip's own default level, as
# Apache's and most hosts'), in megabytes of 10^6 bytes.
gz() { gzip -6 -c "$1" | wc -c; }
js=$(gz "$out/tilenest.js") wasm=$(gz "$out/tilenest.wasm") pack=$(gz "$out/tilenest.data") page=$(( $(gz "$out/index.html") + $(gz "$out/icon.png") ))
awk -v js="$js" -v wasm="$wasm" -v pack="$pack" -v page="$page" 'BEGIN {
  printf "web: download %.2f MB gzipped (page and icon %.2f + js %.2f + wasm %.2f + data %.2f MB)\n",
         (js + wasm + pack + page) / 1e6, page / 1e6, js / 1e6, wasm / 1e6, pack / 1e6 }'
echo "web: $out/index.html ($(du -ch "$out"/tilenest.* | tail -n 1 | cut -f1) unpacked); serve it with: make serve-web"
