#!/usr/bin/env bash
# Builds the host's libFuzzer targets (host/fuzz) with clang into build/fuzz,
# then runs them one after another.
#
#   tools/fuzz.sh run             each target for FUZZ_SECONDS (default 60),
#                                 growing build/fuzz/corpus/<target> from the
#                                 committed seeds; prints executions, coverage
#                                 and corpus size per target
#   tools/fuzz.sh check REPORT    each target for FUZZ_CHECK_SECONDS (default 5)
#                                 over the committed seeds; writes a JUnit report
#
# FUZZ_TARGETS="mux sniff" runs only those. Findings land in
# build/fuzz/findings/<target>/; any finding makes the exit status non-zero.
set -uo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  run) ;;
  check) report=$(realpath -m "${2:?usage: $0 check REPORT}") ;;
  *) echo "usage: $0 run | check REPORT" >&2; exit 2 ;;
esac

build=build/fuzz
targets=(${FUZZ_TARGETS:-mux sniff requests})
jobs=${JOBS:-2}
# Speed over nothing: the malloc fill only helps reading uninitialised bytes,
# which AddressSanitizer does not report anyway.
export ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:quarantine_size_mb=64}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# Longest input per target: a request target, a sniffed body (the window is
# 512 bytes), a client's bytes (the fuzzed header limit is 512 bytes).
max_len() {
  case "$1" in
    mux) echo 1024 ;;
    sniff) echo 1024 ;;
    *) echo 2048 ;;
  esac
}

write_report() {  # <failures> <testcase xml>
  mkdir -p "$(dirname "$report")"
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo "<testsuite name=\"fuzz\" tests=\"${#targets[@]}\" failures=\"$1\" errors=\"0\">"
    printf '%s' "$2"
    echo '</testsuite>'
  } >"$report"
}

xml_escape() {
  sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' | tr -cd '\11\12\15\40-\176'
}

mkdir -p "$build"
echo "fuzz: building the targets into $build"
if ! { CC=clang CXX=clang++ cmake -S host -B "$build" -DQUARNEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
  cmake --build "$build" -j"$jobs"; } >"$build/build.log" 2>&1; then
  tail -40 "$build/build.log" >&2
  echo "fuzz: the targets did not build (see $build/build.log)" >&2
  if [ "$mode" = check ]; then
    targets=(build)
    write_report 1 '  <testcase classname="fuzz" name="build"><failure message="the fuzz targets did not build"/></testcase>
'
  fi
  exit 1
fi

seconds=${FUZZ_SECONDS:-60}
[ "$mode" = check ] && seconds=${FUZZ_CHECK_SECONDS:-5}
failures=0
cases=""
printf '\n%-9s %12s %8s %8s %10s %s\n' target executions cov ft "corpus" result
for t in "${targets[@]}"; do
  seeds=host/fuzz/corpus/$t
  work=$build/corpus/$t
  [ "$mode" = check ] && work=$build/check/$t && rm -rf "$work"
  findings=$build/findings/$t
  mkdir -p "$work" "$findings"
  log=$build/$t.log
  start=$(date +%s)
  "$build/fuzz/fuzz_$t" "$work" "$seeds" -max_total_time="$seconds" -max_len="$(max_len "$t")" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
  status=$?
  took=$(($(date +%s) - start))
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE[[:space:]]' "$log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")
  corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9]*[a-zA-Z]*\).*/\1/p' <<<"$done_line")
  if [ "$status" = 0 ] && [ -n "$done_line" ]; then
    result=ok
    cases+="  <testcase classname=\"fuzz\" name=\"$t\" time=\"$took\"/>
"
  else
    result="FINDING (exit $status, see $log and $findings)"
    failures=$((failures + 1))
    detail=$(grep -E '^(finding:|==[0-9]+==ERROR|SUMMARY:)|runtime error' "$log" | head -5 | xml_escape)
    cases+="  <testcase classname=\"fuzz\" name=\"$t\" time=\"$took\"><failure message=\"finding in $t\">$detail</failure></testcase>
"
    grep -E '^(finding:|==[0-9]+==ERROR|SUMMARY:)|runtime error' "$log" | head -5 >&2
  fi
  printf '%-9s %12s %8s %8s %10s %s\n' "$t" "${execs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$result"
done

[ "$mode" = check ] && write_report "$failures" "$cases"
[ "$failures" = 0 ]
