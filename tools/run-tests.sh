#!/usr/bin/env bash
# Runs every suite even when one fails, then prints the summed result line.
# Exits non-zero when anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."

reports=build/reports
rm -rf "$reports" && mkdir -p "$reports"
jobs=${JOBS:-2}
suites=()

suite() { suites+=("$1"); echo; echo "=== $1"; }

suite host
ctest --test-dir build/host --output-on-failure --output-junit "$PWD/$reports/host.xml" -j"$jobs"

suite host-sanitizers
if cmake -S host -B build/host-asan -DCMAKE_BUILD_TYPE=Debug -DQUARNEL_SANITIZE=ON >/dev/null &&
   cmake --build build/host-asan -j"$jobs"; then
  ctest --test-dir build/host-asan --output-on-failure --output-junit "$PWD/$reports/host-sanitizers.xml" -j"$jobs"
fi

suite client
(cd client && npx vitest run --reporter=default --reporter=json --outputFile.json="../$reports/client.json")

suite client-lint
# The JUnit file feeds the summary; on a failure the findings are shown readably too.
(cd client && npx eslint . --max-warnings=0 --format ./tools/eslint-junit.cjs -o "../$reports/client-lint.xml" ||
  { npx eslint . --max-warnings=0; false; })

suite e2e
(cd e2e && npx vitest run --reporter=default --reporter=json --outputFile.json="../$reports/e2e.json")

if [ -x tools/build-windows.sh ]; then
  suite windows
  tools/build-windows.sh && tools/wine-smoke.sh "$reports/windows.xml"
fi

echo
echo "=== summary"
node tools/test-summary.mjs "$reports" "${suites[@]}"
