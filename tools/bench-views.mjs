#!/usr/bin/env node
// Frame-pacing benchmark of the animated simulation views.
//
//   node tools/bench-views.mjs [origin]        (or BENCH_ORIGIN=...; default http://127.0.0.1:8080)
//   BENCH_SECONDS=5 BENCH_ONLY=earth-rotation,tides node tools/bench-views.mjs
//
// For each view it opens the knowledge page in headless Chromium, starts the
// animation, records requestAnimationFrame timestamps for a few seconds and
// prints the median and 95th-percentile frame interval. A static page measured
// in the same run is the baseline: it shows what this machine's frame clock
// gives when nothing animates. Goal: p95 below 20 ms. Prints figures only; the
// exit status is non-zero only when a page cannot be measured at all.
import { createRequire } from 'node:module';
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const require = createRequire(new URL('../e2e/package.json', import.meta.url));
const { chromium } = require('playwright-core');

/**
 * The views to measure, one list per view family in tools/bench-views/*.mjs.
 * Each entry: `id` the knowledge point, `ready` a text the view shows once it
 * has loaded, `play` the button that starts the animation (matched exactly,
 * first match) or null when the view plays from mount.
 */
const listDir = new URL('./bench-views/', import.meta.url);
const VIEWS = [];
for (const file of readdirSync(listDir).filter((f) => f.endsWith('.mjs')).sort()) {
  VIEWS.push(...(await import(new URL(file, listDir).href)).default);
}

const GOAL_P95_MS = 20;
const origin = (process.argv[2] ?? process.env.BENCH_ORIGIN ?? 'http://127.0.0.1:8080').replace(/\/$/, '');
const seconds = Number(process.env.BENCH_SECONDS ?? 5);
const only = process.env.BENCH_ONLY ? new Set(process.env.BENCH_ONLY.split(',')) : null;

function percentile(sorted, p) {
  if (sorted.length === 0) return NaN;
  const rank = Math.min(sorted.length - 1, Math.max(0, Math.ceil((p / 100) * sorted.length) - 1));
  return sorted[rank];
}

/** Main-thread task time so far (ms), from the browser's own counters. */
async function taskMs(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return 1000 * (metrics.find((m) => m.name === 'TaskDuration')?.value ?? NaN);
}

/**
 * Frame intervals (ms) of `durationMs` of requestAnimationFrame callbacks in
 * the page, and the main thread's busy time per second over the same span.
 */
async function recordFrames(page, durationMs) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const busyBefore = await taskMs(cdp);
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
  const busy = ((await taskMs(cdp)) - busyBefore) / ((stamps[stamps.length - 1] - stamps[0]) / 1000);
  await cdp.detach();
  const intervals = [];
  for (let i = 1; i < stamps.length; i += 1) intervals.push(stamps[i] - stamps[i - 1]);
  return { intervals, busy };
}

function summarise(name, { intervals, busy }) {
  const sorted = [...intervals].sort((a, b) => a - b);
  return {
    name,
    busy,
    frames: intervals.length,
    median: percentile(sorted, 50),
    p95: percentile(sorted, 95),
    max: sorted[sorted.length - 1] ?? NaN,
    over20: intervals.filter((d) => d > GOAL_P95_MS).length,
  };
}

async function measureView(context, view) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  try {
    await page.goto(`${origin}/platform/knowledge/${view.id}`, { waitUntil: 'networkidle' });
    await page.getByText(view.ready, { exact: true }).first().waitFor({ timeout: 20_000 });
    // Bring the scene on screen so its painting is part of every frame.
    await page.locator('[data-simulation-mode] svg').first().scrollIntoViewIfNeeded();
    if (view.play) await page.getByRole('button', { name: view.play, exact: true }).first().click();
    await page.waitForTimeout(500); // let entrance animations finish
    const frames = await recordFrames(page, seconds * 1000);
    if (errors.length) console.error(`${view.id}: page errors: ${errors.join('; ')}`);
    return summarise(view.id, frames);
  } finally {
    await page.close();
  }
}

async function measureBaseline(context) {
  const page = await context.newPage();
  try {
    await page.setContent('<!doctype html><title>baseline</title><p>static</p>');
    return summarise('(baseline: static page)', await recordFrames(page, seconds * 1000));
  } finally {
    await page.close();
  }
}

const fmt = (n) => (Number.isFinite(n) ? n.toFixed(2).padStart(7) : '    n/a');

async function main() {
  const profile = mkdtempSync(path.join(tmpdir(), 'quarnel-bench-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1440, height: 900 },
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  let failed = false;
  const rows = [];
  try {
    rows.push(await measureBaseline(context));
    for (const view of VIEWS) {
      if (only && !only.has(view.id)) continue;
      try {
        rows.push(await measureView(context, view));
      } catch (err) {
        failed = true;
        console.error(`${view.id}: not measured: ${err instanceof Error ? err.message : err}`);
      }
    }
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }

  console.log(`frame intervals over ${seconds} s at ${origin} (ms; goal p95 < ${GOAL_P95_MS})`);
  console.log('busy = main-thread task time per second of wall time (ms/s); a loaded machine inflates every figure, compare with the baseline');
  console.log(`${'view'.padEnd(26)} frames  median     p95     max  >20ms    busy`);
  for (const r of rows) {
    const verdict = r.name.startsWith('(') ? '' : r.p95 < GOAL_P95_MS ? '  ok' : '  OVER GOAL';
    console.log(
      `${r.name.padEnd(26)} ${String(r.frames).padStart(6)} ${fmt(r.median)} ${fmt(r.p95)} ${fmt(r.max)} ${String(r.over20).padStart(6)} ${fmt(r.busy)}${verdict}`,
    );
  }
  if (failed) process.exitCode = 1;
}

main().catch((err) => {
  console.error(err);
  process.exitCode = 1;
});
