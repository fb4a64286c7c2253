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

  it('turns the meter red exactly when the crop warning shows, never beside "盐分累积可控"', () => {
    for (const e of [10, 40, 70, 90])
      for (const w of [10, 58, 90])
        for (const d of [10, 36, 90]) {
          const s = salinizationState({ e, w, d });
          expect(s.meterColor === '#ef4444').toBe(s.warning);
          if (s.status === '盐分累积可控') expect(s.meterColor).not.toBe('#ef4444');
        }
    // 0.52·70 + 0.34·58 − 0.46·36 + 18 = 57.56: below the warning, so amber.
    expect(salinizationState({ e: 70, w: 58, d: 36 }).meterColor).toBe('#f59e0b');
  });
});
