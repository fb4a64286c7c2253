import { dashSteps, gradientCss, labDefaults, meterWidth, paramReadings, particleBegin, particleRestFraction, pulseValues, readingText, seconds } from './model';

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

  it('writes a background with unlisted stops at the ends', () => {
    expect(gradientCss({ angle: 135, stops: [['#082f49'], ['#0f172a', 48], ['#451a03']] })).toBe(
      'linear-gradient(135deg, #082f49 0%, #0f172a 48%, #451a03 100%)',
    );
  });

  it.each([
    // value, full width, low width
    [70, 54.6, 38.5],
    [112, 87.36, 61.6],
    [5, 6, 6],
    [-21, 6, 6],
  ])('meter of %s: bar %s at full pulse, %s at its turn, never below 6 and not capped', (value, full, low) => {
    expect(meterWidth(value)).toBeCloseTo(full, 6);
    expect(meterWidth(value, 0.55)).toBeCloseTo(low, 6);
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
