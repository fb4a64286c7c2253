#!/usr/bin/env bash
# wine-smoke.sh <junit-out>
# Smoke test of build/windows/quarnel.exe under Wine, headless (Xvfb), in a
# private prefix (build/windows/wineprefix). It starts the program, checks
# what it serves on 127.0.0.1:8080 (or on SMOKE_PORT, handed to the program as
# QUARNEL_PORT) including the largest script bundle and two large files over
# one kept-alive connection (the Windows program writes large bodies another
# way than the Linux one), starts it a second time, clicks the tray icon
# through a small helper (tools/wine/tray-poke.c), answers the exit question,
# and writes one JUnit test case per check to <junit-out>.
# The browser is a fake xdg-open (what Wine's URL handler calls) that only
# records the URL. Only processes this script started are ended.
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <junit-out>" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
junit=$(realpath -m "$1")

# Everything below needs one X display for the whole run.
if [ -z "${QUARNEL_SMOKE_DISPLAY:-}" ]; then
  exec env QUARNEL_SMOKE_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$junit"
fi

port=${SMOKE_PORT:-8080}
if ! [[ "$port" =~ ^[0-9]{1,5}$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "wine-smoke: SMOKE_PORT must be a port number from 1 to 65535, not '$port'" >&2
  exit 2
fi
# Unset, the program is tested on its own default port.
[ "$port" != 8080 ] && export QUARNEL_PORT=$port

out=$root/build/windows
work=$root/build/windows-smoke
dist=$root/assets/quarnel-platform/dist
url=http://127.0.0.1:$port/platform/
export WINEPREFIX=$out/wineprefix
export WINEDEBUG=-all
# No Mono or Gecko prompts, no menu entries written into the user's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

names=()
failures=()
check() {  # check <name> <failure message or empty>
  names+=("$1")
  failures+=("$2")
  if [ -z "$2" ]; then echo "  ok    $1"; else echo "  FAIL  $1: $2"; fi
}

xml() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' <<<"$1"; }

write_report() {
  local failed=0 i
  for i in "${!names[@]}"; do [ -n "${failures[$i]}" ] && failed=$((failed + 1)); done
  mkdir -p "$(dirname "$junit")"
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo "<testsuite name=\"windows\" tests=\"${#names[@]}\" failures=\"$failed\">"
    for i in "${!names[@]}"; do
      if [ -z "${failures[$i]}" ]; then
        echo "  <testcase classname=\"windows\" name=\"$(xml "${names[$i]}")\"/>"
      else
        echo "  <testcase classname=\"windows\" name=\"$(xml "${names[$i]}")\">"
        echo "    <failure message=\"$(xml "${failures[$i]}")\"/>"
        echo "  </testcase>"
      fi
    done
    echo '</testsuite>'
  } >"$junit"
  echo "wine-smoke: $((${#names[@]} - failed)) passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# Fails every check that could not run, with the reason.
give_up() {
  local reason=$1
  shift
  local name
  for name in "$@"; do check "$name" "$reason"; done
  finish
}

first_pid=
finish() {
  if [ -n "$first_pid" ] && kill -0 "$first_pid" 2>/dev/null; then
    # A clean quit did not happen: end this prefix's processes only.
    wineserver -k 2>/dev/null
    wait "$first_pid" 2>/dev/null
  fi
  wineserver -k 2>/dev/null
  write_report
  exit $?
}

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

# wait_for <seconds> <command...>: polls every half second.
wait_for() {
  local limit=$(($1 * 2))
  shift
  local i
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    sleep 0.5
  done
  return 1
}

opened_count() { [ -f "$work/opened" ] && wc -l <"$work/opened" || echo 0; }
opened_at_least() { [ "$(opened_count)" -ge "$1" ]; }
running() { kill -0 "$1" 2>/dev/null; }
not_running() { ! kill -0 "$1" 2>/dev/null; }
port_refused() { ! port_in_use; }

# get <path> <body-file> <headers-file>: status code on stdout, 000 when refused.
get() { node "$root/tools/wine/http-get.mjs" "http://127.0.0.1:$port$1" "$2" "$3"; }
header() { sed -n "s/^$2: //Ip" "$1" | head -n 1; }

serves_client() {
  local status
  status=$(get /platform/ "$work/platform.html" "$work/platform.headers")
  [ "$status" = 200 ] && cmp -s "$work/platform.html" "$dist/index.html"
}

all_checks=(
  "starts and serves the client index.html at /platform/"
  "serves the landing page at /"
  "serves the largest script bundle byte for byte"
  "serves two large files in a row on one kept-alive connection"
  "opens the browser on the client at start"
  "a second start opens the browser and exits at once"
  "the first instance keeps serving after the second start"
  "a left click on the icon opens the browser again"
  "a right click answered no keeps the program running and answering clicks"
  "a right click answered yes quits and closes the server"
  "with the port held by another program it says so, opens no browser and exits non-zero"
  "copied alone, without icon.ico, it shows the icon built into it"
)

echo "wine-smoke: $out/quarnel.exe under $(wine --version 2>/dev/null)"
if [ ! -f "$out/quarnel.exe" ] || [ ! -f "$out/icon.ico" ]; then
  give_up "build/windows/quarnel.exe or icon.ico missing (run tools/build-windows.sh)" "${all_checks[@]}"
fi
if port_in_use; then
  give_up "port $port on 127.0.0.1 is taken by another process: stop it, or set SMOKE_PORT to a free port (nothing was ended)" \
    "${all_checks[@]}"
fi
# Files from 32 KiB on are written in large pieces: the bundles are all above that.
largest=$(find "$dist" -type f -name '*.js' -printf '%s %P\n' | sort -rn | head -n 1 | cut -d' ' -f2-)
mapfile -t two_largest < <(find "$dist" -type f -printf '%s %P\n' | sort -rn | head -n 2 | cut -d' ' -f2-)

rm -rf "$work" && mkdir -p "$work/bin"
x86_64-w64-mingw32-gcc-posix -O2 -Wall -static -o "$work/tray-poke.exe" "$root/tools/wine/tray-poke.c" -luser32 ||
  give_up "could not build the tray-poke helper" "${all_checks[@]}"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >> '$work/opened'
EOF
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

# A leftover server of this prefix (an interrupted run) would hold the display of a dead Xvfb.
wineserver -k 2>/dev/null
# First use of a prefix sets it up, which takes a while.
if ! timeout 600 wineboot -i >"$work/wineboot.log" 2>&1; then
  give_up "wineboot failed (see $work/wineboot.log)" "${all_checks[@]}"
fi
wineserver -w 2>/dev/null

poke() { (cd "$work" && timeout 60 wine tray-poke.exe "$@" >/dev/null 2>&1); }

# ---- a start while another program holds the port: a message, no browser, a non-zero exit
node -e 'require("net").createServer((s) => s.end("HTTP/1.0 200 OK\r\n\r\nanother program")).listen(Number(process.argv[1]), "127.0.0.1")' "$port" &
holder_pid=$!
if ! wait_for 20 port_in_use; then
  check "${all_checks[10]}" "could not hold port $port for the check"
else
  (cd "$out" && exec timeout 60 wine quarnel.exe >"$work/taken.log" 2>&1) &
  taken_pid=$!
  poke answer port
  answer_status=$?
  wait "$taken_pid"
  taken_status=$?
  if [ "$answer_status" -ne 0 ]; then
    check "${all_checks[10]}" "no port-taken message box was shown (tray-poke answer port: status $answer_status; log: $(tail -n 2 "$work/taken.log" | tr '\n' ' '))"
  elif [ "$taken_status" -eq 0 ] || [ "$taken_status" -eq 124 ]; then
    check "${all_checks[10]}" "the program ended with status $taken_status"
  elif [ "$(opened_count)" -ne 0 ]; then
    check "${all_checks[10]}" "the browser was opened on the other program's port"
  elif ! grep -q "已被其他程序占用" "$work/taken.log"; then
    check "${all_checks[10]}" "the log does not say why: $(tail -n 2 "$work/taken.log" | tr '\n' ' ')"
  else
    check "${all_checks[10]}" ""
  fi
fi
kill "$holder_pid" 2>/dev/null
wait "$holder_pid" 2>/dev/null
wineserver -w 2>/dev/null
wait_for 20 port_refused || give_up "port $port stayed held after the port check" "${all_checks[@]:0:10}" "${all_checks[11]}"

# ---- first start, from the program's folder so that it finds icon.ico
(cd "$out" && exec wine quarnel.exe >"$work/first.log" 2>&1) &
first_pid=$!

if ! wait_for 120 serves_client; then
  reason="no client index.html at /platform/ within 120 s"
  grep -q "HTTP 服务启动失败" "$work/first.log" 2>/dev/null &&
    reason="the program could not listen on $port (taken by another process?): $(tail -n 1 "$work/first.log")"
  running "$first_pid" || reason="$reason; the program ended: $(tail -n 3 "$work/first.log" | tr '\n' ' ')"
  give_up "$reason" "${all_checks[@]:0:10}" "${all_checks[11]}"
fi
content_type=$(header "$work/platform.headers" Content-Type)
if [ "$content_type" = "text/html; charset=utf-8" ]; then
  check "${all_checks[0]}" ""
else
  check "${all_checks[0]}" "Content-Type was '$content_type'"
fi

status=$(get / "$work/root.html" "$work/root.headers")
if [ "$status" != 200 ] || ! cmp -s "$work/root.html" "$root/assets/index.html"; then
  check "${all_checks[1]}" "GET / gave status $status and not the landing index.html"
elif [ "$(header "$work/root.headers" Cache-Control)" != "no-store" ]; then
  check "${all_checks[1]}" "GET / without Cache-Control: no-store"
else
  check "${all_checks[1]}" ""
fi

size=$(stat -c %s "$dist/$largest" 2>/dev/null || echo 0)
status=$(get "/platform/$largest" "$work/largest.js" "$work/largest.headers")
if [ "$size" -lt 32768 ]; then
  check "${all_checks[2]}" "the largest bundle ($largest) is only $size bytes: nothing here takes the large-file path"
elif [ "$status" != 200 ]; then
  check "${all_checks[2]}" "GET /platform/$largest gave status $status"
elif ! cmp "$work/largest.js" "$dist/$largest" >"$work/largest.cmp" 2>&1; then
  check "${all_checks[2]}" "/platform/$largest differs from the build: $(head -n 1 "$work/largest.cmp")"
elif [ "$(header "$work/largest.headers" Content-Type)" != "application/javascript" ]; then
  check "${all_checks[2]}" "/platform/$largest came as '$(header "$work/largest.headers" Content-Type)'"
else
  check "${all_checks[2]}" ""
fi
echo "        ($largest, $size bytes)"

pairs=()
for file in "${two_largest[@]}"; do pairs+=("/platform/$file=$dist/$file"); done
result=$(node "$root/tools/wine/http-keepalive.mjs" "http://127.0.0.1:$port" "${pairs[@]}")
if [ "${#two_largest[@]}" -eq 2 ] && [ "$result" = ok ]; then
  check "${all_checks[3]}" ""
else
  check "${all_checks[3]}" "${result:-no files to fetch}"
fi
echo "        (${two_largest[*]})"

if wait_for 30 opened_at_least 1 && [ "$(head -n 1 "$work/opened")" = "$url" ]; then
  check "${all_checks[4]}" ""
else
  check "${all_checks[4]}" "the browser was not asked for $url (got: $(head -n 1 "$work/opened" 2>/dev/null))"
fi

# ---- second start: hands over to the first and ends
before=$(opened_count)
start=$(date +%s)
(cd "$out" && timeout 60 wine quarnel.exe >"$work/second.log" 2>&1)
second_status=$?
took=$(($(date +%s) - start))
if [ "$second_status" -ne 0 ]; then
  check "${all_checks[5]}" "the second start ended with status $second_status after $took s"
elif ! wait_for 30 opened_at_least $((before + 1)); then
  check "${all_checks[5]}" "the second start did not open the browser"
else
  check "${all_checks[5]}" ""
fi
echo "        (the second start took $took s)"
if running "$first_pid" && serves_client; then
  check "${all_checks[6]}" ""
else
  check "${all_checks[6]}" "the first instance stopped serving"
fi

# ---- the icon's clicks, as the notification area delivers them
before=$(opened_count)
if ! poke left; then
  check "${all_checks[7]}" "no tray window to click (tray-poke left failed)"
elif wait_for 30 opened_at_least $((before + 1)); then
  check "${all_checks[7]}" ""
else
  check "${all_checks[7]}" "the left click did not open the browser"
fi

poke right
poke answer no
answer_status=$?
# The answer has been taken once the question is gone (tray-poke waits for
# that). A quit it started would end the loop before a left click posted now.
before=$(opened_count)
if [ "$answer_status" -ne 0 ]; then
  check "${all_checks[8]}" "the exit question was not shown and closed as expected (tray-poke answer no: status $answer_status)"
elif ! poke left; then
  check "${all_checks[8]}" "the tray window was gone after answering no"
elif ! wait_for 30 opened_at_least $((before + 1)); then
  check "${all_checks[8]}" "a left click after answering no did not open the browser"
elif running "$first_pid" && serves_client; then
  check "${all_checks[8]}" ""
else
  check "${all_checks[8]}" "the program stopped after answering no"
fi

poke right
poke answer yes
answer_status=$?
if [ "$answer_status" -ne 0 ]; then
  check "${all_checks[9]}" "the exit question was not shown as expected (tray-poke answer yes: status $answer_status)"
elif ! wait_for 60 not_running "$first_pid"; then
  check "${all_checks[9]}" "the program was still running 60 s after answering yes"
else
  wait "$first_pid"
  first_status=$?
  first_pid=
  if [ "$first_status" -ne 0 ]; then
    check "${all_checks[9]}" "the program ended with status $first_status"
  elif ! wait_for 10 port_refused; then
    check "${all_checks[9]}" "port $port still accepts connections after the quit"
  else
    check "${all_checks[9]}" ""
  fi
fi

# ---- copied alone into an empty folder and started there: the icon comes from the program itself
mkdir -p "$work/alone"
cp "$out/quarnel.exe" "$work/alone/"
(cd "$work/alone" && exec wine quarnel.exe >"$work/alone.log" 2>&1) &
first_pid=$!
if ! wait_for 120 serves_client; then
  check "${all_checks[11]}" "the copy did not serve the client within 120 s: $(tail -n 2 "$work/alone.log" | tr '\n' ' ')"
else
  if grep -q "未找到程序图标" "$work/alone.log"; then
    check "${all_checks[11]}" "it fell back to the system icon: $(grep "未找到程序图标" "$work/alone.log" | head -n 1)"
  else
    check "${all_checks[11]}" ""
  fi
  poke right
  poke answer yes
  wait_for 60 not_running "$first_pid" && wait "$first_pid"
  first_pid=
fi

finish
