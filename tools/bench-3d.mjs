#!/usr/bin/env node
// Frame rate of the 3D scenes in software-rendered headless Chromium.
//
//   node tools/bench-3d.mjs [origin]        (or BENCH_ORIGIN=...; default http://127.0.0.1:8080)
//   BENCH_SECONDS=5 BENCH_ONLY=galaxy,globe node tools/bench-3d.mjs
//
// For each scene it opens its page, waits until the scene is built, brings it
// on screen, lets shader compilation and texture uploads settle, then counts
// requestAnimationFrame callbacks for a few seconds and prints frames per
// second, the median and 95th-percentile frame interval. A blank page measured
// in the same run is the baseline: what this machine's frame clock gives when
// nothing is drawn. Goal: at least 30 fps. Prints figures only; the exit
// status is non-zero only when a scene cannot be measured at all.
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const require = createRequire(new URL('../e2e/package.json', import.meta.url));
const { chromium } = require('playwright-core');

/** `scene` is the data-scene name of the container to measure; `before` prepares the page (optional). */
const SCENES = [
  { id: 'galaxy', path: '/star/galaxy', scene: '银河系三维模型' },
  { id: 'solar', path: '/star/solar', scene: '太阳系三维模型' },
  { id: 'earth-interior', path: '/star/earth', scene: '地球内部圈层三维剖面' },
  { id: 'earth-page-globe', path: '/star/earth', scene: '三维地球仪' },
  { id: 'globe', path: '/knowledge/earth-globe', scene: '三维地球仪' },
];

const GOAL_FPS = 30;
const origin = (process.argv[2] ?? process.env.BENCH_ORIGIN ?? 'http://127.0.0.1:8080').replace(/\/$/, '');
const seconds = Number(process.env.BENCH_SECONDS ?? 5);
const settleMs = Number(process.env.BENCH_SETTLE_MS ?? 3000);
const only = process.env.BENCH_ONLY ? new Set(process.env.BENCH_ONLY.split(',')) : null;

function percentile(sorted, p) {
  if (sorted.length === 0) return NaN;
  const rank = Math.min(sorted.length - 1, Math.max(0, Math.ceil((p / 100) * sorted.length) - 1));
  return sorted[rank];
}

async function recordFrames(page, durationMs) {
  const stamps = await page.evaluate(
    (ms) =>
      new Promise((resolve) => {
        const t = [];
        const frame = (now) => {
          t.push(now);
          if (now - t[0] < ms) requestAnimationFrame(frame);
          else resolve(t);
        };
        requestAnimationFrame(frame);
      }),
    durationMs,
  );
  const intervals = [];
  for (let i = 1; i < stamps.length; i += 1) intervals.push(stamps[i] - stamps[i - 1]);
  const sorted = [...intervals].sort((a, b) => a - b);
  const span = (stamps[stamps.length - 1] - stamps[0]) / 1000;
  return { fps: intervals.length / span, median: percentile(sorted, 50), p95: percentile(sorted, 95), frames: intervals.length };
}

async function measureScene(context, entry) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  // The flat map is not measured, but keep any tile request off the network.
  await page.route(/tile\.openstreetmap\.org/, (route) => route.fulfill({ status: 204, body: '' }));
  try {
    await page.goto(`${origin}/platform${entry.path}`, { waitUntil: 'networkidle' });
    const scene = page.locator(`[data-scene="${entry.scene}"][data-ready="true"] canvas`);
    await scene.waitFor({ timeout: 60_000 });
    await scene.scrollIntoViewIfNeeded();
    await page.waitForTimeout(settleMs);
    const result = await recordFrames(page, seconds * 1000);
    if (errors.length) console.error(`${entry.id}: page errors: ${errors.join('; ')}`);
    return { name: entry.id, ...result };
  } finally {
    await page.close();
  }
}

async function measureBaseline(context) {
  const page = await context.newPage();
  try {
    await page.setContent('<!doctype html><title>baseline</title><p>blank</p>');
    return { name: '(baseline: blank page)', ...(await recordFrames(page, seconds * 1000)) };
  } finally {
    await page.close();
  }
}

const fmt = (n) => (Number.isFinite(n) ? n.toFixed(1).padStart(7) : '    n/a');

async function main() {
  const profile = mkdtempSync(path.join(tmpdir(), 'quarnel-bench-3d-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1440, height: 900 },
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--use-gl=swiftshader',
      '--enable-unsafe-swiftshader',
    ],
  });
  let failed = false;
  const rows = [];
  try {
    rows.push(await measureBaseline(context));
    for (const entry of SCENES) {
      if (only && !only.has(entry.id)) continue;
      try {
        rows.push(await measureScene(context, entry));
      } catch (err) {
        failed = true;
        console.error(`${entry.id}: not measured: ${err instanceof Error ? err.message : err}`);
      }
    }
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }

  console.log(`3D scenes, software GL (SwiftShader), 1440 x 900, ${seconds} s each at ${origin} (goal >= ${GOAL_FPS} fps)`);
  console.log('a loaded machine lowers every figure: compare with the baseline');
  console.log(`${'scene'.padEnd(24)} frames     fps  median     p95`);
  for (const r of rows) {
    const verdict = r.name.startsWith('(') ? '' : r.fps >= GOAL_FPS ? '  ok' : '  UNDER GOAL';
    console.log(`${r.name.padEnd(24)} ${String(r.frames).padStart(6)} ${fmt(r.fps)} ${fmt(r.median)} ${fmt(r.p95)}${verdict}`);
  }
  if (failed) process.exitCode = 1;
}

main().catch((err) => {
  console.error(err);
  process.exitCode = 1;
});
