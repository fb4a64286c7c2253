import { describe, expect, it } from 'vitest';
import { pathEnd, samplePath, yAtX } from '../../shared/geometry';
import {
  BASIN,
  FAR_BANK,
  FULL_Y,
  LOAD_PARTICLES,
  REEDS,
  SCENARIOS,
  UPLAND,
  VALLEY,
  WETLAND,
  WETLAND_POOL_Y,
  basinBedY,
  cleanlinessText,
  groundY,
  inflowPath,
  inflowWidth,
  lakeLevelY,
  lakeShoreX,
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
    // key, inflow width, cleanliness
    ['flood', 9.11, '清洁度 73%'],
    ['dry', 5.56, '清洁度 84%'],
    ['polluted', 7.44, '清洁度 43%'],
    ['restored', 7.67, '清洁度 81%'],
  ] as const)('%s: inflow %d wide, %s', (key, width, clean) => {
    const s = scenario(key);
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

describe('the lake fills a basin below the land', () => {
  const levels = SCENARIOS.map((s) => [s.key, lakeLevelY(s.lake)] as const);

  it.each(levels)('%s: the water surface lies below the surrounding land and above the outlet sill', (_key, level) => {
    // y grows downward: below the land means a larger y.
    expect(level).toBeGreaterThan(BASIN.rimY);
    for (let x = lakeShoreX(level); x <= BASIN.right; x += 5) expect(level, `far bank at ${x}`).toBeGreaterThan(yAtX(FAR_BANK, x));
    expect(level).toBeLessThan(BASIN.sillY);
    // The water stands on the bed: below its surface the basin is deeper everywhere across the lake.
    for (let x = lakeShoreX(level) + 1; x <= BASIN.right; x += 5) expect(basinBedY(x), `bed at ${x}`).toBeGreaterThan(level);
    expect(basinBedY(lakeShoreX(level))).toBeCloseTo(level, 6);
  });

  it('raises the level within the basin as the lake fills, never above the full mark', () => {
    const ys = [0, 25, 46, 58, 72, 84, 100].map(lakeLevelY);
    ys.slice(1).forEach((y, i) => expect(y).toBeLessThan(ys[i]));
    expect(lakeLevelY(0)).toBe(BASIN.sillY);
    expect(lakeLevelY(100)).toBe(FULL_Y);
    expect(FULL_Y).toBeGreaterThan(BASIN.rimY);
    // A fuller lake widens toward the left shore; the basin itself does not move.
    expect(lakeShoreX(lakeLevelY(84))).toBeLessThan(lakeShoreX(lakeLevelY(46)));
    expect(basinBedY(BASIN.bottomX)).toBe(BASIN.bottomY);
  });

  it('cuts the basin into the land: the bed is the lowest ground between the rim and the sill', () => {
    expect(groundY(BASIN.left)).toBeCloseTo(BASIN.rimY, 6);
    expect(groundY(BASIN.right)).toBeCloseTo(BASIN.sillY, 6);
    for (let x = BASIN.left; x <= BASIN.right; x += 5) expect(groundY(x)).toBeLessThanOrEqual(BASIN.bottomY + 1e-9);
    expect(Math.max(...[0, 100, 200].map(groundY))).toBeLessThan(BASIN.rimY + 1e-9);
  });
});

describe('water runs downhill from the inflow to the outlet', () => {
  it('has upland and valley floor that fall from upstream to downstream', () => {
    expectNeverRises(samplePath(UPLAND, 40), 'upland');
    expectNeverRises(samplePath(VALLEY, 40), 'valley');
    expect(pathEnd(VALLEY).y).toBeGreaterThan(UPLAND.from.y + 60);
  });

  it.each(SCENARIOS.map((s) => [s.key, s] as const))('%s: the rivers run on the land surface and meet the lake at its surface', (_key, s) => {
    const level = lakeLevelY(s.lake);
    const inflow = samplePath(inflowPath(level), 1);
    const outflow = samplePath(outflowPath(level), 1);
    expectNeverRises(inflow, 'inflow');
    expectNeverRises(outflow, 'outflow');
    // On the ground: never under it, never more than a river's depth above it.
    for (const p of inflow.slice(0, -1)) {
      expect(p.y, `inflow at ${p.x}`).toBeLessThanOrEqual(groundY(p.x));
      expect(groundY(p.x) - p.y, `inflow at ${p.x}`).toBeLessThanOrEqual(4);
    }
    for (const p of outflow.slice(1)) {
      expect(p.y, `outflow at ${p.x}`).toBeLessThanOrEqual(groundY(p.x));
      expect(groundY(p.x) - p.y, `outflow at ${p.x}`).toBeLessThanOrEqual(4);
    }
    expect(inflow[inflow.length - 1]).toEqual({ x: lakeShoreX(level), y: level });
    expect(outflow[0]).toEqual({ x: BASIN.right, y: level });
    // The wetland's pool lies below the lake, and the river crosses it.
    expect(WETLAND_POOL_Y).toBeGreaterThan(level);
    expect(Math.abs(yAtX(outflowPath(level), WETLAND.pool.cx) - WETLAND_POOL_Y)).toBeLessThan(WETLAND.pool.ry);
  });

  it('carries every load particle downhill and keeps it in the water', () => {
    for (const s of SCENARIOS) {
      const level = lakeLevelY(s.lake);
      for (const particle of LOAD_PARTICLES) {
        const track = loadTrack(particle, level);
        expectNeverRises(track, `particle ${particle.k}`);
        // In the lake: under the surface, above the bed.
        expect(track[1].y).toBeGreaterThan(level);
        expect(track[1].y).toBeLessThan(basinBedY(track[1].x));
        for (const p of [track[0], track[2], track[3]]) expect(p.y).toBeLessThanOrEqual(groundY(p.x));
      }
    }
    const level = lakeLevelY(84);
    expect(waterY(400, level)).toBe(level);
  });
});

describe('reeds', () => {
  it('roots 28 reeds in four rows on the valley floor, swaying toward their bow', () => {
    expect(REEDS).toHaveLength(28);
    for (const reed of REEDS) {
      const below = reed.y - yAtX(VALLEY, reed.x);
      expect(below).toBeGreaterThanOrEqual(-0.01);
      expect(below).toBeLessThanOrEqual(12.01);
      expect(reed.x).toBeGreaterThanOrEqual(WETLAND.x);
      expect(reed.x).toBeLessThanOrEqual(WETLAND.x + WETLAND.width);
    }
    const [rest, swayed] = reedPaths({ k: 0, x: 560, y: 265, h: 26 });
    expect(rest).toBe('M 560 265 Q 568 252 560 239');
    expect(swayed).toBe('M 560 265 Q 574 252 564 239');
  });
});
