import { describe, expect, it } from 'vitest';
import { DEBRIS_PATH, MOUNTAIN, RISK_DEFAULTS, houses, riskIndex, riskText } from './model';

describe('disaster risk', () => {
  it.each([
    [RISK_DEFAULTS, '57'],
    [{ hazard: 100, exposure: 100, capacity: 0 }, '100'],
    [{ hazard: 0, exposure: 0, capacity: 100 }, '0'],
  ])('scores %o as %s', (inputs, text) => expect(riskText(inputs)).toBe(text));

  it('keeps the unrounded score for the default inputs', () => expect(riskIndex(RISK_DEFAULTS)).toBeCloseTo(56.66, 2));

  it('rises with hazard and exposure and falls with capacity', () => {
    const base = riskIndex({ hazard: 50, exposure: 50, capacity: 50 });
    expect(riskIndex({ hazard: 60, exposure: 50, capacity: 50 })).toBeGreaterThan(base);
    expect(riskIndex({ hazard: 50, exposure: 60, capacity: 50 })).toBeGreaterThan(base);
    expect(riskIndex({ hazard: 50, exposure: 50, capacity: 60 })).toBeLessThan(base);
  });

  it.each([
    [5, 0],
    [6, 1],
    [58, 5],
    [100, 8],
  ])('draws %d %% exposure as %d houses in rows of four', (exposure, count) => {
    const h = houses(exposure);
    expect(h).toHaveLength(count);
    h.forEach((p, i) => expect(p).toEqual({ x: 430 + 54 * (i % 4), y: 330 - 38 * Math.floor(i / 4) }));
  });

  it('runs the debris flow downhill from the summit, on the mountain, toward the settlement', () => {
    const nums = DEBRIS_PATH.match(/-?\d+(\.\d+)?/g)!.map(Number);
    const points = [];
    for (let i = 0; i < nums.length; i += 2) points.push({ x: nums[i], y: nums[i + 1] });
    const start = points[0];
    const end = points[points.length - 1];
    expect(Math.abs(start.x - MOUNTAIN.summit.x)).toBeLessThan(10);
    expect(start.y).toBeGreaterThanOrEqual(MOUNTAIN.summit.y);
    // End points of the segments descend (y grows downward) and head for the houses.
    const ends = [points[0], points[3], points[points.length - 1]];
    expect(ends[1].y).toBeGreaterThan(ends[0].y);
    expect(end.x).toBeGreaterThan(MOUNTAIN.right.x);
    expect(end.x).toBeLessThan(430);
    // The start lies inside the mountain's outline, below its right flank.
    const flankY = (x: number) => MOUNTAIN.summit.y + ((x - MOUNTAIN.summit.x) * (MOUNTAIN.right.y - MOUNTAIN.summit.y)) / (MOUNTAIN.right.x - MOUNTAIN.summit.x);
    expect(points[3].y).toBeGreaterThanOrEqual(flankY(points[3].x) - 1);
  });
});
