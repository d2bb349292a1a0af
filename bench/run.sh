#!/usr/bin/env bash
# Builds the benchmarks and runs every one in build/bench/bin, printing their
# results as one table. Extra arguments go to each benchmark executable, e.g.
#   bench/run.sh --benchmark_filter=ProcessingPass
# Speeds are machine-dependent: compare the ratio columns (x_memcpy, ...),
# which set each result against a reference measured in the same run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CAMDESK_BENCH_BUILD:-$here/build}
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -DCAMDESK_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
results=$(mktemp)
trap 'rm -f "$results"' EXIT
status=0
for exe in "$build"/bench/bin/*; do
    [ -f "$exe" ] && [ -x "$exe" ] || continue
    echo "Running $(basename "$exe")..." >&2
    if ! "$exe" --benchmark_format=console --benchmark_color=false \
        --benchmark_counters_tabular=false "$@" 2>/dev/null |
        awk -v exe="$(basename "$exe")" '
            /^-+$/ { table = 1; next }
            /^Benchmark / { next }
            table && NF { print exe, $0 }' >>"$results"; then
        echo "$(basename "$exe") failed" >&2
        status=1
    fi
done

awk '
{
    # executable, name, time, unit, cpu, unit, iterations, counters...
    extra = ""
    for (i = 8; i <= NF; ++i)
        extra = extra (i > 8 ? " " : "") $i
    row[NR] = sprintf("%-16s %-58s %12s %-3s %12s %-3s %10s  %s", $1, $2, $3, $4, $5, $6, $7, extra)
}
END {
    printf "%-16s %-58s %12s %-3s %12s %-3s %10s  %s\n", "executable", "benchmark", "time", "", \
        "cpu", "", "iterations", "counters"
    for (i = 1; i <= NR; ++i)
        print row[i]
}' "$results"
exit $status
