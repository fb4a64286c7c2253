#!/usr/bin/env node
// Cold paint and idle frame pacing of the front pages and a lesson page.
//
//   node tools/bench-pages.mjs [origin]        (or BENCH_ORIGIN=...; default http://127.0.0.1:8080)
//   BENCH_RUNS=3 BENCH_SECONDS=5 BENCH_ONLY=home,landing node tools/bench-pages.mjs
//   BENCH_LANDING_ORIGIN=http://127.0.0.1:5202   (the landing page from another server)
//
// Each page is loaded BENCH_RUNS times, each time in a fresh browser context
// (empty cache and storage), and the median largest contentful paint is shown
// with the element it named. After the last load the page idles on screen and
// requestAnimationFrame timestamps are recorded for a few seconds. A blank page
// served by this script is measured the same way in the same run: the baseline
// of what the machine gives when there is nothing to load or draw. Goals: LCP
// at most 800 ms, p95 frame interval below 20 ms. Prints figures only; the exit
// status is non-zero only when a page cannot be measured at all.
import { createServer } from 'node:http';
import { VIEWPORT, fmt, launchBrowser, measureEach, median, origin, paintTimings, recordFrames, seconds } from './bench-lib.mjs';

const runs = Math.max(1, Number(process.env.BENCH_RUNS ?? 3));
const landingOrigin = (process.env.BENCH_LANDING_ORIGIN ?? origin).replace(/\/$/, '');
// After load: time for late candidates (entrance fades, late chunks) to paint.
const settleMs = Number(process.env.BENCH_SETTLE_MS ?? 1500);

const GOAL_LCP_MS = 800;
const GOAL_P95_MS = 20;

const BLANK_HTML = '<!doctype html><html lang="en"><meta charset="utf-8"><title>baseline</title><h1>blank</h1></html>';

/** `id` for BENCH_ONLY; `url` built once the blank server's address is known. */
function pages(blankOrigin) {
  return [
    { id: 'blank', name: '(baseline: blank page)', url: `${blankOrigin}/` },
    { id: 'landing', name: '/', url: `${landingOrigin}/` },
    { id: 'home', name: '/platform/', url: `${origin}/platform/` },
    { id: 'category', name: '/platform/category/required1', url: `${origin}/platform/category/required1` },
    { id: 'resources', name: '/platform/resources', url: `${origin}/platform/resources` },
    { id: 'exhibitions', name: '/platform/exhibitions', url: `${origin}/platform/exhibitions` },
    // A lesson page: the page and its view's own chunk.
    { id: 'lesson', name: '/platform/knowledge/earth-rotation', url: `${origin}/platform/knowledge/earth-rotation` },
  ];
}

function serveBlank() {
  const server = createServer((req, res) => {
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' });
    res.end(BLANK_HTML);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function loadOnce(browser, entry, recordIdle) {
  const context = await browser.newContext({ viewport: VIEWPORT });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  try {
    await page.goto(entry.url, { waitUntil: 'networkidle' });
    await page.locator('h1').first().waitFor({ timeout: 20_000 });
    await page.waitForTimeout(settleMs);
    const paints = await paintTimings(page);
    const frames = recordIdle ? await recordFrames(page, seconds * 1000) : null;
    if (errors.length) console.error(`${entry.id}: page errors: ${errors.join('; ')}`);
    return { paints, frames };
  } finally {
    await context.close();
  }
}

async function measurePage(browser, entry) {
  const loads = [];
  for (let i = 0; i < runs; i += 1) loads.push(await loadOnce(browser, entry, i === runs - 1));
  const lcps = loads.map((l) => l.paints.lcp);
  const middle = median(lcps);
  const typical = loads.find((l) => l.paints.lcp === middle) ?? loads[0];
  return {
    name: entry.name,
    lcp: middle,
    lcpMin: Math.min(...lcps),
    lcpMax: Math.max(...lcps),
    fcp: median(loads.map((l) => l.paints.fcp)),
    element: typical.paints.element,
    ...loads[loads.length - 1].frames,
  };
}

async function main() {
  const server = await serveBlank();
  const browser = await launchBrowser();
  let result;
  try {
    const { port } = server.address();
    result = await measureEach(pages(`http://127.0.0.1:${port}`), (entry) => measurePage(browser, entry));
  } finally {
    await browser.close();
    server.close();
  }
  const { rows, failed } = result;

  console.log(`front pages at ${origin} (landing page at ${landingOrigin}), 1440 x 900, software rendering`);
  console.log(`LCP/FCP: median of ${runs} cold loads (fresh context), ms from navigation; frames: ${seconds} s idle after the last load`);
  console.log(`goals: LCP <= ${GOAL_LCP_MS} ms, p95 < ${GOAL_P95_MS} ms; a loaded machine inflates every figure, compare with the baseline`);
  console.log(`${'page'.padEnd(36)}     FCP     LCP (min-max)       median     p95     max    busy  LCP element`);
  for (const r of rows) {
    const range = `(${Math.round(r.lcpMin)}-${Math.round(r.lcpMax)})`.padEnd(13);
    const verdict = r.name.startsWith('(') ? '' : r.lcp <= GOAL_LCP_MS && r.p95 < GOAL_P95_MS ? 'ok ' : 'OVER GOAL ';
    console.log(
      `${r.name.padEnd(36)} ${fmt(r.fcp, 0)} ${fmt(r.lcp, 0)} ${range} ${fmt(r.median)} ${fmt(r.p95)} ${fmt(r.max)} ${fmt(r.busy, 0)}  ${verdict}${r.element}`,
    );
  }
  if (failed) process.exitCode = 1;
}

main().catch((err) => {
  console.error(err);
  process.exitCode = 1;
});
