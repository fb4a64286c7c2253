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
import { readdirSync } from 'node:fs';
import { benchEach, fmt, origin, recordFrames, seconds } from './bench-lib.mjs';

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
    return { name: view.id, ...frames };
  } finally {
    await page.close();
  }
}

async function main() {
  const { rows, failed } = await benchEach(VIEWS, measureView);
  for (const r of rows) r.over20 = r.intervals.filter((d) => d > GOAL_P95_MS).length;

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
