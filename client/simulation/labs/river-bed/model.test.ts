import { readingText } from '../../shared/lab/model';
import { PROFILE, bedTopY, crossSection, riverBedReadings, riverBedState, waterSurfaceY } from './model';

describe('river-bed erosion model', () => {
  it.each([
    // q, s, d, energy, scour, deposition, shown
    [62, 46, 42, 55, 40.3, 54.49, ['水流能量指数：55', '冲刷强度指数：40', '淤积倾向指数：54']],
    [90, 90, 10, 90, 86.5, 22.7, ['水流能量指数：90', '冲刷强度指数：87', '淤积倾向指数：23']],
    [10, 10, 90, 10, 12, 82, ['水流能量指数：10', '冲刷强度指数：12', '淤积倾向指数：82']],
  ])('q %i s %i d %i → energy %i, scour %f, deposition %f', (q, s, d, energy, scour, deposition, shown) => {
    const st = riverBedState({ q, s, d });
    expect(st.energy).toBe(energy);
    expect(st.scour).toBeCloseTo(scour, 6);
    expect(st.deposition).toBeCloseTo(deposition, 6);
    expect(riverBedReadings(st).map(readingText)).toEqual(shown);
  });

  it('deepens the incision with scour and lifts the bars with deposition', () => {
    const calm = riverBedState({ q: 10, s: 10, d: 90 });
    const flood = riverBedState({ q: 90, s: 90, d: 10 });
    expect(flood.incision).toBeGreaterThan(calm.incision);
    expect(calm.barOffset).toBeLessThan(flood.barOffset);
  });

  it('lowers the bed everywhere as scour grows, most under the bends, and keeps it under the water', () => {
    const xs = Array.from({ length: 41 }, (_, i) => PROFILE.left + ((PROFILE.right - PROFILE.left) * i) / 40);
    for (const slope of [10, 46, 90]) {
      let last: number[] | null = null;
      for (const scour of [12, 30, 50, 70, 88]) {
        const incision = 0.9 * scour;
        const tops = xs.map((x) => bedTopY(x, slope, incision));
        for (const [i, x] of xs.entries()) expect(tops[i]).toBeGreaterThan(waterSurfaceY(x, slope));
        if (last) for (const [i, y] of tops.entries()) expect(y).toBeGreaterThan(last[i]);
        last = tops;
      }
      // Plainly visible: the deepest pool drops by tens of units from weak to strong scour.
      const deepest = (incision: number) => Math.max(...xs.map((x) => bedTopY(x, slope, incision)));
      expect(deepest(0.9 * 88) - deepest(0.9 * 12)).toBeGreaterThan(40);
    }
  });

  it('deepens the pool with scour and builds the point bar with deposition in the bend section', () => {
    expect(crossSection(80, 50).poolY).toBeGreaterThan(crossSection(20, 50).poolY);
    expect(crossSection(50, 80).barY).toBeLessThan(crossSection(50, 20).barY);
  });
});
