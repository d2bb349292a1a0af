#!/usr/bin/env bash
# Builds camdesk with its tests and runs every test, headless.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CAMDESK_TEST_BUILD:-$here/build}
bash "$here/scripts/build.sh" "$build"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
