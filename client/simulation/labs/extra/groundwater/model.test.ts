import { readingText } from '../../../shared/lab/model';
import { PLUME_TAIL_X, SOURCE, WELL_X, groundwaterReadings, groundwaterState, plumeEllipse } from './model';

describe('groundwater pollution model', () => {
  it.each([
    // k, w, o, texts
    [58, 44, 64, ['污染羽前锋距井：126 m', '井点风险指数：34']],
    [90, 90, 90, ['污染羽前锋距井：已到达井点', '井点风险指数：100']],
    [10, 10, 10, ['污染羽前锋距井：390 m', '井点风险指数：0']],
  ])('k %i w %i o %i', (k, w, o, texts) => {
    expect(groundwaterReadings(groundwaterState({ k, w, o })).map(readingText)).toEqual(texts);
  });

  it('draws pumping the plume towards the well', () => {
    let last = groundwaterState({ k: 58, w: 10, o: 64 });
    for (const w of [30, 50, 70, 90]) {
      const s = groundwaterState({ k: 58, w, o: 64 });
      expect(s.front).toBeGreaterThan(last.front);
      expect(s.risk).toBeGreaterThanOrEqual(last.risk);
      last = s;
    }
  });

  it('gives a high risk at the well only when the plume has come within the well\'s reach', () => {
    for (const k of [10, 40, 70, 90])
      for (const w of [10, 40, 70, 90])
        for (const o of [10, 50, 90]) {
          const s = groundwaterState({ k, w, o });
          expect(s.front).toBeLessThanOrEqual(WELL_X);
          if (s.risk >= 60) expect(s.gap).toBeLessThanOrEqual(s.capture + 40);
          if (s.gap > s.capture + 200) expect(s.risk).toBeLessThan(20);
        }
  });

  it('spreads the plume from under the source to its front, never past the well', () => {
    for (const params of [{ k: 10, w: 10, o: 10 }, { k: 58, w: 44, o: 64 }, { k: 90, w: 90, o: 90 }]) {
      const s = groundwaterState(params);
      const { cx, rx } = plumeEllipse(s.front);
      expect(cx - rx).toBeCloseTo(PLUME_TAIL_X, 9);
      expect(cx - rx).toBeGreaterThanOrEqual(SOURCE.x);
      expect(cx - rx).toBeLessThanOrEqual(SOURCE.x + SOURCE.width);
      expect(cx + rx).toBeCloseTo(s.front, 9);
      expect(cx + rx).toBeLessThanOrEqual(WELL_X);
    }
  });
});
