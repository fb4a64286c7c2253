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
import { benchEach, fmt, origin, recordFrames, seconds } from './bench-lib.mjs';

/** `scene` is the data-scene name of the container to measure; `before` prepares the page (optional). */
const SCENES = [
  { id: 'galaxy', path: '/star/galaxy', scene: '银河系三维模型' },
  { id: 'solar', path: '/star/solar', scene: '太阳系三维模型' },
  { id: 'earth-interior', path: '/star/earth', scene: '地球内部圈层三维剖面' },
  { id: 'earth-page-globe', path: '/star/earth', scene: '三维地球仪' },
  { id: 'globe', path: '/knowledge/earth-globe', scene: '三维地球仪' },
];

const GOAL_FPS = 30;
const settleMs = Number(process.env.BENCH_SETTLE_MS ?? 3000);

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

async function main() {
  const { rows, failed } = await benchEach(SCENES, measureScene, {
    prefix: 'quarnel-bench-3d-',
    extraArgs: ['--use-gl=swiftshader', '--enable-unsafe-swiftshader'],
  });

  console.log(`3D scenes, software GL (SwiftShader), 1440 x 900, ${seconds} s each at ${origin} (goal >= ${GOAL_FPS} fps)`);
  console.log('a loaded machine lowers every figure: compare with the baseline');
  console.log(`${'scene'.padEnd(24)} frames     fps  median     p95`);
  for (const r of rows) {
    const verdict = r.name.startsWith('(') ? '' : r.fps >= GOAL_FPS ? '  ok' : '  UNDER GOAL';
    console.log(`${r.name.padEnd(24)} ${String(r.frames).padStart(6)} ${fmt(r.fps, 1)} ${fmt(r.median, 1)} ${fmt(r.p95, 1)}${verdict}`);
  }
  if (failed) process.exitCode = 1;
}

main().catch((err) => {
  console.error(err);
  process.exitCode = 1;
});
