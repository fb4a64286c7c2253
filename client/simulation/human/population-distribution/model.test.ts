import { describe, expect, it } from 'vitest';
import { CONTINENTS, REGIONS, SPECKS, isDense, regionLook, type RegionId } from './model';

type Pt = [number, number];

/** The outline of a path of M, C and Z commands as a polygon. */
function outline(path: string): Pt[] {
  const nums = path.match(/-?\d+(\.\d+)?/g)!.map(Number);
  const points: Pt[] = [[nums[0], nums[1]]];
  for (let i = 2; i + 5 < nums.length; i += 6) {
    const [x0, y0] = points[points.length - 1];
    const [x1, y1, x2, y2, x3, y3] = nums.slice(i, i + 6);
    for (let s = 1; s <= 16; s += 1) {
      const t = s / 16;
      const u = 1 - t;
      points.push([
        u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
        u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3,
      ]);
    }
  }
  return points;
}

function inside([x, y]: Pt, polygon: Pt[]): boolean {
  let hit = false;
  for (let i = 0, j = polygon.length - 1; i < polygon.length; j = i, i += 1) {
    const [xi, yi] = polygon[i];
    const [xj, yj] = polygon[j];
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) hit = !hit;
  }
  return hit;
}

const continentOf = (id: RegionId) => {
  const r = REGIONS.find((g) => g.id === id)!;
  return CONTINENTS.filter((c) => inside([r.cx, r.cy], outline(c.path))).map((c) => c.name);
};

describe('schematic world panel', () => {
  it.each([
    ['east-asia', '亚欧大陆'],
    ['south-asia', '亚欧大陆'],
    ['europe', '亚欧大陆'],
    ['north-america', '北美洲'],
    ['sahara', '非洲'],
    ['amazon', '南美洲'],
  ] as const)('puts %s on %s', (id, continent) => {
    expect(continentOf(id)).toEqual([continent]);
  });

  it('keeps the regions in their places: Europe north of the Sahara, South Asia south of East Asia, the Amazon furthest south', () => {
    const at = (id: RegionId) => REGIONS.find((r) => r.id === id)!;
    expect(at('europe').cy).toBeLessThan(at('sahara').cy);
    expect(at('south-asia').cy).toBeGreaterThan(at('east-asia').cy);
    expect(at('south-asia').cx).toBeLessThan(at('east-asia').cx);
    expect(Math.max(...REGIONS.map((r) => r.cy))).toBe(at('amazon').cy);
  });

  it('puts every speck inside the ocean panel', () => {
    expect(SPECKS).toHaveLength(90);
    for (const s of SPECKS) {
      expect(s.x).toBeGreaterThan(50);
      expect(s.x).toBeLessThan(650);
      expect(s.y).toBeGreaterThan(30);
      expect(s.y).toBeLessThan(270);
    }
    expect(SPECKS[13]).toEqual({ x: 64 + 611 - 572, y: 46 + 403 - 208, begin: 0.12 });
  });
});

describe('region looks', () => {
  it('treats "高" and "较高" as dense and gives them red and orange, the sparse ones blue', () => {
    expect(REGIONS.filter(isDense).map((r) => r.name)).toEqual(['东亚', '南亚', '西欧', '北美东部']);
    expect(REGIONS.map((r) => regionLook(r).fill)).toEqual(['#ef4444', '#ef4444', '#ef4444', '#f97316', '#3b82f6', '#3b82f6']);
    expect(REGIONS.map((r) => regionLook(r).labelSize)).toEqual([10, 10, 10, 9, 10, 10]);
  });
});
