#!/usr/bin/env bash
# Measures the web host against nginx serving the same client build, in one run:
# requests/s and p99 latency on the client's index, a client route (index
# fallback) and the largest script chunk; the host's peak RSS and its time from
# start to first answered request. Prints figures; it is not a test.
#
# Needs build/host/quarnel (make build), wrk, nginx (nginx-light) and node.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

HOST_PORT=8080
NGINX_PORT=${NGINX_PORT:-18080}
DURATION=${DURATION:-10s}
# Runs per target and server, alternating host and nginx; the median is shown,
# which keeps a burst of other work on the machine from deciding a figure.
ROUNDS=${ROUNDS:-3}
THREADS=2
CONNECTIONS=64

host_bin=$root/build/host/quarnel
dist=$root/assets/quarnel-platform/dist
work=$root/build/bench-host

die() { echo "bench-host: $*" >&2; exit 1; }

[ -x "$host_bin" ] || die "no $host_bin; run 'make build' first"
[ -f "$dist/index.html" ] || die "no client build in $dist; run 'cd client && npm run build'"
for tool in wrk nginx node; do
  command -v "$tool" >/dev/null || die "$tool is not installed"
done

port_busy() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
if port_busy "$HOST_PORT"; then
  die "port $HOST_PORT is in use (another host running?); stop it and run again"
fi
if port_busy "$NGINX_PORT"; then
  die "port $NGINX_PORT is in use; set NGINX_PORT to a free port"
fi

largest=$(cd "$dist/assets" && ls -S -- *.js | head -n 1)
[ -n "$largest" ] || die "no script chunk in $dist/assets"
largest_size=$(stat -c %s "$dist/assets/$largest")

rm -rf "$work" && mkdir -p "$work/nginx/logs" "$work/www"
ln -s "$dist" "$work/www/platform"

host_pid=""
nginx_pid=""
# Stops what this script started, by process id.
cleanup() {
  if [ -n "$host_pid" ]; then kill "$host_pid" 2>/dev/null || true; fi
  if [ -n "$nginx_pid" ]; then kill "$nginx_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# --- the host: start it and time the first answer ----------------------------
# node spawns the host and polls it every half millisecond; the clock starts at
# the spawn, not at node's own start-up.
probe=$(cd "$root/build/host" && node --input-type=module - "$host_bin" "$HOST_PORT" <<'EOF'
import { spawn } from 'node:child_process';
import http from 'node:http';
const [bin, port] = process.argv.slice(2);
const started = process.hrtime.bigint();
// BROWSER=true keeps the shell's browser launch from opening anything.
const child = spawn(bin, [], { detached: true, stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, BROWSER: 'true' } });
child.unref();
const agent = new http.Agent({ keepAlive: false });
function attempt() {
  const req = http.get({ host: '127.0.0.1', port, path: '/platform/', agent }, (res) => {
    res.resume();
    res.on('end', () => {
      const ms = Number(process.hrtime.bigint() - started) / 1e6;
      console.log(`${child.pid} ${ms.toFixed(2)} ${res.statusCode}`);
      process.exit(0);
    });
  });
  req.on('error', () => {
    if (Number(process.hrtime.bigint() - started) > 5e9) { console.log(`${child.pid} timeout 0`); process.exit(0); }
    setTimeout(attempt, 0.5);
  });
}
attempt();
EOF
)
read -r host_pid first_ms first_status <<<"$probe"
[ "$first_ms" != timeout ] || die "the host did not answer within 5 s"
[ "$first_status" = 200 ] || die "the host answered $first_status on /platform/"

# --- nginx: same files under /platform/ with the index fallback ---------------
cat >"$work/nginx/nginx.conf" <<EOF
user root;
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log warn;
daemon off;
events { worker_connections 4096; }
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log off;
  sendfile on;
  tcp_nopush on;
  tcp_nodelay on;
  keepalive_requests 100000000;
  open_file_cache max=1000 inactive=60s;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  server {
    listen 127.0.0.1:$NGINX_PORT;
    root $work/www;
    location /platform/ { try_files \$uri /platform/index.html; }
  }
}
EOF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -e "$work/nginx/logs/error.log" \
  </dev/null >>"$work/nginx/logs/error.log" 2>&1 &
nginx_pid=$!
for _ in $(seq 1 100); do
  port_busy "$NGINX_PORT" && break
  sleep 0.05
done
port_busy "$NGINX_PORT" || die "nginx did not start (see $work/nginx/logs/error.log)"

# --- load --------------------------------------------------------------------
to_ms() {  # wrk latency ("812.00us", "3.21ms", "1.02s") in milliseconds
  awk -v v="$1" 'BEGIN {
    if (v ~ /us$/) { sub(/us$/, "", v); printf "%.3f", v / 1000 }
    else if (v ~ /ms$/) { sub(/ms$/, "", v); printf "%.3f", v }
    else if (v ~ /m$/) { sub(/m$/, "", v); printf "%.3f", v * 60000 }
    else { sub(/s$/, "", v); printf "%.3f", v * 1000 } }'
}

# Prints "requests/s p99-ms" for one URL.
load() {
  local out rps p99
  out=$(wrk -t"$THREADS" -c"$CONNECTIONS" -d"$DURATION" --latency "$1")
  rps=$(awk '/^Requests\/sec:/ { print $2 }' <<<"$out")
  p99=$(awk '$1 == "99%" { print $2 }' <<<"$out")
  if grep -q "Non-2xx" <<<"$out"; then echo "bench-host: non-2xx answers from $1" >&2; fi
  echo "$rps $(to_ms "$p99")"
}

declare -a names=("index" "fallback" "largest chunk")
declare -a paths=("/platform/" "/platform/knowledge/earth-rotation" "/platform/assets/$largest")

printf '\nwrk: %s threads, %s connections, %s per run, median of %s runs; host on :%s, nginx on :%s\n' \
  "$THREADS" "$CONNECTIONS" "$DURATION" "$ROUNDS" "$HOST_PORT" "$NGINX_PORT"
printf 'largest chunk: %s (%s bytes)\n\n' "$largest" "$largest_size"
printf '%-14s %12s %12s %7s %11s %11s\n' target "host req/s" "nginx req/s" ratio "host p99" "nginx p99"

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -a ratios p99s
for i in "${!paths[@]}"; do
  h_rpss="" h_p99s="" n_rpss="" n_p99s=""
  for _ in $(seq 1 "$ROUNDS"); do
    read -r rps p99 <<<"$(load "http://127.0.0.1:$HOST_PORT${paths[$i]}")"
    h_rpss+=" $rps" h_p99s+=" $p99"
    read -r rps p99 <<<"$(load "http://127.0.0.1:$NGINX_PORT${paths[$i]}")"
    n_rpss+=" $rps" n_p99s+=" $p99"
  done
  h_rps=$(median <<<"$h_rpss") h_p99=$(median <<<"$h_p99s")
  n_rps=$(median <<<"$n_rpss") n_p99=$(median <<<"$n_p99s")
  ratio=$(awk -v a="$h_rps" -v b="$n_rps" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
  ratios[$i]=$ratio
  p99s[$i]="$h_p99 $n_p99"
  printf '%-14s %12s %12s %6sx %9sms %9sms\n' "${names[$i]}" "$h_rps" "$n_rps" "$ratio" "$h_p99" "$n_p99"
done

[ -r "/proc/$host_pid/status" ] || die "the host (pid $host_pid) exited during the run"
hwm_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$host_pid/status")
tree_bytes=$(find "$root/assets" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
rss_mb=$(awk -v k="$hwm_kb" 'BEGIN { printf "%.1f", k / 1024 }')
tree_mb=$(awk -v b="$tree_bytes" 'BEGIN { printf "%.1f", b / 1048576 }')
limit_mb=$(awk -v b="$tree_bytes" 'BEGIN { printf "%.1f", b / 1048576 + 16 }')

printf '\nhost peak RSS (VmHWM): %s MB; embedded tree %s MB; goal < %s MB\n' "$rss_mb" "$tree_mb" "$limit_mb"
printf 'host start to first answered request: %s ms; goal <= 50 ms\n' "$first_ms"

verdict() { if [ "$1" = 1 ]; then echo met; else echo "NOT met"; fi; }
small_ok=$(awk -v a="${ratios[0]}" -v b="${ratios[1]}" 'BEGIN { print (a >= 2.5 && b >= 2.5) ? 1 : 0 }')
large_ok=$(awk -v a="${ratios[2]}" 'BEGIN { print (a >= 1) ? 1 : 0 }')
p99_ok=1
for i in "${!p99s[@]}"; do
  read -r h n <<<"${p99s[$i]}"
  p99_ok=$(awk -v h="$h" -v n="$n" -v ok="$p99_ok" 'BEGIN { print (ok && h <= n) ? 1 : 0 }')
done
rss_ok=$(awk -v r="$rss_mb" -v l="$limit_mb" 'BEGIN { print (r < l) ? 1 : 0 }')
start_ok=$(awk -v t="$first_ms" 'BEGIN { print (t <= 50) ? 1 : 0 }')

printf '\ngoals: small responses >= 2.5x nginx: %s; largest chunk >= nginx: %s; p99 <= nginx: %s; RSS: %s; first answer: %s\n' \
  "$(verdict "$small_ok")" "$(verdict "$large_ok")" "$(verdict "$p99_ok")" "$(verdict "$rss_ok")" "$(verdict "$start_ok")"
