#!/usr/bin/env bash
# Opens the game's window on small virtual screens (Xvfb with the icewm window manager,
# whose taskbar takes the bottom of the screen) and checks that the whole window, its
# title bar and borders included, lies on the area windows may use: a fresh start, a
# remembered size and place that no longer fit, a landscape scene, and a fullscreen
# toggle there and back (whose size must not be remembered as the window's). Prints
# one line a case and keeps a screenshot of each in OUT_DIR.
# Usage: tools/window-check.sh [BUILD_DIR [OUT_DIR]] (default build, build/window-check)
set -eu
build=${1:-build}
out=${2:-$build/window-check}
bin=$build/tilenest
[ -x "$bin" ] || { echo "window-check: no $bin; run 'make build' first" >&2; exit 1; }
for tool in Xvfb icewm xprop xwininfo xdotool import; do
  command -v $tool >/dev/null || { echo "window-check: $tool missing (tools/install-deps.sh --window)" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
failed=0

free_display() {
  for n in $(seq 150 200); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    echo ":$n"
    return
  done
  echo "window-check: no free X display" >&2
  exit 1
}

# Waits up to 10 s for a condition (a command) to hold.
wait_for() {
  for _ in $(seq 200); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

# The game's window id once it is mapped and framed.
game_window() {
  local id
  id=$(xdotool search --onlyvisible --name '^Tile Nest$' 2>/dev/null | head -1)
  [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '=' && echo "$id"
}

# Checks the window's frame against the work area; prints the case's line.
check_window() {
  local name=$1 id=$2 x y w h l r t b wa
  eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}
                                     /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r wx wy ww wh < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
  local fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
  local verdict=ok
  if [ $fx -lt "$wx" ] || [ $fy -lt "$wy" ] || [ $((fx + fw)) -gt $((wx + ww)) ] || [ $((fy + fh)) -gt $((wy + wh)) ]; then
    verdict=OFF-SCREEN
    failed=1
  fi
  printf '%-28s window %dx%d at %d,%d, frame %d,%d %dx%d, work area %d,%d %dx%d: %s\n' \
    "$name" "$w" "$h" "$x" "$y" "$fx" "$fy" "$fw" "$fh" "$wx" "$wy" "$ww" "$wh" "$verdict"
}

# Runs one case: NAME, a window.ini to start from (or ""), then game options.
run_case() {
  local name=$1 ini=$2
  shift 2
  local data="$work/$name"
  mkdir -p "$data"
  [ -n "$ini" ] && printf '%s\n' "$ini" >"$data/window.ini"
  "$bin" --data-dir "$data" --seconds 30 "$@" >"$data/out" 2>&1 &
  local game=$!
  pids+=("$game")
  local id=""
  if wait_for game_window; then
    id=$(game_window)
    # The window manager places and frames the window within the first frames; by
    # then the boot's two seconds are over and the first scene shows its buttons.
    sleep 4
    check_window "$name" "$id"
    import -window root "$out/$name.png"
  else
    echo "$name: no window appeared"
    failed=1
  fi
  if [ -n "$id" ] && [ "${TOGGLE:-}" = 1 ]; then
    xdotool key --window "$id" F11
    sleep 1.5
    import -window root "$out/$name-fullscreen.png"
    xdotool key --window "$id" F11
    sleep 1.5
    check_window "$name (back)" "$id"
    import -window root "$out/$name-back.png"
  fi
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  if [ -f "$data/window.ini" ]; then
    echo "  remembered: $(grep -v '^#' "$data/window.ini" | tr '\n' ' ')"
  fi
}

for size in 1366x768 1024x600; do
  display=$(free_display)
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=$display
  wait_for xdpyinfo || wait_for xprop -root
  icewm >/dev/null 2>&1 &
  pids+=($!)
  wait_for sh -c 'xprop -root _NET_WORKAREA | grep -q ='
  echo "screen $size"
  run_case "fresh-$size" ""
  run_case "remembered-$size" "$(printf 'width=1024\nheight=1280\nfullscreen=0\nx=-300\ny=-76')"
  run_case "landscape-$size" "" --scene 2.Selection
  TOGGLE=1 run_case "fullscreen-$size" ""
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  pids=()
  sleep 0.5
done
exit $failed
