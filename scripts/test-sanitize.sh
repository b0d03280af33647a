#!/usr/bin/env bash
# Runs the headless tests on the sanitizer build (`make test-sanitize`): a finding in a test, or in a game that a
# test starts, fails the run.
set -euo pipefail
build="${1:-build-sanitize}"
jobs="${2:-$(nproc)}"
logs="$(cd "$build" && pwd)/sanitizer-logs"
rm -rf "$logs"
mkdir -p "$logs"

# Tests send the game's error output to /dev/null, so address and leak reports go to files; a code of its own
# keeps any finding (undefined behaviour too, whose report stays on standard error) from passing for a failure
# the test expects.
common="halt_on_error=1:print_stacktrace=1:exitcode=86:log_path=$logs/report"
export ASAN_OPTIONS="$common:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="$common"

status=0
(cd "$build" && ctest --output-on-failure -j "$jobs" -LE display) || status=$?

reports=("$logs"/report.*)
if [ -e "${reports[0]}" ]; then
  for r in "${reports[@]}"; do
    echo "---- $r"
    cat "$r"
  done
  echo "Sanitizer findings: ${#reports[@]} report(s) above" >&2
  exit 1
fi
exit "$status"
