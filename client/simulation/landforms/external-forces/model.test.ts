import { describe, expect, it } from 'vitest';
import { duneSlopes, reliefRatio } from '../shared/geometry';
import { DELTA_SEA_LEVEL, DEPOSITION_DELTA, DEPOSITION_FAN, DEPOSITION_DUNES, DRIFT_DUST, FAN_PLAIN_Y, DUNE_WIND, LOAD_RUN, PROCESSES, RIVER_LOAD, riverCentreY } from './model';

describe('process table', () => {
  it.each([
    ['weathering', 3, '花岗岩球状风化、石灰岩溶蚀'],
    ['erosion', 4, 'V形谷、风蚀蘑菇、U形谷、海蚀崖'],
    ['transport', 3, '河流携带泥沙、风沙移动'],
    ['deposition', 3, '冲积扇、三角洲、沙丘、黄土高原'],
  ])('%s lists %d types and its examples', (key, types, examples) => {
    const p = PROCESSES.find((x) => x.key === key)!;
    expect(p.types).toHaveLength(types);
    expect(p.examples).toBe(examples);
  });
});

describe('moving particles', () => {
  it('keeps the drift dust inside the 600 × 280 scene over its whole run downwind', () => {
    for (const d of DRIFT_DUST) {
      // The view carries each grain 46 units to the right.
      expect(d.x >= 0 && d.x + 46 <= 600 && d.y >= 0 && d.y <= 280, `${d.x},${d.y}`).toBe(true);
    }
  });

  it('keeps every grain of the river load inside the 20-unit river band, at the start and the end of its run', () => {
    expect(RIVER_LOAD).toHaveLength(15);
    for (const g of RIVER_LOAD) {
      expect(Math.abs(g.y - riverCentreY(g.x))).toBeLessThanOrEqual(10);
      expect(Math.abs(g.y + (g.dy ?? 0) - riverCentreY(g.x + LOAD_RUN))).toBeLessThanOrEqual(10.01);
    }
  });
});

it('draws the deposited dunes with their gentle slope toward the wind', () => {
  const windward = Math.sign(DUNE_WIND[1].x - DUNE_WIND[0].x);
  for (const dune of DEPOSITION_DUNES) {
    expect(Math.sign(dune.crest.x - dune.windwardFoot.x)).toBe(windward);
    const slopes = duneSlopes(dune);
    expect(slopes.lee).toBeGreaterThan(slopes.windward);
  }
});

describe('fan and delta profiles', () => {
  it('draws the alluvial fan low: it rises from the plain to the valley mouth by a small part of its spread, steepest at the apex', () => {
    expect(reliefRatio(DEPOSITION_FAN.surface)).toBeLessThanOrEqual(0.2);
    expect(DEPOSITION_FAN.toe.y).toBe(FAN_PLAIN_Y);
    // Highest at the apex, falling all the way to the toe, flattening out.
    const s = DEPOSITION_FAN.surface;
    for (let i = 1; i < s.length; i += 1) expect(s[i].y).toBeGreaterThanOrEqual(s[i - 1].y);
    expect(s[1].y - s[0].y).toBeGreaterThan(s[s.length - 1].y - s[s.length - 2].y);
  });

  it('draws the delta as a low wedge: its plain just above sea level, its body thin against its spread', () => {
    const [landward, plainEnd, toe] = DEPOSITION_DELTA.top;
    expect(landward.y).toBeLessThan(DELTA_SEA_LEVEL);
    expect(DELTA_SEA_LEVEL - Math.min(landward.y, plainEnd.y)).toBeLessThanOrEqual(0.05 * (toe.x - landward.x));
    expect(reliefRatio(DEPOSITION_DELTA.top)).toBeLessThanOrEqual(0.34);
    // The sea meets the delta at sea level, seaward of the plain, landward of the toe.
    expect(DEPOSITION_DELTA.shore.y).toBe(DELTA_SEA_LEVEL);
    expect(DEPOSITION_DELTA.shore.x).toBeGreaterThan(plainEnd.x);
    expect(DEPOSITION_DELTA.shore.x).toBeLessThan(toe.x);
  });
});
