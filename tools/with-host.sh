#!/usr/bin/env bash
# Runs a command while the built host serves on 127.0.0.1:$QUARNEL_PORT
# (default 8080), then stops the host again:
#   tools/with-host.sh node tools/bench-views.mjs
#   QUARNEL_PORT=8190 tools/with-host.sh node tools/bench-3d.mjs
# The command finds the host at $BENCH_ORIGIN.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build/host/quarnel
port=${QUARNEL_PORT:-8080}
[ -x "$bin" ] || { echo "with-host: no $bin; run 'make build' first" >&2; exit 1; }
if (exec 3<>/dev/tcp/127.0.0.1/"$port") 2>/dev/null; then
  echo "with-host: port $port is in use; stop the running program first or set QUARNEL_PORT" >&2
  exit 1
fi

# No desktop browser: the host only logs the client address. A private runtime
# directory holds its single-instance lock, so a copy of the program already
# open elsewhere does not make this one a second start that exits at once.
runtime=$(mktemp -d)
(cd "$(dirname "$bin")" && QUARNEL_NO_BROWSER=1 QUARNEL_PORT=$port XDG_RUNTIME_DIR=$runtime exec ./quarnel) &
host=$!
trap 'kill -TERM "$host" 2>/dev/null; wait "$host" 2>/dev/null || true; rm -rf "$runtime"' EXIT

for _ in $(seq 100); do
  (exec 3<>/dev/tcp/127.0.0.1/"$port") 2>/dev/null && break
  kill -0 "$host" 2>/dev/null || { echo "with-host: the host ended before serving" >&2; exit 1; }
  sleep 0.1
done
export BENCH_ORIGIN=http://127.0.0.1:$port
"$@"
