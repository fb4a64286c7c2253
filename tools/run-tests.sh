#!/usr/bin/env bash
# Builds what the suites need, runs every suite even when one fails, then
# prints the summed result line. Exits non-zero when anything failed: a failed
# build, a failed test, or a runner that ended badly whatever its report says.
# A committed .only, a suite that runs no test and a skip that is not on
# tools/allowed-skips.txt fail it too; E2E_ORIGIN and QUARNEL_BIN from the
# caller's shell are cleared, so the browser tests check the host built here.
#
#   tools/run-tests.sh             build (make deps client host), then test
#   tools/run-tests.sh --no-build  test what is built
#
# E2E_PORT and SMOKE_PORT move the browser tests' and the Windows smoke test's
# host off 127.0.0.1:8080 (both default to 8080, the program's own port);
# TEST_REPORTS puts the reports elsewhere than build/reports.
set -uo pipefail
cd "$(dirname "$0")/.."

# The browser tests check the host just built: an origin or a binary left in the
# caller's shell (a dev server, an old build) would make them check something
# else and still report green.
cleared=()
for var in E2E_ORIGIN E2E_ORIGIN_IS_DEV QUARNEL_BIN; do
  if [ -n "${!var+set}" ]; then
    cleared+=("$var=${!var}")
    unset "$var"
  fi
done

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
  for c in "${cleared[@]}"; do echo "  $c from the shell was cleared: the browser tests ran against the host built here"; done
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
  local start=$SECONDS
  "$@"
  echo $? >"$reports/$name.status"
  echo "=== $name took $((SECONDS - start)) s"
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
    ctest --test-dir build/host-asan --no-tests=error --output-on-failure --output-junit "$reports/host-sanitizers.xml" -j"$jobs"
}

client_lint() {
  # The JUnit file feeds the summary; on a failure the findings are shown readably too.
  (cd client && npx eslint . --max-warnings=0 --format ./tools/eslint-junit.cjs -o "$reports/client-lint.xml" ||
    { npx eslint . --max-warnings=0; false; })
}

# The browser tests follow the client's rules, with the client's packages.
e2e_lint() {
  (cd e2e && ../client/node_modules/.bin/eslint . --max-warnings=0 --format ../client/tools/eslint-junit.cjs -o "$reports/e2e-lint.xml" ||
    { ../client/node_modules/.bin/eslint . --max-warnings=0; false; })
}

# The summary's own fixtures: the gate must fail on what it is meant to catch.
gate() {
  node --test --test-reporter=junit --test-reporter-destination="$reports/gate.xml" \
    --test-reporter=dot --test-reporter-destination=stdout tools/test-summary.test.mjs
}

# libFuzzer targets for a few seconds each over the committed seeds.
fuzz() {
  tools/fuzz.sh check "$reports/fuzz.xml"
}

windows() {
  tools/build-windows.sh && tools/wine-smoke.sh "$reports/windows.xml"
}

run gate gate
run host ctest --test-dir build/host --no-tests=error --output-on-failure --output-junit "$reports/host.xml" -j"$jobs"
run host-sanitizers host_sanitizers
run fuzz fuzz
run client bash -c 'cd client && npx vitest run --allowOnly=false --reporter=default --reporter=json --outputFile.json="$1/client.json"' _ "$reports"
run client-lint client_lint
run e2e-lint e2e_lint
run e2e bash -c 'cd e2e && npx vitest run --allowOnly=false --reporter=default --reporter=json --outputFile.json="$1/e2e.json"' _ "$reports"
if [ -x tools/build-windows.sh ]; then
  run windows windows
fi

summary
