import { describe, expect, it } from 'vitest';
import { TRANSECT_KM, placeAt, transectSummary, urbanRadius } from './model';

const levels = [10, 30, 45, 60, 80];
const xs = Array.from({ length: 41 }, (_, k) => k * 0.5);

describe('rural-urban landscape', () => {
  it.each(levels)('out from the centre buildings thin and lower, green and cropland grow (城镇化率 %i%)', (u) => {
    for (let k = 1; k < xs.length; k += 1) {
      const inner = placeAt(xs[k - 1], u);
      const outer = placeAt(xs[k], u);
      expect(outer.buildingDensity).toBeLessThan(inner.buildingDensity);
      expect(outer.storeys).toBeLessThan(inner.storeys);
      expect(outer.greenCover).toBeGreaterThan(inner.greenCover);
      expect(outer.cropland).toBeGreaterThan(inner.cropland);
    }
  });

  it('urbanisation never turns a place back toward the country', () => {
    for (const x of xs) {
      for (let k = 1; k < levels.length; k += 1) {
        expect(placeAt(x, levels[k]).buildingDensity).toBeGreaterThan(placeAt(x, levels[k - 1]).buildingDensity);
        expect(placeAt(x, levels[k]).cropland).toBeLessThan(placeAt(x, levels[k - 1]).cropland);
      }
    }
  });

  it('land uses nest by distance: 商业区, 住宅区, 城乡结合部, 乡村', () => {
    const order = ['cbd', 'residential', 'fringe', 'rural'];
    for (const u of levels) {
      const ranks = xs.map((x) => order.indexOf(placeAt(x, u).landUse));
      for (let k = 1; k < ranks.length; k += 1) expect(ranks[k]).toBeGreaterThanOrEqual(ranks[k - 1]);
      expect(placeAt(TRANSECT_KM, u).landUse).toBe('rural');
    }
  });

  it('percentages stay within 0–100 and the built-up area grows with urbanisation', () => {
    for (const u of levels) for (const x of xs) {
      const p = placeAt(x, u);
      for (const v of [p.buildingDensity, p.greenCover, p.cropland]) {
        expect(v).toBeGreaterThanOrEqual(0);
        expect(v).toBeLessThanOrEqual(100);
      }
    }
    expect(urbanRadius(80)).toBeGreaterThan(urbanRadius(10));
    expect(transectSummary(80).meanDensity).toBeGreaterThan(transectSummary(10).meanDensity);
    expect(transectSummary(80).meanGreen).toBeLessThan(transectSummary(10).meanGreen);
  });
});
