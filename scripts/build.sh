#!/usr/bin/env bash
# Configures and builds into build/ (ccache keeps rebuilds short). With target names, builds only
# those (scripts/run-demo.sh builds the program and the initialisation tool alone).
# The parallel jobs are the cores, but no more than the available memory allows (about 1.5 GB
# for each compiler run of the largest files), so that a loaded machine does not kill a compiler
# for lack of memory; VELMORA_JOBS sets the number outright.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${VELMORA_JOBS:-}
if [ -z "$jobs" ]; then
  jobs=$(nproc)
  avail_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
  if [ "${avail_kb:-0}" -gt 0 ]; then
    by_memory=$(( avail_kb / (1536 * 1024) ))
    [ "$by_memory" -lt 1 ] && by_memory=1
    [ "$by_memory" -lt "$jobs" ] && jobs=$by_memory
  fi
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$jobs" "${targets[@]}"
