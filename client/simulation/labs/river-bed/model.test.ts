import { readingText } from '../../shared/lab/model';
import { riverBedReadings, riverBedState } from './model';

describe('river-bed erosion model', () => {
  it.each([
    // q, s, d, energy, scour, deposition, shown
    [62, 46, 42, 55, 40.3, 54.49, ['水流能量：55', '冲刷强度：40', '淤积倾向：54']],
    [90, 90, 10, 90, 86.5, 22.7, ['水流能量：90', '冲刷强度：87', '淤积倾向：23']],
    [10, 10, 90, 10, 12, 82, ['水流能量：10', '冲刷强度：12', '淤积倾向：82']],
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
});
