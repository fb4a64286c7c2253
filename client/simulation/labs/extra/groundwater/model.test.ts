import { readingText } from '../../../shared/lab/model';
import { PLUME_TAIL_X, SOURCE, WELL_X, groundwaterReadings, groundwaterState, plumeEllipse } from './model';

describe('groundwater pollution model', () => {
  it.each([
    // k, w, o, plume, risk, texts
    [58, 44, 64, 154.4, 69.208, ['污染羽长度：154', '井点风险：69']],
    [90, 90, 90, 190, 95, ['污染羽长度：190', '井点风险：95']],
    [10, 10, 10, 40, 17.3, ['污染羽长度：40', '井点风险：17']],
  ])('k %i w %i o %i', (k, w, o, plume, risk, texts) => {
    const s = groundwaterState({ k, w, o });
    expect(s.plume).toBeCloseTo(plume, 6);
    expect(s.risk).toBeCloseTo(risk, 6);
    expect(groundwaterReadings(s).map(readingText)).toEqual(texts);
  });

  it('spreads the plume from under the source towards the well, nearer the well as it lengthens', () => {
    let lastFront = 0;
    for (const length of [40, 100, 154.4, 190]) {
      const { cx, rx } = plumeEllipse(length);
      expect(cx - rx).toBeCloseTo(PLUME_TAIL_X, 9);
      expect(cx - rx).toBeGreaterThanOrEqual(SOURCE.x);
      expect(cx - rx).toBeLessThanOrEqual(SOURCE.x + SOURCE.width);
      const front = cx + rx;
      expect(front).toBeGreaterThan(lastFront);
      expect(front).toBeLessThan(WELL_X);
      lastFront = front;
    }
  });
});
