#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer) and runs each for a while.
#   tools/fuzz.sh SECONDS [--skip-without-clang]
# Each target starts from its seeds (tests/fuzz/seeds/NAME, and the shipped levels for
# the level reader) and a corpus it keeps in build-fuzz/corpus/NAME. Prints the number
# of executions per target; exits 1 when a target finds a fault (its input and log stay
# in build-fuzz).
set -u
seconds=${1:-60}
skip=${2:-}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${JOBS:-$(nproc)}

cxx=$(command -v clang++ || command -v clang++-14 || true)
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe/p.cpp"
if [ -z "$cxx" ] || ! "$cxx" -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  if [ "$skip" = "--skip-without-clang" ]; then
    echo "fuzz: no clang with libFuzzer here; fuzz targets skipped"
    exit 0
  fi
  echo "fuzz: clang++ with libFuzzer is needed (apt-get install clang)" >&2
  exit 1
fi

cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" >/dev/null || exit 1
cmake --build "$build" -j "$jobs" >/dev/null || { cmake --build "$build" -j 1; exit 1; }

status=0
for name in level_file level_star script command_line window_ini room_store; do
  corpus=$build/corpus/$name
  mkdir -p "$corpus" "$build/crashes/$name"
  seeds=("$root/tests/fuzz/seeds/$name")
  [ "$name" = level_file ] && seeds+=("$root/assets/DM_Level")
  log=$build/$name.log
  "$build/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 \
    -artifact_prefix="$build/crashes/$name/" "$corpus" "${seeds[@]}" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ $rc -ne 0 ]; then
    status=1
    echo "fuzz_$name: FAILED after ${runs:-?} executions (log $log, inputs in $build/crashes/$name)"
    grep -m 20 -E 'ERROR|check failed|SUMMARY|runtime error' "$log"
  else
    echo "fuzz_$name: ${runs:-?} executions in ${seconds} s, no fault"
  fi
done
exit $status
