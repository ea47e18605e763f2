#!/usr/bin/env bash
# Runs the windowed game under Xvfb (a display without a GPU) for a few seconds per
# scene and prints, for each, frames per second, frames over 25 ms and the slowest
# frame, the mean draw time, start to first frame, frames that showed the one before
# again while a new screen was rasterised, CPU share after the first frame and peak
# memory; then a whole session through every scene (a level won, the Menu and its
# level list, the room selection and the three rooms with a look changed, back to the
# Menu) in a 540 × 960 and a 1080 × 1920 window, with its peak memory, frames over
# 25 ms after the first second and first content; then the goals, each figure beside
# its goal at both sizes (the idle Menu and the level list run again at 1080 × 1920).
# Usage: tools/bench-window.sh [BUILD_DIR] (default build); SECONDS_PER_RUN=N to change
# the length of each run; ONLY=session for the sessions alone, ONLY=goals for the
# sessions and the runs the goals need.
set -eu
build=${1:-build}
secs=${SECONDS_PER_RUN:-5}
bin=$build/tilenest
root=$(cd "$(dirname "$0")/.." && pwd)
[ -x "$bin" ] || { echo "bench-window: no $bin; run 'make build' first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "bench-window: Xvfb missing (tools/install-deps.sh --window)" >&2; exit 1; }

work=$(mktemp -d)
display=""
xpid=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A free display number, then wait for its socket.
for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  display=":$n"
  break
done
[ -n "$display" ] || { echo "bench-window: no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 2400x2400x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.05
done
export DISPLAY=$display

# The level with the most tiles (the level files say so in their first line).
largest=$(grep -H -m1 -o '[0-9]* tiles' "$root"/assets/DM_Level/Level*.txt |
          sed 's/.*Level\([0-9]*\)\.txt:\([0-9]*\) tiles/\2 \1/' | sort -n -k1,1 -k2,2r | tail -1 | cut -d' ' -f2)

# The level list opened, then dragged up and down for the rest of the run.
{
  echo "wait 1"
  echo "tap 540 1640"
  echo "wait 1"
  for _ in $(seq $((secs * 2))); do
    echo "press 540 1400"; for y in 1350 1300 1250 1200 1150 1100 1050 1000; do echo "move 540 $y"; done
    echo "release 540 1000"; echo "wait 0.1"
    echo "press 540 1000"; for y in 1050 1100 1150 1200 1250 1300 1350 1400; do echo "move 540 $y"; done
    echo "release 540 1400"; echo "wait 0.1"
  done
} > "$work/levels.txt"

# The Menu's "Play" button tapped: the switch to the Play screen of the largest level.
printf 'wait 1\ntap 540 1370\nwait %s\n' "$secs" > "$work/to-play.txt"

# The guest room furnished: every task done, every item in its second look (the keys
# of src/room/rooms/GuestRoomDef.cpp).
furnish() {
  local p=("$bin" prefs --data-dir "$1")
  "${p[@]}" set TaskNo int 12 >/dev/null
  for c in $(seq 0 11); do "${p[@]}" set "GuestTask$c" int 1 >/dev/null; done
  for k in Wall:WallNo Floor:FlooNo Rug:RugNo Sofa:SofaNo SideChair:SideChairNo Table:TableNo SideLamp:SideLampNo \
           FloorWase:FloorWaseNo WallArt:WallArtNo RoofLamp:RoofLampNo Cussion:CussionNo; do
    "${p[@]}" set "${k%%:*}" int 1 >/dev/null
    "${p[@]}" set "${k##*:}" int 1 >/dev/null
  done
}

# run NAME [W H] ARGS...: one scene for the run's length (a W × H window when given,
# else the window's own size, 540 × 960); its line is kept for the goals.
run() {
  local name=$1; shift
  local data="$work/data-$name"
  mkdir -p "$data"
  if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    printf 'width=%s\nheight=%s\n' "$1" "$2" > "$data/window.ini"
    shift 2
  fi
  "$bin" prefs --data-dir "$data" set CURR_LEVEL int "$largest" >/dev/null
  [ "$name" = room ] && furnish "$data"
  local line
  line=$(SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" --seconds "$secs" --frame-stats "$@" 2>"$work/$name.err" | tail -1)
  printf '%s\n' "$line" > "$work/$name.json"
  printf '%-18s %s\n' "$name" "$line"
}

# A new player's whole session: level 1 won (its popup's entrance too), Home, the level
# list opened and closed, the Rooms button, each room from the selection and back (in
# the guest room the side chair's look changed through its edit badge, which stands
# clear of the other items), Home to the Menu. The later rooms are unlocked.
{
  echo "wait 2"; echo "autoplay"; echo "wait 3"
  echo "tap @PopupCanvas/WinPopup2/btnHome"; echo "wait 3"
  echo "tap @Canvas/Menu/btnLevel"; echo "wait 2"
  echo "key escape"; echo "wait 1"
  echo "tap @Canvas/Menu/btnMiniGame"; echo "wait 8"
  for room in Guest Washroom Kitchen; do
    echo "tap @Rooms/$room"; echo "wait 6"
    if [ "$room" = Guest ]; then
      echo "tap @AfterButtons/After4"; echo "wait 1"
      echo "tap @GridsSecond/Grid4/Variant2"; echo "wait 1"
      echo "tap @GridsSecond/Grid4/Tick"; echo "wait 1.5"
    fi
    echo "tap @HUD/btnHome"; echo "wait 6"
  done
  echo "tap @HUD/btnHome"; echo "wait 6"
} > "$work/session.txt"

# session W H: the session in a window of W × H (portrait; rooms turn it).
session() {
  local w=$1 h=$2 name="session-$1x$2"
  local data="$work/data-$name"
  mkdir -p "$data"
  printf 'width=%s\nheight=%s\n' "$w" "$h" > "$data/window.ini"
  # The guest room and the washroom finished, so the next rooms are open.
  local p=("$bin" prefs --data-dir "$data")
  "${p[@]}" set TaskNo int 12 >/dev/null
  "${p[@]}" set TaskNo1 int 13 >/dev/null
  for i in $(seq 0 11); do "${p[@]}" set "GuestTask$i" int 1 >/dev/null; done
  for i in $(seq 0 12); do "${p[@]}" set "WashTask$i" int 1 >/dev/null; done
  # A window runs on after its script: stopped a little after the script's end.
  local length
  length=$(awk '$1 == "wait" { s += $2 } END { print int(s + 2) }' "$work/session.txt")
  local line
  line=$(SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" --seconds "$length" --frame-stats --script "$work/session.txt" 2>"$work/$name.err" | tail -1)
  grep -m3 "session.txt" "$work/$name.err" >&2 || true
  [ -n "$line" ] || { echo "$name: no figures ($(tail -1 "$work/$name.err"))"; return; }
  printf '%s\n' "$line" > "$work/$name.json"
  # The look change took: the side chair wears its third look.
  [ "$("${p[@]}" get SideChairNo 2>/dev/null)" = 2 ] || echo "$name: the side chair's look did not change" >&2
  printf '%-18s %s\n' "$name" "$(python3 -c '
import json, sys
j = json.loads(sys.argv[1])
print("peak %.1f MB, %d over 25 ms after 1 s (%d in all, slowest %.1f ms), first content %.0f ms, %.1f fps, draw %.2f ms (p95 %.2f), CPU %.0f %%"
      % (j["peakMB"], j["framesOver25msAfter1s"], j["framesOver25ms"], j["worstFrameMs"], j["firstContentMs"], j["fps"], j["drawMs"], j["drawMsP95"], j["cpuPercent"]))
late = [f for f in j["slowFrames"] if f["atS"] > 1]
if late: print("    late slow frames: " + ", ".join("%.1f ms at %.2f s (draw %.1f)" % (f["ms"], f["atS"], f["drawMs"]) for f in late))
' "$line")"
}

# Every figure the goals name, beside its goal, at both window sizes; a run left out
# (ONLY=session) shows as "-".
goals() {
  echo
  echo "Goals (load average $(cut -d' ' -f1-3 /proc/loadavg) at the end):"
  python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
def load(name):
    try:
        with open(os.path.join(work, name + ".json")) as f: return json.loads(f.read())
    except (OSError, ValueError): return None
sizes = [("540 x 960", "session-540x960", "menu", "menu-levels"),
         ("1080 x 1920", "session-1080x1920", "menu-1080x1920", "menu-levels-1080x1920")]
rows = [  # what, which run, figure, goal as text, met, format
    ("peak memory, whole session", 1, "peakMB", ["<= 60 MB", "<= 120 MB"], [lambda v: v <= 60, lambda v: v <= 120], "%.1f MB"),
    ("frames over 25 ms after 1 s, session", 1, "framesOver25msAfter1s", ["0", "0"], [lambda v: v == 0] * 2, "%d"),
    ("first content, session", 1, "firstContentMs", ["<= 100 ms"] * 2, [lambda v: v <= 100] * 2, "%.0f ms"),
    ("idle Menu CPU after 1 s", 2, "cpuPercentAfter1s", ["<= 5 %"] * 2, [lambda v: v <= 5] * 2, "%.1f %%"),
    ("level list draw p95 after 1 s", 3, "drawMsP95", ["< 4 ms"] * 2, [lambda v: v < 4] * 2, "%.2f ms"),
]
print("%-40s %-24s %-24s" % ("", sizes[0][0], sizes[1][0]))
for what, run, key, goal, met, fmt in rows:
    cells = []
    for i, size in enumerate(sizes):
        j = load(size[run])
        if j is None or key not in j:
            cells.append("-")
            continue
        v = j[key]
        cells.append("%s (%s) %s" % (fmt % v, goal[i], "yes" if met[i](v) else "NO"))
    print("%-40s %-24s %-24s" % (what, cells[0], cells[1]))
PY
}

echo "Xvfb $display, $secs s a run, largest level $largest"
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
case "${ONLY:-}" in
  session)
    session 540 960
    session 1080 1920
    goals
    exit 0 ;;
  goals)
    run menu --scene Menu
    run menu-levels --scene Menu --script "$work/levels.txt"
    run menu-1080x1920 1080 1920 --scene Menu
    run menu-levels-1080x1920 1080 1920 --scene Menu --script "$work/levels.txt"
    session 540 960
    session 1080 1920
    goals
    exit 0 ;;
esac
run play --scene Play
run play-autoplay --autoplay
run menu --scene Menu
run menu-levels --scene Menu --script "$work/levels.txt"
run menu-to-play --scene Menu --script "$work/to-play.txt"
run room --scene "3.Guest Room"
run menu-1080x1920 1080 1920 --scene Menu
run menu-levels-1080x1920 1080 1920 --scene Menu --script "$work/levels.txt"
session 540 960
session 1080 1920
goals

# The benchmarks the README quotes, in the same run, beside the window figures.
if [ -x "$build/tilenest_bench" ] && [ "${WITH_BENCH:-1}" != 0 ]; then
  echo
  echo "tilenest_bench (load average $(cut -d' ' -f1-3 /proc/loadavg)):"
  "$build/tilenest_bench" --benchmark_counters_tabular=false \
    --benchmark_filter='BM_(StartToFirstFrame|RoomStartToFirstFrame|DrawMenuLevelList|DrawPlayScene|DrawFurnishedRoom|DrawFrame|PlaySceneFrame|AutoplayLevel)' 2>/dev/null |
    grep '^BM_'
fi
