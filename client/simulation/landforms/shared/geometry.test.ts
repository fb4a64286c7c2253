import { describe, expect, it } from 'vitest';
import { duneShape, duneSlopes, duneTrain, polylinePath, sampleQuadratics, vValley, yAt } from './geometry';

describe('dune profile', () => {
  it.each([1, -1] as const)('with the wind toward %d, the gentle slope faces the wind and the steep slip face lies downwind', (wind) => {
    const dune = duneShape({ x: 100, baseY: 80, height: 30, windward: 60, lee: 20, wind });
    const slopes = duneSlopes(dune);
    expect(slopes.lee).toBeGreaterThan(2 * slopes.windward);
    // Downwind of the windward foot come the crest, then the lee foot.
    expect(Math.sign(dune.crest.x - dune.windwardFoot.x)).toBe(wind);
    expect(Math.sign(dune.leeFoot.x - dune.crest.x)).toBe(wind);
    // The crest stands downwind of the dune's middle.
    const middle = (dune.windwardFoot.x + dune.leeFoot.x) / 2;
    expect(Math.sign(dune.crest.x - middle)).toBe(wind);
    expect(dune.crest.y).toBe(50);
  });

  it('lines dunes up foot to foot', () => {
    const [a, b, c] = duneTrain({ x: 0, baseY: 80, height: 28, windward: 44, lee: 16, wind: 1 }, 3);
    expect(b.windwardFoot).toEqual(a.leeFoot);
    expect(c.windwardFoot.x).toBe(120);
  });
});

describe('V-shaped valley', () => {
  it('lays the stream level in the bottom of the notch', () => {
    const v = vValley({ x: 0, top: 0, width: 120, depth: 130, water: 16, margin: 10 });
    expect(v.floor).toEqual({ x: 70, y: 130 });
    expect(v.waterSurfaceY).toBe(114);
    // The water's two level corners sit on the walls, which run straight from the rim to the floor.
    const [x1, y1, x2, y2, x3, y3] = (v.water.match(/-?\d+(\.\d+)?/g) ?? []).map(Number);
    expect([y1, y2, x3, y3]).toEqual([114, 114, 70, 130]);
    expect(x1).toBeCloseTo(70 - 60 * (16 / 130), 2);
    expect(x2).toBeCloseTo(70 + 60 * (16 / 130), 2);
  });
});

describe('curves', () => {
  it('samples a quadratic chain through its ends and reads heights along it', () => {
    const points = sampleQuadratics({ x: 0, y: 100 }, [{ c: { x: 50, y: 0 }, to: { x: 100, y: 100 } }], 10);
    expect(points[0]).toEqual({ x: 0, y: 100 });
    expect(points[10]).toEqual({ x: 100, y: 100 });
    expect(yAt(points, 50)).toBeCloseTo(50, 6);
    expect(yAt(points, -5)).toBe(100);
  });

  it('writes polylines with two decimals at most', () => {
    expect(polylinePath([{ x: 1 / 3, y: 2 }, { x: 4, y: 5.005 }], true)).toBe('M 0.33 2 L 4 5.01 Z');
  });
});
