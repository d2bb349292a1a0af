#!/usr/bin/env bash
# Builds the tests marked sanitized (the capture engine's, the windows' and the
# player's among them) with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs them; any report fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CAMDESK_SANITIZE_BUILD:-$here/build-sanitize}
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -DCAMDESK_SANITIZE=ON -DCAMDESK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target camdesk_sanitized_tests
# The full unwinder, so that a leak is traced past GLib to what made it.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" -L sanitized "$@"
