#!/usr/bin/env bash
# Whole-process timings of vireno-calc on the examples: plain results, --json, --pdf and
# --docx, each the time a user waits for one process (loading, calculation, output).
# Usage: bench/process.sh [BUILD_DIR] [extra hyperfine options, e.g. --export-json FILE]
# The host is shared: read the minimum ("min") of the runs, not the mean.
set -euo pipefail
cd "$(dirname "$0")/.."
katalog=${1:-build}
shift || true
calc=$katalog/vireno-calc
command -v hyperfine >/dev/null || { echo "hyperfine is missing (apt-get install hyperfine)" >&2; exit 1; }
[ -x "$calc" ] || { echo "$calc is not built" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

polecenia=()
for przyklad in examples/grupa_tarcie_negatywne.vrn examples/pal_pojedynczy.vrn; do
  nazwa=$(basename "$przyklad" .vrn)
  polecenia+=("$calc $przyklad"
              "$calc $przyklad --json"
              "$calc $przyklad --pdf $tmp/$nazwa.pdf"
              "$calc $przyklad --docx $tmp/$nazwa.docx")
done

hyperfine --shell=none --warmup 3 --runs "${RUNS:-30}" --style basic --output=null \
  "$@" "${polecenia[@]}"

# CPU time (user + system) of one process, minimum of the runs: what the loader and the
# calculation cost, without the waits of a busy host.
python3 - "${RUNS:-30}" "${polecenia[@]}" <<'PY'
import resource, subprocess, sys
runs = int(sys.argv[1])
for cmd in sys.argv[2:]:
    best = float("inf")
    for _ in range(runs):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        subprocess.run(cmd.split(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        best = min(best, cpu)
    print(f"CPU min {best * 1000:7.2f} ms  {cmd}")
PY
