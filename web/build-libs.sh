#!/usr/bin/env bash
# Builds the libraries of the web version from Debian's source packages with the
# machine's Emscripten, into a cache outside the clone keyed by their versions, so a
# second build only checks the versions. Prints the prefix on its last line.
# The source lines are the machine's own apt sources, turned into deb-src lines.
set -eu
shopt -s inherit_errexit
cache=${TILENEST_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tilenest-web}
jobs=${JOBS:-$(nproc)}
srcpkgs=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3)
mkdir -p "$cache/apt/lists/partial" "$cache/apt/parts" "$cache/src"
# One build at a time per cache: a second one waits, then finds the libraries made.
exec 9>"$cache/build.lock"
if ! flock -n 9; then
  echo "web: another build of the libraries is running; waiting for it" >&2
  flock 9
fi

# deb-src twins of the machine's deb sources (deb822 files and one-line lists).
rm -f "$cache/apt/parts/"*
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[^\n]*deb/ { gsub(/Types:[^\n]*/, "Types: deb-src"); print }' \
    "$f" > "$cache/apt/parts/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" > "$cache/apt/parts/$(basename "$f").list"
done
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$cache/apt/parts"
          -o "Dir::State::Lists=$cache/apt/lists" -o Debug::NoLocking=1)
if apt-get "${apt_opts[@]}" -q update >"$cache/apt/update.log" 2>&1; then
  (cd "$cache/src" && apt-get "${apt_opts[@]}" -q source --download-only "${srcpkgs[@]}" >"$cache/apt/source.log" 2>&1) ||
    { echo "web: cannot fetch the source packages (see $cache/apt/source.log)" >&2; exit 1; }
else
  echo "web: apt sources unreachable; using the sources already in $cache/src" >&2
fi

emver=$(emcc --version | head -n 1)
dscs=()
for p in "${srcpkgs[@]}"; do
  d=$(ls "$cache/src/${p}_"*.dsc 2>/dev/null | sort -V | tail -n 1)
  [ -n "$d" ] || { echo "web: no source package $p in $cache/src" >&2; exit 1; }
  dscs+=("$d")
done
# Bump the recipe number when the build steps below change.
recipe=1
key=$( { echo "recipe $recipe"; echo "$emver"; for d in "${dscs[@]}"; do basename "$d"; done; } | sha256sum | cut -c1-16)
prefix="$cache/prefix-$key"
# The marker is written last: a prefix without it is a build that stopped half-way.
if [ -f "$prefix/.done" ]; then
  echo "$prefix"
  exit 0
fi
rm -rf "$prefix" "$cache/work"
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$cache/work"
log="$cache/work/build.log"
: > "$log"
echo "web: building the libraries into $prefix (a few minutes; log in $log)" >&2

unpack() {  # unpack DSC -> prints the source folder
  local dsc=$1 name
  name=$(basename "$dsc" .dsc)
  (cd "$cache/work" && dpkg-source -x "$dsc" "src-$name" >>"$log" 2>&1)
  echo "$cache/work/src-$name"
}
dsc_of() { for d in "${dscs[@]}"; do case $(basename "$d") in "$1"_*) echo "$d";; esac; done; }
cmake_lib() {  # cmake_lib SRC BUILD [cmake args...]
  local src=$1 build=$2
  shift 2
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >>"$log" 2>&1
  cmake --build "$build" -j "$jobs" >>"$log" 2>&1
  cmake --install "$build" >>"$log" 2>&1
}
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"

s=$(unpack "$(dsc_of libsdl2)")
cmake_lib "$s" "$cache/work/b-sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

s=$(unpack "$(dsc_of freetype)")
cmake_lib "$s" "$cache/work/b-freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

s=$(unpack "$(dsc_of libsdl2-image)")
cmake_lib "$s" "$cache/work/b-image" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_TESTS=OFF

s=$(unpack "$(dsc_of libsdl2-ttf)")
cmake_lib "$s" "$cache/work/b-ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

s=$(unpack "$(dsc_of libsdl2-mixer)")
cmake_lib "$s" "$cache/work/b-mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF

# SQLite: the amalgamation, made by its own build, then compiled for the browser. The
# browser's files take no shared memory, so the store keeps a rollback journal.
s=$(unpack "$(dsc_of sqlite3)")
mkdir -p "$cache/work/b-sqlite"
(cd "$cache/work/b-sqlite" && "$s/configure" --disable-tcl >>"$log" 2>&1 && make -j "$jobs" sqlite3.c >>"$log" 2>&1)
emcc -O2 -c "$cache/work/b-sqlite/sqlite3.c" -o "$cache/work/b-sqlite/sqlite3.o" -DSQLITE_THREADSAFE=0 \
  -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 >>"$log" 2>&1
emar rcs "$prefix/lib/libsqlite3.a" "$cache/work/b-sqlite/sqlite3.o"
cp "$cache/work/b-sqlite/sqlite3.h" "$prefix/include/"

# The JSON library is headers only: the machine's copy serves the browser build too.
cp -r /usr/include/nlohmann "$prefix/include/"

rm -rf "$cache/work"
touch "$prefix/.done"
echo "web: libraries ready" >&2
echo "$prefix"
