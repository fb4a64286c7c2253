import { describe, expect, it } from 'vitest';
import { duneSlopes } from '../shared/geometry';
import { DEPOSITION_DUNES, DRIFT_DUST, DUNE_WIND, LOAD_RUN, PROCESSES, RIVER_LOAD, riverCentreY } from './model';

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
