import { describe, expect, it } from 'vitest';
import { duneSlopes } from '../shared/geometry';
import { BLOWING_SAND, CRESCENT_DUNES, DEFLATION_HOLLOW, DUNE_WIND, MUSHROOM_WIND, SAND_RUN, WIND_DIRECTION, YARDANGS, YARDANG_GROUND_Y, YARDANG_WIND } from './model';

describe('wind direction', () => {
  it('blows every arrow and every grain of sand the same way', () => {
    for (const arrow of [MUSHROOM_WIND, DUNE_WIND, YARDANG_WIND]) expect(Math.sign(arrow[1].x - arrow[0].x)).toBe(WIND_DIRECTION);
    expect(Math.sign(SAND_RUN.x)).toBe(WIND_DIRECTION);
    // Every grain sets off inside the 600 × 280 scene and stays in its height; the wind may carry it out at the side.
    for (const g of BLOWING_SAND) {
      expect(g.x >= 0 && g.x <= 600 && [g.y, g.y + SAND_RUN.y].every((y) => y >= 0 && y <= 280), `${g.x},${g.y}`).toBe(true);
    }
  });
});

describe('crescent dunes', () => {
  it('face the wind with the gentle slope and put the steep slip face downwind', () => {
    for (const dune of CRESCENT_DUNES) {
      const { windward, lee } = duneSlopes(dune);
      expect(lee).toBeGreaterThanOrEqual(2 * windward);
      expect(Math.sign(dune.crest.x - dune.windwardFoot.x)).toBe(WIND_DIRECTION);
      expect(Math.sign(dune.leeFoot.x - dune.crest.x)).toBe(WIND_DIRECTION);
    }
  });
});

describe('deflation hollow', () => {
  it('keeps the pond level, below the ground and on the hollow’s floor', () => {
    const floor = (t: number) => ({ x: 100 * t, y: 60 + 80 * t * (1 - t) });
    const [x1, y1, , , x2, y2] = (DEFLATION_HOLLOW.pond.match(/\d+(\.\d+)?/g) ?? []).map(Number);
    expect(y1).toBe(DEFLATION_HOLLOW.waterLine);
    expect(y2).toBe(DEFLATION_HOLLOW.waterLine);
    expect(DEFLATION_HOLLOW.waterLine).toBeGreaterThan(60);
    // Both shore points lie on the floor curve.
    const t = (1 - Math.sqrt(1 - 4 * ((DEFLATION_HOLLOW.waterLine - 60) / 80))) / 2;
    expect(x1).toBeCloseTo(floor(t).x, 2);
    expect(x2).toBeCloseTo(floor(1 - t).x, 2);
  });
});

describe('yardangs', () => {
  it('lie with their long axis along the wind: much longer downwind than tall, blunt head upwind, tapering tail downwind', () => {
    const wind = Math.sign(YARDANG_WIND[1].x - YARDANG_WIND[0].x);
    for (const y of YARDANGS) {
      const length = Math.abs(y.tail.x - y.head.x);
      const height = YARDANG_GROUND_Y - y.crest.y;
      // The long axis runs head to tail, along the wind arrow.
      expect(Math.sign(y.tail.x - y.head.x)).toBe(wind);
      expect(y.head.y).toBe(YARDANG_GROUND_Y);
      expect(y.tail.y).toBe(YARDANG_GROUND_Y);
      expect(length).toBeGreaterThanOrEqual(2 * height);
      // The crest stands in the upwind part: the head is steeper than the back.
      const headSlope = height / Math.abs(y.crest.x - y.head.x);
      const tailSlope = height / Math.abs(y.tail.x - y.crest.x);
      expect(headSlope).toBeGreaterThan(2 * tailSlope);
    }
  });
});
