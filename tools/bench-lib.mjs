// What the frame benchmarks share: the browser, the frame recorder and the
// summary figures, so every bench measures the same way.
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const require = createRequire(new URL('../e2e/package.json', import.meta.url));
const { chromium } = require('playwright-core');

export const origin = (process.argv[2] ?? process.env.BENCH_ORIGIN ?? 'http://127.0.0.1:8080').replace(/\/$/, '');
export const seconds = Number(process.env.BENCH_SECONDS ?? 5);
export const only = process.env.BENCH_ONLY ? new Set(process.env.BENCH_ONLY.split(',')) : null;

export const VIEWPORT = { width: 1440, height: 900 };

function launchOptions(extraArgs) {
  return {
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', ...extraArgs],
  };
}

export function percentile(sorted, p) {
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
 * `durationMs` of requestAnimationFrame callbacks in the page: the frame
 * intervals (ms), frames per second, the median and 95th percentile, and the
 * main thread's busy time per second over the same span.
 */
export async function recordFrames(page, durationMs) {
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
  const span = (stamps[stamps.length - 1] - stamps[0]) / 1000;
  const busy = ((await taskMs(cdp)) - busyBefore) / span;
  await cdp.detach();
  const intervals = [];
  for (let i = 1; i < stamps.length; i += 1) intervals.push(stamps[i] - stamps[i - 1]);
  const sorted = [...intervals].sort((a, b) => a - b);
  return {
    intervals,
    busy,
    frames: intervals.length,
    fps: intervals.length / span,
    median: percentile(sorted, 50),
    p95: percentile(sorted, 95),
    max: sorted[sorted.length - 1] ?? NaN,
  };
}

/** A blank page's figures: what this machine's frame clock gives when nothing is drawn. */
export async function measureBaseline(context, name = '(baseline: blank page)') {
  const page = await context.newPage();
  try {
    await page.setContent('<!doctype html><title>baseline</title><p>blank</p>');
    return { name, ...(await recordFrames(page, seconds * 1000)) };
  } finally {
    await page.close();
  }
}

/**
 * Headless Debian Chromium with a fresh profile; measures the baseline, then
 * `measure(context, entry)` for each entry BENCH_ONLY allows. Returns the rows
 * and whether any entry could not be measured.
 */
export async function benchEach(entries, measure, { extraArgs = [], prefix = 'quarnel-bench-' } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), prefix));
  const context = await chromium.launchPersistentContext(profile, { ...launchOptions(extraArgs), viewport: VIEWPORT });
  try {
    const baseline = await measureBaseline(context);
    const { rows, failed } = await measureEach(entries, (entry) => measure(context, entry));
    return { rows: [baseline, ...rows], failed };
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

/**
 * A headless browser without a profile, for benches that need a fresh context
 * (empty cache, no storage) per measurement: `browser.newContext({ viewport: VIEWPORT })`.
 */
export function launchBrowser({ extraArgs = [] } = {}) {
  return chromium.launch(launchOptions(extraArgs));
}

/** `measure(entry)` for each entry BENCH_ONLY allows; a failed entry is reported and skipped. */
export async function measureEach(entries, measure) {
  let failed = false;
  const rows = [];
  for (const entry of entries) {
    if (only && !only.has(entry.id)) continue;
    try {
      rows.push(await measure(entry));
    } catch (err) {
      failed = true;
      console.error(`${entry.id}: not measured: ${err instanceof Error ? err.message : err}`);
    }
  }
  return { rows, failed };
}

/**
 * Paint timings of the page's current document (ms from navigation start):
 * first contentful paint and the last largest-contentful-paint candidate, with
 * a short description of the element it names.
 */
export async function paintTimings(page) {
  return page.evaluate(
    () =>
      new Promise((resolve) => {
        const fcp = performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN;
        new PerformanceObserver((list, observer) => {
          observer.disconnect();
          const entries = list.getEntries();
          const last = entries[entries.length - 1];
          const el = last?.element;
          const text = (el?.textContent ?? '').replace(/\s+/g, ' ').trim().slice(0, 16);
          resolve({ fcp, lcp: last?.startTime ?? NaN, element: el ? `${el.tagName.toLowerCase()} ${text}`.trim() : last?.url ?? '' });
        }).observe({ type: 'largest-contentful-paint', buffered: true });
      }),
  );
}

/** Median of the finite values (a paint a run did not report is left out); NaN when there are none. */
export function median(values) {
  return percentile(values.filter(Number.isFinite).sort((a, b) => a - b), 50);
}

export const fmt = (n, digits = 2) => (Number.isFinite(n) ? n.toFixed(digits).padStart(7) : '    n/a');
