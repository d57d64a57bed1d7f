#!/usr/bin/env bash
# Builds the fuzz programs with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer (in
# build-fuzz/, apart from the gcc build) and runs each for SECONDS (default 60) from its seed inputs in
# tests/fuzz/NAME/. The inputs a run finds go to build-fuzz/corpus/NAME/, so the seeds stay as committed. A
# crash, a leak, undefined behaviour, a hang or a broken promise stops that program, keeps the input in
# build-fuzz/findings/NAME/ and fails the run; put a fixed finding's input into the seeds.
#
# Usage: scripts/fuzz.sh [SECONDS] [NAME...]   (names: save_file settings level_layout script)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(save_file settings level_layout script)

launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DWW_FUZZ=ON \
  "${launcher[@]}" > /dev/null
cmake --build build-fuzz -j"${JOBS:-4}" --target fuzzers

passed=0
failed=()
for name in "${names[@]}"; do
  corpus=build-fuzz/corpus/$name findings=build-fuzz/findings/$name log=build-fuzz/fuzz_$name.log
  mkdir -p "$corpus" "$findings"
  if build-fuzz/tests/fuzz/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "tests/fuzz/$name" > "$log" 2>&1; then
    passed=$((passed + 1))
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$name: ${runs:-?} inputs in $seconds s, no finding"
  else
    failed+=("$name")
    echo "fuzz_$name: FINDING (input kept in $findings/); the end of $log:"
    tail -n 40 "$log"
  fi
done
echo "fuzz: $passed passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
