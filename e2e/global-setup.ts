import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { connect } from 'node:net';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import type { TestProject } from 'vitest/node';

declare module 'vitest' {
  export interface ProvidedContext {
    /** Origin of the server under test, for harness.origin(). */
    origin: string;
  }
}

const root = fileURLToPath(new URL('..', import.meta.url));
let host: ChildProcess | null = null;
let runtimeDir: string | null = null;

/** E2E_PORT (default 8080, the program's own port), checked before anything starts. */
export function testPort(setting = process.env.E2E_PORT): number {
  if (setting === undefined) return 8080;
  const port = /^\d{1,5}$/.test(setting) ? Number(setting) : NaN;
  if (!(port >= 1 && port <= 65535)) throw new Error(`E2E_PORT must be a port number from 1 to 65535, not "${setting}"`);
  return port;
}

/** True when something accepts connections on 127.0.0.1:port (whatever it speaks). */
export function portTaken(port: number): Promise<boolean> {
  return new Promise((resolve) => {
    const socket = connect({ host: '127.0.0.1', port });
    socket.once('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('error', () => resolve(false));
  });
}

async function answers(origin: string): Promise<boolean> {
  try {
    const res = await fetch(`${origin}/platform/`, { redirect: 'manual', signal: AbortSignal.timeout(2000) });
    return res.status === 200;
  } catch {
    return false;
  }
}

/**
 * Starts the real host binary on E2E_PORT, unless E2E_ORIGIN points at a
 * server already running (a dev server while a page is being worked on).
 */
export async function setup(project: TestProject): Promise<void> {
  if (process.env.E2E_ORIGIN) {
    project.provide('origin', process.env.E2E_ORIGIN);
    return;
  }
  const port = testPort();
  const origin = `http://127.0.0.1:${port}`;
  if (await portTaken(port)) {
    throw new Error(
      `port ${port} on 127.0.0.1 is taken by another process: stop it, or set E2E_PORT to a free port (nothing was ended)`,
    );
  }
  const bin = process.env.QUARNEL_BIN ?? path.join(root, 'build/host/quarnel');
  if (!existsSync(bin)) throw new Error(`host binary not found at ${bin}: run make build first`);
  // The host only logs the client address instead of opening a desktop browser.
  // Its single-instance lock lives in the runtime directory: a private one keeps
  // a copy of the program the developer has open (on any port) from turning the
  // test host into a second start, which would just exit.
  runtimeDir = mkdtempSync(path.join(tmpdir(), 'quarnel-e2e-'));
  const started = spawn(bin, [], {
    cwd: path.dirname(bin),
    stdio: ['ignore', 'ignore', 'pipe'],
    env: { ...process.env, DISPLAY: '', QUARNEL_NO_BROWSER: '1', QUARNEL_PORT: String(port), XDG_RUNTIME_DIR: runtimeDir },
  });
  host = started;
  let log = '';
  started.stderr?.on('data', (chunk: Buffer) => {
    log += chunk.toString();
    process.stderr.write(chunk);
  });
  const deadline = Date.now() + 15_000;
  while (Date.now() < deadline) {
    if (await answers(origin)) {
      project.provide('origin', origin);
      return;
    }
    if (started.exitCode !== null) break;
    if (log.includes('HTTP 服务启动失败')) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  await teardown();
  const why = started.exitCode !== null ? `it ended with status ${started.exitCode}` : 'it did not answer within 15 s';
  throw new Error(`the host could not serve ${origin}/platform/: ${why}${log ? `; its log:\n${log}` : ''}`);
}

export async function teardown(): Promise<void> {
  const running = host;
  host = null;
  if (running && running.exitCode === null) {
    const exited = new Promise((r) => running.once('exit', r));
    running.kill('SIGTERM');
    await Promise.race([exited, new Promise((r) => setTimeout(r, 3000))]);
    if (running.exitCode === null) running.kill('SIGKILL');
  }
  if (runtimeDir) rmSync(runtimeDir, { recursive: true, force: true });
  runtimeDir = null;
}
