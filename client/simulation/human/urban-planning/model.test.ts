import { describe, expect, it } from 'vitest';
import { DIRECTIONS, INTAKE_X, WINDS, airExposure, bearing, bestSite, planScore, sitePosition, toward, waterRisk } from './model';

describe('urban planning', () => {
  it('wind frequencies sum to 1', () => {
    for (const w of WINDS) expect(Object.values(w.from).reduce((s, v) => s + v, 0)).toBeCloseTo(1);
  });

  it('bearings: east lies at +x, north at +y', () => {
    expect(sitePosition('E').x).toBeCloseTo(6);
    expect(sitePosition('N').y).toBeCloseTo(6);
    expect(toward(bearing('S')).y).toBeCloseTo(-1);
  });

  it.each([
    ['westerly', 'W'],
    ['northwest', 'NW'],
  ] as const)('under a single prevailing wind (%s) the best industrial site is downwind and downstream', (wind, from) => {
    const best = bestSite(wind);
    const downwind = toward(bearing(from) + 180);
    const p = sitePosition(best);
    expect((p.x * downwind.x + p.y * downwind.y) / 6).toBeGreaterThan(0.6);
    expect(waterRisk(best)).toBe(0);
    // Upwind is the worst air.
    expect(airExposure(WINDS.find((w) => w.key === wind)!, from)).toBe(Math.max(...DIRECTIONS.map((d) => airExposure(WINDS.find((w) => w.key === wind)!, d))));
  });

  it('under monsoons the best site lies perpendicular to the monsoon axis, downstream', () => {
    const best = bestSite('monsoon');
    const axis = toward(bearing('SE'));
    const p = sitePosition(best);
    expect(Math.abs(p.x * axis.x + p.y * axis.y) / 6).toBeLessThan(0.1);
    expect(p.x).toBeGreaterThan(INTAKE_X);
    expect(waterRisk(best)).toBe(0);
  });

  it('water risk grows toward upstream; a green belt only helps', () => {
    expect(waterRisk('W')).toBeGreaterThan(waterRisk('N'));
    expect(waterRisk('N')).toBeGreaterThan(waterRisk('E'));
    for (const w of WINDS) for (const d of DIRECTIONS) {
      expect(planScore({ wind: w.key, site: d, greenBelt: true })).toBeGreaterThanOrEqual(planScore({ wind: w.key, site: d, greenBelt: false }));
      const s = planScore({ wind: w.key, site: d, greenBelt: false });
      expect(s).toBeGreaterThanOrEqual(0);
      expect(s).toBeLessThanOrEqual(100);
    }
  });
});
