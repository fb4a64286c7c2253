import { describe, expect, it } from 'vitest';
import { CENTRE, FACILITIES, GRID_CELLS, INTERCHANGE, bestSite, scoreMap, factorScores, landPrice, populationDensity, siteScore, type FacilityKey } from './model';

const facility = (key: FacilityKey) => FACILITIES.find((f) => f.key === key)!;
const fromCentre = (p: { x: number; y: number }) => Math.hypot(p.x - CENTRE.x, p.y - CENTRE.y);
const maxDensity = Math.max(...Array.from({ length: 49 * 33 }, (_, i) => populationDensity({ x: (i % 49) / 2, y: Math.floor(i / 49) / 2 })));

describe('service location', () => {
  it('land price falls away from the centre', () => {
    for (let d = 0; d < 10; d += 1) expect(landPrice({ x: CENTRE.x + d + 1, y: CENTRE.y })).toBeLessThan(landPrice({ x: CENTRE.x + d, y: CENTRE.y }));
  });

  it('each facility scores 0–100 and its factors lie in 0–1', () => {
    for (const f of FACILITIES) {
      for (const p of [CENTRE, INTERCHANGE, { x: 1, y: 15 }]) {
        const s = siteScore(f, p);
        expect(s).toBeGreaterThanOrEqual(0);
        expect(s).toBeLessThanOrEqual(100);
        for (const v of Object.values(factorScores(f, p))) {
          expect(v).toBeGreaterThanOrEqual(0);
          expect(v).toBeLessThanOrEqual(1 + 1e-9);
        }
      }
    }
  });

  it.each([
    ['convenience', (p: { x: number; y: number }) => populationDensity(p) > 0.6 * maxDensity],
    ['office', (p: { x: number; y: number }) => fromCentre(p) < 1.5],
    ['logistics', (p: { x: number; y: number }) => Math.hypot(p.x - INTERCHANGE.x, p.y - INTERCHANGE.y) < 2.5 && landPrice(p) < 25],
    ['dealer', (p: { x: number; y: number }) => fromCentre(p) > 5],
    ['hypermarket', (p: { x: number; y: number }) => fromCentre(p) > 3 && landPrice(p) < 50],
  ] as const)('the best site for %s lies where its rule puts it', (key, holds) => {
    expect(holds(bestSite(facility(key)))).toBe(true);
  });

  it('the suitability map agrees with the site score at every sampled cell', () => {
    for (const f of FACILITIES) {
      const map = scoreMap(f);
      for (const i of [0, 333, 777, 1200]) expect(map[i]).toBeCloseTo(siteScore(f, GRID_CELLS.centres[i]), 6);
    }
  });

  it('a hospital prefers the city to the far countryside; a convenience store prefers homes to the CBD core', () => {
    expect(siteScore(facility('hospital'), { x: 12.25, y: 10.25 })).toBeGreaterThan(siteScore(facility('hospital'), { x: 2, y: 15 }));
    expect(siteScore(facility('convenience'), { x: 8, y: 10.5 })).toBeGreaterThan(siteScore(facility('convenience'), CENTRE));
  });
});
