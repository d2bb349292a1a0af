#!/usr/bin/env bash
# Builds the capture engine and its tests with ThreadSanitizer and runs them;
# any report fails the run. Qt and OpenCV are not built for it: their own
# accesses are left out, the program's are all watched.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CAMDESK_TSAN_BUILD:-$here/build-tsan}
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -DCAMDESK_TSAN=ON -DCAMDESK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target camdesk_thread_tests
export TSAN_OPTIONS="halt_on_error=1:abort_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1"
cd "$build"
# Half the cores: the recording tests want their encoders' speed, which the
# sanitizer already cuts several times.
ctest --output-on-failure --parallel "$(( ($(nproc) + 1) / 2 ))" -L threads "$@"
