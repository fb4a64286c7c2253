import { describe, expect, it } from 'vitest';
import { insidePolygon, samplePath } from '../../shared/geometry';
import { CONTINENTS, DENSITY_CLASSES, REGIONS, SPECKS, isDense, latticeSpeck, onLand, regionLook, type RegionId } from './model';

const continentOf = (id: RegionId) => {
  const r = REGIONS.find((g) => g.id === id)!;
  return CONTINENTS.filter((c) => insidePolygon({ x: r.cx, y: r.cy }, samplePath(c))).map((c) => c.name);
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

  it('draws 北美东部 in the east of North America: its whole ellipse on land, east of the continent’s middle', () => {
    const na = REGIONS.find((r) => r.id === 'north-america')!;
    const outline = samplePath(CONTINENTS.find((c) => c.name === '北美洲')!);
    const xs = outline.map((p) => p.x);
    const middle = (Math.min(...xs) + Math.max(...xs)) / 2;
    expect(na.cx).toBeGreaterThan(middle + 0.15 * (Math.max(...xs) - Math.min(...xs)));
    for (const [dx, dy] of [[na.rx, 0], [-na.rx, 0], [0, na.ry], [0, -na.ry]]) {
      expect(insidePolygon({ x: na.cx + 0.9 * dx, y: na.cy + 0.9 * dy }, outline), `${dx},${dy}`).toBe(true);
    }
  });

  it('lays the 90 lattice specks over the panel and keeps only those on land', () => {
    const lattice = Array.from({ length: 90 }, (_, t) => latticeSpeck(t));
    for (const s of lattice) {
      expect(s.x).toBeGreaterThan(50);
      expect(s.x).toBeLessThan(650);
      expect(s.y).toBeGreaterThan(30);
      expect(s.y).toBeLessThan(270);
    }
    expect(SPECKS.length).toBeGreaterThan(20);
    expect(SPECKS.length).toBeLessThan(90);
    expect(SPECKS.every(onLand)).toBe(true);
    // The open ocean between the Americas and Africa stays empty.
    expect(onLand({ x: 255, y: 230 })).toBe(false);
  });
});

describe('region looks', () => {
  it('treats "高" and "较高" as dense; every colour on the map has its legend entry', () => {
    expect(REGIONS.filter(isDense).map((r) => r.name)).toEqual(['东亚', '南亚', '西欧', '北美东部']);
    expect(REGIONS.map((r) => regionLook(r).fill)).toEqual(['#ef4444', '#ef4444', '#ef4444', '#f97316', '#3b82f6', '#3b82f6']);
    const legend = DENSITY_CLASSES.map((c) => c.fill);
    for (const r of REGIONS) expect(legend, r.name).toContain(regionLook(r).fill);
    expect(new Set(legend).size).toBe(legend.length);
  });
});
