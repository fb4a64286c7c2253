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
//
// A scene draws only when something in it changed, so beside the page's
// frame rate it prints `drawn`: the scene's own draws per second, counted at
// its canvas. For a moving scene that is the figure that must reach the goal.
// A still one draws nothing and its page runs at the blank page's rate:
// scenes marked `drag` are measured a second time while the mouse orbits the
// camera, which draws every frame.
import { benchEach, fmt, origin, recordFrames, seconds } from './bench-lib.mjs';

/** `scene` is the data-scene name of the container to measure; `before` prepares the page (optional). */
const SCENES = [
  { id: 'galaxy', path: '/star/galaxy', scene: '银河系三维模型' },
  { id: 'solar', path: '/star/solar', scene: '太阳系三维模型' },
  { id: 'earth-interior', path: '/star/earth', scene: '地球内部圈层三维剖面', drag: true },
  { id: 'earth-page-globe', path: '/star/earth', scene: '三维地球仪' },
  { id: 'globe', path: '/knowledge/earth-globe', scene: '三维地球仪' },
];

const GOAL_FPS = 30;
const settleMs = Number(process.env.BENCH_SETTLE_MS ?? 3000);

/** Counts each canvas's clears (one per draw of a three scene) in `window.__sceneDraws`. */
function countDraws() {
  const draws = new WeakMap();
  window.__sceneDraws = draws;
  for (const Context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    const clear = Context?.prototype.clear;
    if (!clear) continue;
    Context.prototype.clear = function countedClear(mask) {
      draws.set(this.canvas, (draws.get(this.canvas) ?? 0) + 1);
      return clear.call(this, mask);
    };
  }
}

/** Frame figures of `measure()` plus `drawn`: draws per second of the canvas `scene` over the same span. */
async function withDraws(scene, measure) {
  const draws = () => scene.evaluate((canvas) => window.__sceneDraws?.get(canvas) ?? 0);
  const before = await draws();
  const started = Date.now();
  const result = await measure();
  const drawn = ((await draws()) - before) / ((Date.now() - started) / 1000);
  return { ...result, drawn };
}

/** Runs `measure` while the mouse drags to and fro across the middle of `target`, orbiting its camera. */
async function whileDragging(page, target, measure) {
  const box = await target.boundingBox();
  if (!box) throw new Error('scene has no box to drag in');
  const cx = box.x + box.width / 2;
  const cy = box.y + box.height / 2;
  await page.mouse.move(cx, cy);
  await page.mouse.down();
  let dragging = true;
  const drag = (async () => {
    for (let step = 0; dragging; step += 1) await page.mouse.move(cx + 150 * Math.sin(step / 10), cy + 40 * Math.sin(step / 23));
  })();
  try {
    return await measure();
  } finally {
    dragging = false;
    await drag;
    await page.mouse.up();
  }
}

async function measureScene(context, entry) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  await page.addInitScript(countDraws);
  // The flat map is not measured, but keep any tile request off the network.
  await page.route(/tile\.openstreetmap\.org/, (route) => route.fulfill({ status: 204, body: '' }));
  try {
    await page.goto(`${origin}/platform${entry.path}`, { waitUntil: 'networkidle' });
    const scene = page.locator(`[data-scene="${entry.scene}"][data-ready="true"] canvas`);
    await scene.waitFor({ timeout: 60_000 });
    await scene.scrollIntoViewIfNeeded();
    await page.waitForTimeout(settleMs);
    const record = () => withDraws(scene, () => recordFrames(page, seconds * 1000));
    const rows = [{ name: entry.id, ...(await record()) }];
    if (entry.drag) rows.push({ name: `${entry.id} (drag)`, ...(await whileDragging(page, scene, record)) });
    if (errors.length) console.error(`${entry.id}: page errors: ${errors.join('; ')}`);
    return rows;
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
  console.log(`${'scene'.padEnd(24)} frames     fps  median     p95   drawn`);
  for (const r of rows.flat()) {
    // A moving scene is judged by its draws; a still one by how freely its page runs.
    const rate = r.drawn > 0 ? Math.min(r.fps, r.drawn) : r.fps;
    const verdict = r.name.startsWith('(') ? '' : rate >= GOAL_FPS ? '  ok' : '  UNDER GOAL';
    const drawn = r.drawn === undefined ? '' : fmt(r.drawn, 1);
    console.log(`${r.name.padEnd(24)} ${String(r.frames).padStart(6)} ${fmt(r.fps, 1)} ${fmt(r.median, 1)} ${fmt(r.p95, 1)} ${drawn}${verdict}`);
  }
  if (failed) process.exitCode = 1;
}

main().catch((err) => {
  console.error(err);
  process.exitCode = 1;
});
