#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the desktop program beside speedcrunch, in one run under Xvfb: the time from
# process start until the main window is mapped, and the resident memory 1.5 s after start;
# then the two ratios numora/speedcrunch (medians) against their goals.
#   bench/window_startup.sh [-n RUNS] [--tool GUI_STARTUP_SH] [NUMORA]
#   NUMORA        the program to measure; default build/release/bin/numora (what ./run.sh builds)
#   --tool        the measuring script gui_startup.sh; default ../shared/tools/gui_startup.sh
#                 beside the repository, or $GUI_STARTUP. Its helper xmapwait is built from the
#                 xmapwait.c next to it (gcc, libx11-dev) into build/xmapwait.
# Needs: xvfb xdotool x11-utils libx11-dev speedcrunch (scripts/install-deps.sh --bench).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
runs=10
tool=${GUI_STARTUP:-$repo/../shared/tools/gui_startup.sh}
numora=$repo/build/release/bin/numora
while [ $# -gt 0 ]; do
    case "$1" in
        -n) runs=$2; shift 2 ;;
        --tool) tool=$2; shift 2 ;;
        -*) echo "window_startup.sh: unknown option $1" >&2; exit 2 ;;
        *) numora=$1; shift ;;
    esac
done
[ -x "$tool" ] || { echo "window_startup.sh: no gui_startup.sh at $tool (use --tool)" >&2; exit 2; }
[ -x "$numora" ] || { echo "window_startup.sh: no program at $numora" >&2; exit 2; }
numora=$(realpath "$numora")

helper_dir=$repo/build/xmapwait
mkdir -p "$helper_dir"
helper_source=$(dirname "$tool")/xmapwait.c
if [ ! -x "$helper_dir/xmapwait" ] || [ "$helper_source" -nt "$helper_dir/xmapwait" ]; then
    gcc -O2 -o "$helper_dir/xmapwait" "$helper_source" -lX11
fi

csv=$(mktemp "${TMPDIR:-/tmp}/window_startup.XXXXXX.csv")
trap 'rm -f "$csv"' EXIT
BENCH_BUILD_DIR=$helper_dir "$tool" -n "$runs" -r 1500 --csv "$csv" \
    "numora=$(printf '%q' "$numora")" speedcrunch

# Medians of each program's map_ms and rss_kb columns, then the ratios.
awk -F, '
    function median(list, n,    sorted, i, j, t) {
        for (i = 1; i <= n; i++) sorted[i] = list[i]
        for (i = 2; i <= n; i++) for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
            t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
        }
        return (n % 2) ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    NR > 1 { n[$1]++; map[$1, n[$1]] = $3; rss[$1, n[$1]] = $4 }
    END {
        if (!n["numora"] || !n["speedcrunch"]) {
            print "window_startup.sh: a program had no run"; exit 1
        }
        for (p in n) {
            for (i = 1; i <= n[p]; i++) { m[i] = map[p, i]; r[i] = rss[p, i] }
            map_median[p] = median(m, n[p]); rss_median[p] = median(r, n[p])
        }
        time_ratio = map_median["numora"] / map_median["speedcrunch"]
        memory_ratio = rss_median["numora"] / rss_median["speedcrunch"]
        printf "time   numora/speedcrunch = %.1f / %.1f ms = %.2f (goal at most 0.70)\n",
            map_median["numora"], map_median["speedcrunch"], time_ratio
        printf "memory numora/speedcrunch = %.1f / %.1f MiB = %.2f (goal at most 0.60)\n",
            rss_median["numora"] / 1024, rss_median["speedcrunch"] / 1024, memory_ratio
    }' "$csv"
