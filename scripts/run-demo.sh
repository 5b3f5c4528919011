#!/usr/bin/env bash
# Installs what is missing, builds the program and the initialisation tool (not the tests or the
# benchmarks), lays out a demo working folder (demo/) if there is none, and starts the program in
# it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh velmora velmora-init
if [ ! -f demo/Velmora.s3db ]; then
  build/velmora-init --folder demo --demo
fi
cd demo
exec ../build/velmora "$@"
