#!/usr/bin/env bash
# Configures and builds camdesk into a build folder (default: build/).
# Usage: scripts/build.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
