import { describe, expect, it } from 'vitest';
import { pathEnd, samplePath, yAtX } from '../../shared/geometry';
import {
  GROUND_TOP,
  LOAD_PARTICLES,
  REEDS,
  SCENARIOS,
  WETLAND,
  cleanlinessText,
  inflowPath,
  inflowWidth,
  lakeLevelY,
  lakeSurfaceY,
  loadOpacities,
  loadTrack,
  nextScenario,
  outflowPath,
  reedPaths,
  scenario,
  waterY,
} from './model';

/** y never decreases as x grows: on screen, the line never rises going downstream. */
function expectNeverRises(points: readonly { x: number; y: number }[], what: string) {
  points.slice(1).forEach((p, i) => {
    expect(p.x, what).toBeGreaterThanOrEqual(points[i].x);
    expect(p.y, `${what} at x ${p.x}`).toBeGreaterThanOrEqual(points[i].y - 1e-9);
  });
}

describe('scenario values', () => {
  it.each([
    // key, lake centre y (L + 42), inflow width, cleanliness
    ['flood', 280.6, 9.11, '清洁度 73%'],
    ['dry', 312.9, 5.56, '清洁度 84%'],
    ['polluted', 302.7, 7.44, '清洁度 43%'],
    ['restored', 290.8, 7.67, '清洁度 81%'],
  ] as const)('%s: lake at %d, inflow %d wide, %s', (key, lakeY, width, clean) => {
    const s = scenario(key);
    expect(lakeLevelY(s.lake) + 42).toBeCloseTo(lakeY, 9);
    expect(inflowWidth(s.inflow)).toBeCloseTo(width, 2);
    expect(cleanlinessText(s.pollution)).toBe(clean);
  });

  it('cycles flood → dry → polluted → restored → flood', () => {
    expect(['flood', 'dry', 'polluted', 'restored'].map((k) => nextScenario(k as never))).toEqual(['dry', 'polluted', 'restored', 'flood']);
  });

  it('fades the load through the wetland, the more the stronger it is', () => {
    expect(loadOpacities(88)).toEqual([0.9, 0.8, 0.18, 0.08]);
    expect(loadOpacities(52)).toEqual([0.9, 0.8, 0.48, 0.08]);
  });
});

describe('water runs downhill from the inflow to the outlet', () => {
  it('has ground that falls from upstream to downstream', () => {
    expectNeverRises(samplePath(GROUND_TOP, 40), 'ground');
    expect(pathEnd(GROUND_TOP).y).toBeGreaterThan(GROUND_TOP.from.y + 60);
  });

  it.each(SCENARIOS.map((s) => [s.key, s] as const))('%s: inflow, lake, wetland and outflow step down in turn', (_key, s) => {
    const level = lakeLevelY(s.lake);
    const inflow = inflowPath(level);
    const outflow = outflowPath(level);
    expectNeverRises(samplePath(inflow, 40), 'inflow');
    expectNeverRises(samplePath(outflow, 40), 'outflow');
    // The river reaches the lake at or above its surface and leaves it at the surface.
    expect(pathEnd(inflow).y).toBeLessThanOrEqual(lakeSurfaceY(level));
    expect(outflow.from.y).toBe(lakeSurfaceY(level));
    // The wetland's pool lies below the lake's outlet, and the river crosses it.
    expect(WETLAND.pool.cy).toBeGreaterThan(lakeSurfaceY(level));
    const crossing = yAtX(outflow, WETLAND.pool.cx);
    expect(Math.abs(crossing - WETLAND.pool.cy)).toBeLessThan(WETLAND.pool.ry);
    // The river runs on the ground where it starts and where it leaves the picture.
    expect(inflow.from.y).toBeLessThan(yAtX(GROUND_TOP, inflow.from.x));
    expect(pathEnd(outflow).y).toBeLessThan(yAtX(GROUND_TOP, pathEnd(outflow).x));
  });

  it('carries every load particle downhill, side by side', () => {
    for (const s of SCENARIOS) {
      const level = lakeLevelY(s.lake);
      for (const particle of LOAD_PARTICLES) expectNeverRises(loadTrack(particle, level), `particle ${particle.k}`);
    }
    expect(LOAD_PARTICLES.map((p) => p.dy).slice(0, 5)).toEqual([-18, -9, 0, 9, 18]);
    const level = lakeLevelY(84);
    expect(loadTrack(LOAD_PARTICLES[2], level)[1].y).toBe(lakeSurfaceY(level));
    expect(waterY(400, level)).toBe(lakeSurfaceY(level));
  });
});

describe('reeds', () => {
  it('grows 28 reeds on a 7 × 4 grid that sway toward their bow', () => {
    expect(REEDS).toHaveLength(28);
    expect(REEDS[8]).toEqual({ k: 8, x: 588, y: 283, h: 26 });
    expect(reedPaths(REEDS[0])).toEqual(['M 560 265 Q 568 252 560 239', 'M 560 265 Q 574 252 564 239']);
    expect(reedPaths(REEDS[1])[0]).toBe('M 588 265 Q 580 248 588 231');
  });
});
