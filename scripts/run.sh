#!/usr/bin/env bash
# Builds camdesk and starts it in its own folder, where its pictures, translations
# and libsnapwatch.so lie.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/build.sh" "$here/build"
cd "$here/build/bin"
exec ./camdesk "$@"
