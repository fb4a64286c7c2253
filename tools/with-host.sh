#!/usr/bin/env bash
# Runs a command while the built host serves on 127.0.0.1:8080, then stops the
# host again: `tools/with-host.sh node tools/bench-views.mjs`.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build/host/quarnel
[ -x "$bin" ] || { echo "with-host: no $bin; run 'make build' first" >&2; exit 1; }
if (exec 3<>/dev/tcp/127.0.0.1/8080) 2>/dev/null; then
  echo "with-host: port 8080 is in use; stop the running program first" >&2
  exit 1
fi

# No desktop browser: the host only logs the client address.
(cd "$(dirname "$bin")" && QUARNEL_NO_BROWSER=1 exec ./quarnel) &
host=$!
trap 'kill -TERM "$host" 2>/dev/null; wait "$host" 2>/dev/null || true' EXIT

for _ in $(seq 100); do
  (exec 3<>/dev/tcp/127.0.0.1/8080) 2>/dev/null && break
  sleep 0.1
done
"$@"
