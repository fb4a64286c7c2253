#!/usr/bin/env bash
# Builds what the suites need, runs every suite even when one fails, then
# prints the summed result line. Exits non-zero when anything failed: a failed
# build, a failed test, or a runner that ended badly whatever its report says.
#
#   tools/run-tests.sh             build (make deps client host), then test
#   tools/run-tests.sh --no-build  test what is built
#
# E2E_PORT and SMOKE_PORT move the browser tests' and the Windows smoke test's
# host off 127.0.0.1:8080 (both default to 8080, the program's own port);
# TEST_REPORTS puts the reports elsewhere than build/reports.
set -uo pipefail
cd "$(dirname "$0")/.."

build=1
case "${1:-}" in
  --no-build) build=0 ;;
  "") ;;
  *) echo "usage: $0 [--no-build]" >&2; exit 2 ;;
esac

reports=$(realpath -m "${TEST_REPORTS:-build/reports}")
rm -rf "$reports" && mkdir -p "$reports"
jobs=${JOBS:-2}
suites=()

summary() {
  echo
  echo "=== summary"
  node tools/test-summary.mjs "$reports" "${suites[@]}"
  exit $?
}

# run <suite> <command...>: runs one suite and keeps its runner's exit status
# beside its report, for the summary to weigh against the report.
run() {
  local name=$1
  shift
  suites+=("$name")
  echo
  echo "=== $name"
  "$@"
  echo $? >"$reports/$name.status"
}

if [ "$build" = 1 ]; then
  echo "=== build"
  # A build that fails still ends in a summary line, and no suite runs on stale output.
  make --no-print-directory deps client host
  echo $? >"$reports/build.status"
  [ "$(cat "$reports/build.status")" = 0 ] || summary
fi

host_sanitizers() {
  cmake -S host -B build/host-asan -DCMAKE_BUILD_TYPE=Debug -DQUARNEL_SANITIZE=ON >/dev/null &&
    cmake --build build/host-asan -j"$jobs" &&
    ctest --test-dir build/host-asan --output-on-failure --output-junit "$reports/host-sanitizers.xml" -j"$jobs"
}

client_lint() {
  # The JUnit file feeds the summary; on a failure the findings are shown readably too.
  (cd client && npx eslint . --max-warnings=0 --format ./tools/eslint-junit.cjs -o "$reports/client-lint.xml" ||
    { npx eslint . --max-warnings=0; false; })
}

# libFuzzer targets for a few seconds each over the committed seeds.
fuzz() {
  tools/fuzz.sh check "$reports/fuzz.xml"
}

windows() {
  tools/build-windows.sh && tools/wine-smoke.sh "$reports/windows.xml"
}

run host ctest --test-dir build/host --output-on-failure --output-junit "$reports/host.xml" -j"$jobs"
run host-sanitizers host_sanitizers
run fuzz fuzz
run client bash -c 'cd client && npx vitest run --reporter=default --reporter=json --outputFile.json="$1/client.json"' _ "$reports"
run client-lint client_lint
run e2e bash -c 'cd e2e && npx vitest run --reporter=default --reporter=json --outputFile.json="$1/e2e.json"' _ "$reports"
if [ -x tools/build-windows.sh ]; then
  run windows windows
fi

summary
