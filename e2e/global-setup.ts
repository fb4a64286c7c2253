import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const root = fileURLToPath(new URL('..', import.meta.url));
let host: ChildProcess | null = null;

async function answers(origin: string): Promise<boolean> {
  try {
    const res = await fetch(`${origin}/platform/`, { redirect: 'manual' });
    return res.status > 0;
  } catch {
    return false;
  }
}

/**
 * Starts the real host binary unless E2E_ORIGIN points at a server already
 * running (a dev server while a page is being worked on).
 */
export async function setup(): Promise<void> {
  if (process.env.E2E_ORIGIN) return;
  const origin = 'http://127.0.0.1:8080';
  process.env.E2E_ORIGIN = origin;
  if (await answers(origin)) {
    throw new Error('port 8080 is already taken: stop the running program before the browser tests');
  }
  const bin = process.env.QUARNEL_BIN ?? path.join(root, 'build/host/quarnel');
  if (!existsSync(bin)) throw new Error(`host binary not found at ${bin}: run make build first`);
  // The host only logs the client address instead of opening a desktop browser.
  host = spawn(bin, [], {
    cwd: path.dirname(bin),
    stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, DISPLAY: '', QUARNEL_NO_BROWSER: '1' },
  });
  for (let i = 0; i < 100; i += 1) {
    if (await answers(origin)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('host did not answer on 127.0.0.1:8080 within 10 s');
}

export async function teardown(): Promise<void> {
  if (!host) return;
  const exited = new Promise((r) => host?.once('exit', r));
  host.kill('SIGTERM');
  await Promise.race([exited, new Promise((r) => setTimeout(r, 3000))]);
  if (host.exitCode === null) host.kill('SIGKILL');
}
