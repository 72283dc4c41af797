#!/usr/bin/env bash
# Builds the benchmarks (Release, build/bench), runs them — the real-window
# ones under an Xvfb of their own — and prints one markdown table of the
# figures, their baselines and ratios. Installs nothing: the packages come
# from scripts/install.sh. Exits non-zero only when a benchmark could not
# run; a missed target shows as "no" in the table.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
repetitions=${BENCH_REPETITIONS:-5}
startup_runs=${BENCH_STARTUP_RUNS:-10}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLMOOR_BENCH=ON -DQUILLMOOR_TESTS=OFF >/dev/null
cmake --build "$build" --target quillmoor quillmoor_bench_drawing quillmoor_bench_present bare_window startup_probe

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A black root (-br) lets the start-up probe tell a painted window from an
# unpainted one; the screen is wide enough for the bare window at its left
# edge beside the game's, centred, so neither covers the other while both
# present.
Xvfb -displayfd 3 -screen 0 2400x1200x24 -nolisten tcp -br 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
  [[ -s $work/display ]] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    cat "$work/xvfb.log" >&2
    echo "run.sh: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.05
done
[[ -s $work/display ]] || { echo "run.sh: Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

rows=$work/rows.md
: >"$rows"
status=0
gbench=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true --markdown="$rows")
"$build/bench/quillmoor_bench_drawing" "${gbench[@]}" || status=1
"$build/bench/quillmoor_bench_present" "${gbench[@]}" || status=1
"$build/bench/startup_probe" --runs "$startup_runs" --markdown "$rows" "$build/quillmoor" "$build/bench/bare_window" ||
  status=1

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo
echo "Measured $(date -u +%Y-%m-%d) on ${cpu:-an unknown CPU}, $(nproc) cores; times are medians of $repetitions repetitions (start-up: of $startup_runs runs), real windows on Xvfb."
echo
echo "| Benchmark | Figure | Baseline | Baseline figure | Ratio | Target | Met |"
echo "| --- | --- | --- | --- | --- | --- | --- |"
cat "$rows"
exit "$status"
