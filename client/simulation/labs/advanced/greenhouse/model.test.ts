import { readingText } from '../../../shared/lab/model';
import { BOTTLE_X, LAMP, greenhouseReadings, greenhouseState, lampRays } from './model';

describe('greenhouse bottle model', () => {
  it.each([
    // c, l, v, air, co2, meter
    [62, 70, 26, 31, 41, 70],
    [90, 70, 10, 32, 48, 112],
    [10, 70, 90, 25, 25, 0],
    [10, 10, 10, 21, 22, 7],
  ])('c %i l %i v %i → %i °C and %i °C, meter %i', (c, l, v, air, co2, meter) => {
    const s = greenhouseState({ c, l, v });
    expect([s.air, s.co2, s.meter]).toEqual([air, co2, meter]);
  });

  it('never lets the high-CO₂ bottle run cooler than the plain-air bottle', () => {
    for (const c of [10, 30, 50, 70, 90]) for (const v of [10, 50, 90]) {
      const s = greenhouseState({ c, l: 70, v });
      expect(s.co2).toBeGreaterThanOrEqual(s.air);
    }
  });

  it('widens the gap with CO₂ and narrows it with ventilation', () => {
    expect(greenhouseState({ c: 80, l: 70, v: 26 }).difference).toBeGreaterThan(greenhouseState({ c: 40, l: 70, v: 26 }).difference);
    expect(greenhouseState({ c: 62, l: 70, v: 80 }).difference).toBeLessThan(greenhouseState({ c: 62, l: 70, v: 20 }).difference);
  });

  it('reads both temperatures and the difference for the report', () => {
    expect(greenhouseReadings(greenhouseState({ c: 62, l: 70, v: 26 })).map(readingText)).toEqual(['普通空气：31°C', '高 CO₂：41°C', '温差：10°C']);
  });

  it.each([1, 3, 5])('sends both bottles the same light: as many rays each, mirror images about the lamp (%i per bottle)', (n) => {
    const rays = lampRays(n);
    const air = rays.filter((r) => r.bottle === 'air');
    const co2 = rays.filter((r) => r.bottle === 'co2');
    expect(air).toHaveLength(co2.length);
    expect(LAMP.x - BOTTLE_X.air).toBeCloseTo(BOTTLE_X.co2 - LAMP.x, 9);
    const length = (r: { x1: number; y1: number; x2: number; y2: number }) => Math.hypot(r.x2 - r.x1, r.y2 - r.y1);
    expect(air.map(length).sort()).toEqual(co2.map(length).sort());
    for (const r of rays) expect(Math.abs(r.x2 - BOTTLE_X[r.bottle])).toBeLessThanOrEqual(58);
  });
});
