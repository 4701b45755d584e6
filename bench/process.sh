#!/usr/bin/env bash
# Whole-process timings of vireno-calc on the examples: plain results, --json, --pdf, --docx
# and --xlsx, each the time a user waits for one process (loading, calculation, output; for the
# last three, the handing over to vireno-calc-grafika too).
# Usage: bench/process.sh [BUILD_DIR] [extra hyperfine options, e.g. --export-json FILE]
# The host is shared: read the minimum ("min") of the runs, not the mean.
set -euo pipefail
cd "$(dirname "$0")/.."
katalog=${1:-build}
shift || true
calc=$katalog/vireno-calc
[ -x "$calc" ] || { echo "$calc is not built" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

polecenia=()
for przyklad in examples/grupa_tarcie_negatywne.vrn examples/pal_pojedynczy.vrn; do
  nazwa=$(basename "$przyklad" .vrn)
  polecenia+=("$calc $przyklad"
              "$calc $przyklad --json"
              "$calc $przyklad --pdf $tmp/$nazwa.pdf"
              "$calc $przyklad --docx $tmp/$nazwa.docx"
              "$calc $przyklad --xlsx $tmp/$nazwa.xlsx")
done

# Wall times; the CPU times below need nothing beyond Python.
if command -v hyperfine >/dev/null; then
  hyperfine --shell=none --warmup 3 --runs "${RUNS:-30}" --style basic --output=null \
    "$@" "${polecenia[@]}"
else
  echo "hyperfine is missing (apt-get install hyperfine): wall times skipped" >&2
fi

# CPU time (user + system) of one process, pinned to one processor, median and minimum of the
# runs: what the loader and the calculation cost, without the waits of a busy host. A plain
# calculation (`vireno-calc examples/grupa_tarcie_negatywne.vrn --json`) should stay within
# about 5 ms: it loads neither Qt nor libzip.
python3 - "${RUNS:-30}" "${polecenia[@]}" <<'PY'
import os, resource, statistics, subprocess, sys
try:
    os.sched_setaffinity(0, {sorted(os.sched_getaffinity(0))[0]})
except (AttributeError, OSError):
    pass
runs = int(sys.argv[1])
for cmd in sys.argv[2:]:
    times = []
    for i in range(runs + 3):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        subprocess.run(cmd.split(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        if i >= 3:  # the first runs warm the page cache
            times.append((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime))
    print(f"CPU median {statistics.median(times) * 1000:6.2f} ms  min {min(times) * 1000:6.2f} ms  {cmd}")
PY
