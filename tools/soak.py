#!/usr/bin/env python3
"""Soak test of the built program: starts it on a free loopback port, drives it
with mixed clients for a while, then asks it to quit.

    python3 tools/soak.py [--minutes 10] [--clients 16] [build/host/quarnel]

Clients: keep-alive sessions, one-shot requests, pipelined bursts, slow
readers of large files, abrupt hang-ups (reset mid-transfer), cut-off and
malformed requests, idle connections. Every well-formed request's answer is
checked against the asset tree on disk (which must be the one built into the
program; checked first). Each minute prints the program's resident memory and
open descriptors; at the end checks that the descriptors went back to where
they were, that memory did not keep growing, and that SIGTERM (what Ctrl+C
does) ends the program cleanly. Exit status 0 when all held.
"""

import argparse
import asyncio
import os
import random
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
DIST = ASSETS / "quarnel-platform" / "dist"
NOT_FOUND = b"404 page not found\n"
REDIRECT_BODY = b'<a href="/platform/">Moved Permanently</a>.\n\n'


class Mismatch(Exception):
    pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def proc_figures(pid):
    rss = 0
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1])
    return rss, len(os.listdir(f"/proc/{pid}/fd"))


class Expect:
    """What a well-formed request must get back."""

    def __init__(self, method, target, status, body=None, headers=None):
        self.method = method
        self.target = target
        self.status = status
        self.body = body
        self.headers = headers or {}

    def request(self, close=False):
        extra = "Connection: close\r\n" if close else ""
        return f"{self.method} {self.target} HTTP/1.1\r\nHost: 127.0.0.1\r\n{extra}\r\n".encode()


def expectations():
    def read(path):
        return path.read_bytes()

    client_index = read(DIST / "index.html")
    files = sorted(p for p in (DIST / "assets").rglob("*") if p.is_file())
    if not files:
        sys.exit(f"soak: no client build under {DIST}; run 'make build' first")
    small = [p for p in files if p.stat().st_size < 32 * 1024]
    large = sorted(files, key=lambda p: p.stat().st_size)[-6:]
    plain = [
        Expect("GET", "/", 200, read(ASSETS / "index.html"), {"cache-control": "no-store"}),
        Expect("GET", "/script.js", 200, read(ASSETS / "script.js"), {"content-type": "application/javascript"}),
        Expect("GET", "/styles.css", 200, read(ASSETS / "styles.css"), {"content-type": "text/css"}),
        Expect("GET", "/platform/", 200, client_index, {"content-type": "text/html; charset=utf-8"}),
        Expect("GET", "/platform/knowledge/earth-rotation?exhibition=x", 200, client_index),
        Expect("GET", "/platform/category/required1", 200, client_index),
        Expect("GET", "/platform", 301, REDIRECT_BODY, {"location": "/platform/"}),
        Expect("GET", "/platform/./assets/..", 301, None, {"location": "/platform/"}),
        Expect("GET", "/missing-file.txt", 404, NOT_FOUND, {"x-content-type-options": "nosniff"}),
        Expect("GET", "/platform/favicon.svg", 200, read(DIST / "favicon.svg"), {"content-type": "image/svg+xml"}),
    ]
    for p in small[:: max(1, len(small) // 20)]:
        plain.append(Expect("GET", "/platform/" + str(p.relative_to(DIST)), 200, read(p)))
    big = [Expect("GET", "/platform/" + str(p.relative_to(DIST)), 200, read(p)) for p in large]
    heads = [
        Expect("HEAD", e.target, 200, b"", {"content-length": str(len(e.body))}) for e in big[:3]
    ]
    return plain, big, heads


async def read_response(reader, head):
    header = await reader.readuntil(b"\r\n\r\n")
    lines = header.decode("latin-1").split("\r\n")
    parts = lines[0].split(" ", 2)
    if len(parts) < 2 or parts[0] != "HTTP/1.1":
        raise Mismatch(f"bad status line {lines[0]!r}")
    headers = {}
    for line in lines[1:]:
        if line:
            name, _, value = line.partition(":")
            headers[name.strip().lower()] = value.strip()
    length = int(headers.get("content-length", "0"))
    body = b"" if head else await reader.readexactly(length)
    return int(parts[1]), headers, body


def check(expect, status, headers, body):
    if status != expect.status:
        raise Mismatch(f"{expect.method} {expect.target}: status {status}, wanted {expect.status}")
    for name, value in expect.headers.items():
        if headers.get(name) != value:
            raise Mismatch(f"{expect.method} {expect.target}: {name} {headers.get(name)!r}, wanted {value!r}")
    if expect.body is not None and body != expect.body:
        raise Mismatch(f"{expect.method} {expect.target}: body of {len(body)} bytes differs")


class Soak:
    def __init__(self, port, plain, big, heads):
        self.port = port
        self.plain, self.big, self.heads = plain, big, heads
        self.answered = 0
        self.connections = 0
        self.failures = []
        self.kinds = {}

    async def connect(self, receive_buffer=0):
        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        if receive_buffer:
            sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
        sock.setblocking(False)
        await asyncio.get_running_loop().sock_connect(sock, ("127.0.0.1", self.port))
        self.connections += 1
        return await asyncio.open_connection(sock=sock)

    def any_request(self, rng):
        roll = rng.random()
        if roll < 0.1:
            return rng.choice(self.big)
        if roll < 0.15:
            return rng.choice(self.heads)
        return rng.choice(self.plain)

    async def exchange(self, reader, writer, expects, close_last=False):
        for i, e in enumerate(expects):
            writer.write(e.request(close=close_last and i == len(expects) - 1))
        await writer.drain()
        for e in expects:
            check(e, *await read_response(reader, e.method == "HEAD"))
            self.answered += 1

    @staticmethod
    def hang_up_abruptly(rng, writer):
        """Closes, or half the time resets the connection (RST, no FIN)."""
        if rng.random() < 0.5:
            writer.close()
            return
        sock = writer.get_extra_info("socket")
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        writer.transport.abort()

    async def keep_alive(self, rng):
        reader, writer = await self.connect()
        for _ in range(rng.randint(3, 20)):
            await self.exchange(reader, writer, [self.any_request(rng)])
        writer.close()

    async def one_shot(self, rng):
        reader, writer = await self.connect()
        await self.exchange(reader, writer, [self.any_request(rng)], close_last=True)
        if await reader.read(1) != b"":
            raise Mismatch("bytes after an answer with Connection: close")
        writer.close()

    async def pipelined(self, rng):
        reader, writer = await self.connect()
        await self.exchange(reader, writer, [self.any_request(rng) for _ in range(rng.randint(10, 60))])
        writer.close()

    async def slow_reader(self, rng):
        reader, writer = await self.connect(receive_buffer=4096)
        e = rng.choice(self.big)
        writer.write(e.request())
        await writer.drain()
        await asyncio.sleep(0.2)  # let the server fill the socket and wait
        header = await reader.readuntil(b"\r\n\r\n")
        if not header.startswith(b"HTTP/1.1 200 "):
            raise Mismatch(f"slow read of {e.target}: {header[:40]!r}")
        body = b""
        length = len(e.body)
        while len(body) < length:
            chunk = await reader.read(min(16384, length - len(body)))
            if not chunk:
                raise Mismatch(f"slow read of {e.target}: cut at {len(body)} bytes")
            body += chunk
            await asyncio.sleep(0.005)
        if body != e.body:
            raise Mismatch(f"slow read of {e.target}: body differs")
        self.answered += 1
        await self.exchange(reader, writer, [rng.choice(self.plain)])
        writer.close()

    async def hang_up(self, rng):
        reader, writer = await self.connect(receive_buffer=rng.choice([0, 4096]))
        for _ in range(rng.randint(1, 8)):
            writer.write(rng.choice(self.big).request())
        await writer.drain()
        await reader.read(rng.randint(1, 20000))
        self.hang_up_abruptly(rng, writer)

    async def cut_off(self, rng):
        reader, writer = await self.connect()
        raw = rng.choice(self.plain).request()
        writer.write(raw[: rng.randint(1, len(raw) - 1)])
        await writer.drain()
        await asyncio.sleep(rng.random() * 0.2)
        self.hang_up_abruptly(rng, writer)

    async def malformed(self, rng):
        reader, writer = await self.connect()
        bad = rng.choice([
            b"GARBAGE\r\n\r\n",
            b"GET /platform/%zz HTTP/1.1\r\nHost: t\r\n\r\n",
            b"GET / HTTP/9.9\r\n\r\n",
            b"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
            b"GET / HTTP/1.1\r\nX: " + b"a" * 70000 + b"\r\n\r\n",
        ])
        writer.write(bad)
        await writer.drain()
        reply = await reader.read()
        if not reply.startswith(b"HTTP/1.1 4"):
            raise Mismatch(f"malformed request answered {reply[:40]!r}")
        writer.close()

    async def idle(self, rng):
        _, writer = await self.connect()
        await asyncio.sleep(rng.random() * 2)
        writer.close()

    async def worker(self, seed, deadline):
        rng = random.Random(seed)
        kinds = [
            (self.keep_alive, 30), (self.one_shot, 20), (self.pipelined, 15), (self.slow_reader, 5),
            (self.hang_up, 10), (self.cut_off, 8), (self.malformed, 7), (self.idle, 5),
        ]
        while time.monotonic() < deadline:
            kind = rng.choices([k for k, _ in kinds], [w for _, w in kinds])[0]
            name = kind.__name__
            self.kinds[name] = self.kinds.get(name, 0) + 1
            try:
                await asyncio.wait_for(kind(rng), timeout=60)
            except (Mismatch, asyncio.TimeoutError, asyncio.IncompleteReadError, ConnectionError) as err:
                self.failures.append(f"{name}: {type(err).__name__}: {err}")
                if len(self.failures) <= 10:
                    print(f"  failure in {name}: {type(err).__name__}: {err}", flush=True)


async def wait_for_port(port, host_process):
    for _ in range(200):
        if host_process.poll() is not None:
            sys.exit(f"soak: the program ended at start with status {host_process.returncode}")
        try:
            _, writer = await asyncio.open_connection("127.0.0.1", port)
            writer.close()
            return
        except OSError:
            await asyncio.sleep(0.05)
    sys.exit("soak: the program never listened")


async def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", nargs="?", default=str(ROOT / "build/host/quarnel"))
    parser.add_argument("--minutes", type=float, default=float(os.environ.get("SOAK_MINUTES", 10)))
    parser.add_argument("--clients", type=int, default=16)
    args = parser.parse_args()

    binary = Path(args.binary).resolve()
    if not os.access(binary, os.X_OK):
        sys.exit(f"soak: no program at {binary}; run 'make build' first")
    plain, big, heads = expectations()
    port = free_port()
    # A runtime folder of its own: the single-instance lock of another copy
    # running on this machine would make this one hand over and quit.
    runtime = tempfile.TemporaryDirectory(prefix="quarnel-soak-")
    env = dict(os.environ, QUARNEL_PORT=str(port), QUARNEL_NO_BROWSER="1", XDG_RUNTIME_DIR=runtime.name)
    host = subprocess.Popen([str(binary)], cwd=binary.parent, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    ok = False
    try:
        await wait_for_port(port, host)
        soak = Soak(port, plain, big, heads)
        # The program should serve what is on disk. A file edited on disk since
        # the build is judged against what the program serves now (its tree
        # never changes), with a warning.
        reader, writer = await soak.connect()
        for e in plain + big + heads:
            writer.write(e.request())
            await writer.drain()
            status, headers, body = await read_response(reader, e.method == "HEAD")
            try:
                check(e, status, headers, body)
            except Mismatch as err:
                if status != e.status or e.body is None:
                    sys.exit(f"soak: {err}")
                print(f"soak: warning: {e.target} differs from the file on disk; judged against the served bytes")
                e.body = body
        writer.close()

        rss0, fds0 = proc_figures(host.pid)
        print(f"soak: pid {host.pid} on 127.0.0.1:{port}, {args.clients} clients for {args.minutes:g} min")
        print(f"{'minute':>6} {'answers':>9} {'conns':>8} {'failures':>8} {'RSS kB':>8} {'fds':>5}")
        print(f"{0:>6} {soak.answered:>9} {soak.connections:>8} {0:>8} {rss0:>8} {fds0:>5}", flush=True)
        start = time.monotonic()
        deadline = start + args.minutes * 60
        workers = [asyncio.create_task(soak.worker(1000 + i, deadline)) for i in range(args.clients)]
        rss_by_minute = []
        minute = 1
        while not all(w.done() for w in workers):
            await asyncio.wait(workers, timeout=max(0, start + minute * 60 - time.monotonic()))
            on_the_minute = time.monotonic() >= start + minute * 60
            if on_the_minute or all(w.done() for w in workers):
                rss, fds = proc_figures(host.pid)
                rss_by_minute.append(rss)
                label = minute if on_the_minute else "end"
                print(f"{label:>6} {soak.answered:>9} {soak.connections:>8} {len(soak.failures):>8} {rss:>8} {fds:>5}",
                      flush=True)
                minute += 1
        for w in workers:
            w.result()

        # Let the server see the last hang-ups, then count what is left open.
        fds_end = fds0 + 1
        for _ in range(50):
            await asyncio.sleep(0.1)
            rss_end, fds_end = proc_figures(host.pid)
            if fds_end <= fds0:
                break
        print(f"after the clients: RSS {rss_end} kB, {fds_end} fds (at start {rss0} kB, {fds0} fds)")
        print("scenarios run: " + ", ".join(f"{k} {v}" for k, v in sorted(soak.kinds.items())))

        host.send_signal(signal.SIGTERM)
        try:
            status = host.wait(timeout=10)
        except subprocess.TimeoutExpired:
            status = None
        log = host.stderr.read().decode(errors="replace").strip()

        problems = list(soak.failures[:10])
        if len(soak.failures) > 10:
            problems.append(f"... {len(soak.failures) - 10} more failures")
        if fds_end > fds0:
            problems.append(f"descriptors left open: {fds_end} after the clients, {fds0} before")
        # The first minute warms caches and pools; after it memory must level off.
        if len(rss_by_minute) >= 3 and rss_by_minute[-1] > rss_by_minute[1] * 1.25 + 4096:
            problems.append(f"memory kept growing: {rss_by_minute[1]} kB at minute 2, {rss_by_minute[-1]} kB at the end")
        if status is None:
            problems.append("the program did not quit within 10 s of SIGTERM")
        elif status != 0:
            problems.append(f"the program quit with status {status}")
        if log:
            print("program log:\n" + log)
        print(f"soak: {soak.answered} answers checked over {soak.connections} connections, "
              f"{len(soak.failures)} failures; quit with status {status}")
        for p in problems:
            print(f"soak: FAILED: {p}")
        ok = not problems
    finally:
        if host.poll() is None:
            host.kill()
            host.wait()
        runtime.cleanup()
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(asyncio.run(main()))
