#!/usr/bin/env bash
# The soak: the autoplay bot plays all thirty levels in a game built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/), headless on a manual clock. The game's resident memory is
# read after each level as the bot finishes it. It passes with no sanitizer report (leaks at exit
# included) and the memory after the last level within 5 % of that after the first.
#
# Usage: scripts/soak.sh [LEVELS]   (the bot's --levels, default all; the log and memory figures are in
# build-sanitize/soak/)
set -euo pipefail
cd "$(dirname "$0")/.."

levels=${1:-all}
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DWW_SANITIZE=ON "${launcher[@]}" > /dev/null
cmake --build build-sanitize -j"${JOBS:-4}" --target wildwood

out=build-sanitize/soak
rm -rf "$out"
mkdir -p "$out/data"
log=$out/game.log memory=$out/memory.txt
# The log is there before the game starts, so the first look at it finds no level yet, not no file.
: > "$log"
# A small quarantine: freed memory is still poisoned for a while, but the quarantine filling up over the
# first levels would look like growth. Reports do not stop the game, so the soak counts all of them.
export ASAN_OPTIONS=quarantine_size_mb=16:detect_leaks=1:halt_on_error=0:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export ALSOFT_DRIVERS=null
build-sanitize/wildwood --headless --autoplay --levels "$levels" --unlock --seed 1 --fixed-dt 0.0166 \
  --data-dir "$out/data" > "$log" 2>&1 &
game=$!

level_lines() { grep -cE 'autoplay: forest [0-9]+, level [0-9]+: (won|lost)' "$log" || true; }
# The game logs its own resident memory as each level ends ("autoplay: forest F, level L ended with N KB
# resident"): read from outside, the figure would depend on when the poll came, and could fall after the
# next scene's load or the game's shutdown had already given memory back.
memory_lines() { grep -E 'autoplay: forest [0-9]+, level [0-9]+ ended with [0-9]+ KB resident' "$log" || true; }

started=$SECONDS
seen=0
while kill -0 "$game" 2> /dev/null; do
  memory_lines | sed 's/.*autoplay: //' > "$memory.new"
  while [ "$seen" -lt "$(wc -l < "$memory.new")" ]; do
    seen=$((seen + 1))
    line=$(sed -n "${seen}p" "$memory.new")
    kb=$(echo "$line" | sed 's/.* ended with \([0-9]*\) KB resident/\1/')
    printf 'soak: %3d s  %-22s  %6d MB resident\n' $((SECONDS - started)) "${line%% ended*}" $((kb / 1024))
  done
  sleep 1
done
status=0
wait "$game" || status=$?
memory_lines | sed 's/.*autoplay: \(.*\) ended with \([0-9]*\) KB resident/\2 \1/' > "$memory"
rm -f "$memory.new"

reports=$(grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log" || true)
echo "soak: the game ended with status $status after $((SECONDS - started)) s; $(level_lines) level(s) played"
grep -E '^autoplay: [0-9]+ of [0-9]+ planned' "$log" || true
echo "soak: $reports sanitizer report(s)"
ok=1
[ "$reports" -eq 0 ] || ok=0
# A lost level is the balance's business, not the soak's (the game then ends with status 1), but a game
# that stopped before it had played every planned level, or died of a signal, soaked less than it should.
planned=$(sed -n 's/^autoplay: [0-9]* of \([0-9]*\) planned.*/\1/p' "$log")
if [ -z "$planned" ] || [ "$(level_lines)" -lt "$planned" ] || [ "$status" -gt 1 ]; then
  echo "soak: the game did not play all ${planned:-the planned} level(s) (its last lines:)"
  grep -E '^autoplay: ' "$log" | tail -n 3 || true
  ok=0
fi
if [ "$(wc -l < "$memory")" -ge 2 ]; then
  first=$(head -n 1 "$memory" | cut -d' ' -f1) last=$(tail -n 1 "$memory" | cut -d' ' -f1)
  growth=$(awk -v a="$first" -v b="$last" 'BEGIN { printf "%.1f", (b - a) * 100 / a }')
  echo "soak: resident memory $((first / 1024)) MB after the first level, $((last / 1024)) MB after the last ($growth %)"
  awk -v a="$first" -v b="$last" 'BEGIN { exit !(b <= a * 1.05) }' || ok=0
else
  echo "soak: fewer than two levels finished; no memory figure"
  ok=0
fi
[ "$ok" -eq 1 ] && echo "soak: passed" || echo "soak: FAILED (log: $log)"
[ "$ok" -eq 1 ]
