import { salinizationState } from './model';

describe('soil salinization model', () => {
  it.each([
    // e, w, d, salt, water table, meter red, warning
    [70, 58, 30, 60.32, 55.9, true, true],
    [90, 90, 10, 90.8, 81.5, true, true],
    [10, 10, 90, 6, 20, false, false],
  ])('e %i w %i d %i', (e, w, d, salt, table, red, warning) => {
    const s = salinizationState({ e, w, d });
    expect(s.salt).toBeCloseTo(salt, 6);
    expect(s.waterTable).toBeCloseTo(table, 6);
    expect(s.meterColor === '#ef4444').toBe(red);
    expect(s.warning).toBe(warning);
    expect(s.status).toBe(warning ? '作物受盐害风险高' : '盐分累积可控');
  });

  it('shows a red meter with "盐分累积可控" for a salt index between 55 and 58', () => {
    // 0.52·70 + 0.34·58 − 0.46·36 + 18 = 57.56
    const s = salinizationState({ e: 70, w: 58, d: 36 });
    expect(s.salt).toBeCloseTo(57.56, 6);
    expect(s.meterColor).toBe('#ef4444');
    expect(s.status).toBe('盐分累积可控');
  });
});
