import { describe, expect, it } from 'vitest';
import {
  CAVE,
  COLUMN,
  COLUMN_X,
  DEPRESSION,
  RAIN,
  RAIN_FALL,
  RIVER_LEVEL,
  STALACTITES,
  STALAGMITES,
  STREAK,
  floorY,
  insideCave,
  riverPool,
  roofY,
  stalactite,
  stalagmite,
} from './model';

describe('dripstones', () => {
  it.each(STALACTITES)('the stalactite at x $x hangs from the roof and tapers downward', (s) => {
    const [left, right, tip] = stalactite(s);
    for (const p of [left, right, tip]) expect(insideCave(p)).toBe(true);
    // Its base lies on the roof, nowhere above it.
    expect(left.y).toBeCloseTo(roofY(left.x), 9);
    expect(right.y).toBeCloseTo(roofY(right.x), 9);
    expect(tip.y).toBeGreaterThan(Math.max(left.y, right.y));
    expect(right.x - left.x).toBeGreaterThan(0);
    expect(tip.x).toBe(s.x);
  });

  it.each(STALAGMITES)('the stalagmite at x $x rises from the floor and tapers upward', (s) => {
    const [left, right, tip] = stalagmite(s);
    for (const p of [left, right, tip]) expect(insideCave(p)).toBe(true);
    expect(left.y).toBeCloseTo(floorY(left.x), 9);
    expect(right.y).toBeCloseTo(floorY(right.x), 9);
    expect(tip.y).toBeLessThan(Math.min(left.y, right.y));
    // It stands on dry floor, clear of the river.
    expect(floorY(s.x)).toBeLessThan(RIVER_LEVEL);
  });

  it('joins the roof to the floor with the column, wider at its ends than at its waist', () => {
    for (const p of COLUMN) expect(insideCave(p)).toBe(true);
    const ys = COLUMN.map((p) => p.y);
    expect(Math.min(...ys)).toBeCloseTo(Math.min(roofY(COLUMN_X - 11), roofY(COLUMN_X + 11)), 9);
    expect(Math.max(...ys)).toBeCloseTo(Math.max(floorY(COLUMN_X - 11), floorY(COLUMN_X + 11)), 9);
    expect(COLUMN[2].x - COLUMN[5].x).toBeLessThan(COLUMN[1].x - COLUMN[0].x);
  });

  it('keeps a stalactite and a stalagmite on the same x from meeting (they would be a column)', () => {
    for (const a of STALACTITES) {
      for (const b of STALAGMITES) {
        if (Math.abs(a.x - b.x) < a.halfWidth + b.halfWidth) expect(stalactite(a)[2].y).toBeLessThan(stalagmite(b)[2].y);
      }
    }
  });
});

describe('water', () => {
  it('fills the cave’s bottom up to a level surface', () => {
    const pool = riverPool();
    expect(pool[0].y).toBe(RIVER_LEVEL);
    expect(pool[pool.length - 1].y).toBe(RIVER_LEVEL);
    for (const p of pool) {
      expect(p.y).toBeGreaterThanOrEqual(RIVER_LEVEL);
      expect(insideCave(p, 1e-6)).toBe(true);
    }
    expect(RIVER_LEVEL).toBeLessThan(CAVE.cy + CAVE.ry);
  });

  it('lays the depression’s pond level in the floor’s bottom', () => {
    const floor = (t: number) => ({ x: 120 * t, y: 80 + 100 * t * (1 - t) });
    const [x1, y1, , , x2, y2] = (DEPRESSION.pond.match(/\d+(\.\d+)?/g) ?? []).map(Number);
    expect([y1, y2]).toEqual([DEPRESSION.waterLine, DEPRESSION.waterLine]);
    const t = (1 - Math.sqrt(1 - 4 * ((DEPRESSION.waterLine - 80) / 100))) / 2;
    expect(x1).toBeCloseTo(floor(t).x, 1);
    expect(x2).toBeCloseTo(floor(1 - t).x, 1);
  });

  it('lets the rain fall along its own slant, down only', () => {
    expect(RAIN_FALL.y).toBe(28);
    expect(RAIN_FALL.x / RAIN_FALL.y).toBeCloseTo(STREAK.x / STREAK.y, 2);
    // Over its whole fall every streak stays inside the 600 × 300 scene.
    for (const d of RAIN) {
      const xs = [d.x, d.x + STREAK.x, d.x + RAIN_FALL.x, d.x + RAIN_FALL.x + STREAK.x];
      const ys = [d.y, d.y + STREAK.y + RAIN_FALL.y];
      expect(Math.min(...xs) >= 0 && Math.max(...xs) <= 600 && Math.min(...ys) >= 0 && Math.max(...ys) <= 300, `${d.x},${d.y}`).toBe(true);
    }
  });
});
