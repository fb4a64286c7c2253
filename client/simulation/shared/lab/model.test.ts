import { METER_TRACK, dashSteps, gradientCss, labDefaults, meterWidth, paramReadings, particleBegin, particleRestFraction, pulseValues, readingText, seconds, withUnit } from './model';

const PARAMS = [
  { key: 'q', label: '流量', defaultValue: 58 },
  { key: 'r', label: '河岸抗蚀性', defaultValue: 42 },
] as const;

describe('lab model pieces', () => {
  it('starts every slider at its default and reads the values out in slider order', () => {
    const values = labDefaults(PARAMS);
    expect(values).toEqual({ q: 58, r: 42 });
    expect(paramReadings(PARAMS, values).map(readingText)).toEqual(['流量：58', '河岸抗蚀性：42']);
  });

  it('prints a slider value with its unit, and an index bare', () => {
    const params = [
      { key: 't', label: '水温', defaultValue: 5, unit: '°C' },
      { key: 'a', label: '坡度', defaultValue: 45, unit: '°' },
      { key: 'v', label: '植被覆盖', defaultValue: 52, unit: '%' },
      { key: 'q', label: '流量指数', defaultValue: 58 },
    ] as const;
    expect(paramReadings(params, labDefaults(params)).map(readingText)).toEqual(['水温：5 °C', '坡度：45°', '植被覆盖：52%', '流量指数：58']);
    expect(withUnit(37, '‰')).toBe('37 ‰');
  });

  it('writes a background with unlisted stops at the ends', () => {
    expect(gradientCss({ angle: 135, stops: [['#082f49'], ['#0f172a', 48], ['#451a03']] })).toBe(
      'linear-gradient(135deg, #082f49 0%, #0f172a 48%, #451a03 100%)',
    );
  });

  it.each([
    // value, share of the track at full pulse
    [50, 0.5],
    [100, 1],
    [150, 1],
    [-21, 6 / METER_TRACK],
  ])('meter of %s fills its track in proportion, never past it and never thinner than 6', (value, share) => {
    expect(meterWidth(value)).toBeCloseTo(share * METER_TRACK, 6);
    expect(meterWidth(value, 0.7)).toBeLessThanOrEqual(meterWidth(value));
    expect(meterWidth(value, 0.7)).toBeGreaterThanOrEqual(6);
  });

  it('writes pulses, clock values and particle timings', () => {
    expect(pulseValues(1.45, 1.1)).toBe('1.45;1.1;1.45');
    expect(dashSteps(64, 4)).toBe('64;48;32;16');
    expect(seconds(1.8 - 0.01 * 58)).toBe('1.22s');
    expect(seconds(-1)).toBe('0.05s');
    expect(particleBegin(0, 0.12)).toBe('0s');
    expect(particleBegin(3, 0.12)).toBe('-0.36s');
    expect([0, 1, 19].map((k) => particleRestFraction(k, 20))).toEqual([0, 0.05, 0.95]);
    expect(particleRestFraction(0, 1)).toBe(0);
  });
});
