import { describe, expect, it } from 'vitest';
import { MARGINS, SHIP_MAX, SHIP_MIN, WATER_ZONES, seabedAt, seabedDepth, shelfLimit, stepShip, waterZoneAt } from './model';

describe('water zones', () => {
  it('nest by distance: each outer limit lies beyond the one inside it', () => {
    for (let i = 1; i < WATER_ZONES.length; i++) expect(WATER_ZONES[i].outer).toBeGreaterThan(WATER_ZONES[i - 1].outer);
  });

  it.each([
    [-5, '内水'],
    [0, '领海'],
    [12, '领海'],
    [12.5, '毗连区'],
    [24, '毗连区'],
    [25, '专属经济区'],
    [200, '专属经济区'],
    [201, '公海'],
    [400, '公海'],
  ])('at %s n mile the ship is in %s', (d, name) => {
    expect(waterZoneAt(d).name).toBe(name);
  });

  it('gives at every distance the rights of the innermost zone that contains it', () => {
    for (let d = 0; d <= SHIP_MAX; d += 0.5) {
      const containing = WATER_ZONES.filter((z) => z.key !== 'internal' && d <= z.outer);
      expect(waterZoneAt(d)).toBe(containing[0]);
    }
  });
});

describe('continental shelf', () => {
  it.each([
    [{ marginEdge: 70, isobath2500: 50 }, 200],
    [{ marginEdge: 280, isobath2500: 150 }, 280],
    [{ marginEdge: 450, isobath2500: 190 }, 350],
    [{ marginEdge: 500, isobath2500: 300 }, 400],
    [{ marginEdge: 380, isobath2500: 300 }, 380],
  ])('outer limit of %o is %s n mile', (margin, limit) => {
    expect(shelfLimit(margin)).toBe(limit);
  });

  it('never ends inside 200 n mile nor beyond both caps', () => {
    for (const m of MARGINS) {
      const limit = shelfLimit(m);
      expect(limit).toBeGreaterThanOrEqual(200);
      expect(limit).toBeLessThanOrEqual(Math.max(350, m.isobath2500 + 100));
    }
  });

  it('seabed is sovereign under the territorial sea, shelf to its limit, the international area beyond', () => {
    const wide = MARGINS[1];
    expect(seabedAt(10, wide).key).toBe('sovereign');
    expect(seabedAt(100, wide).key).toBe('shelf');
    expect(seabedAt(250, wide).key).toBe('shelf'); // beyond the EEZ, still shelf
    expect(seabedAt(300, wide).key).toBe('area');
  });

  it('the seabed deepens seaward and the 2500 m isobath lies where the margin says', () => {
    for (const m of MARGINS) {
      let last = -1;
      for (let d = 0; d <= SHIP_MAX; d += 1) {
        const depth = seabedDepth(d, m);
        expect(depth).toBeGreaterThanOrEqual(last);
        last = depth;
      }
      expect(seabedDepth(m.isobath2500, m)).toBeCloseTo(2500);
    }
  });
});

describe('keyboard steps', () => {
  it.each([
    [0, 1, false, 1],
    [29, 1, false, 30],
    [30, 1, false, 40],
    [40, -1, false, 30],
    [30, -1, false, 29],
    [SHIP_MAX, 1, true, SHIP_MAX],
    [SHIP_MIN, -1, false, SHIP_MIN],
  ] as const)('from %s n mile, direction %s (big %s) goes to %s', (d, dir, big, to) => {
    expect(stepShip(d, dir, big)).toBe(to);
  });
});
