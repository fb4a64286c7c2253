import { describe, expect, it } from 'vitest';
import { INDICATORS, REGIONS, contrastSentence, largestContrasts, normalise, radarRows, regionOf } from './model';

describe('regional characteristics', () => {
  it('scores every region 0–100 on every indicator, in the order of the raw values', () => {
    for (const i of INDICATORS) {
      const sorted = [...REGIONS].sort((x, y) => x.values[i.key] - y.values[i.key]);
      for (let k = 0; k < sorted.length; k++) {
        const s = normalise(i, sorted[k].values[i.key]);
        expect(s).toBeGreaterThanOrEqual(0);
        expect(s).toBeLessThanOrEqual(100);
        if (k > 0) expect(s).toBeGreaterThanOrEqual(normalise(i, sorted[k - 1].values[i.key]));
      }
    }
  });

  it('the radar draws the data: a region against itself has no contrast', () => {
    for (const r of REGIONS) {
      for (const row of radarRows(r, r)) expect(row.a).toBe(row.b);
      expect(Math.abs(largestContrasts(r, r)[0].gap)).toBe(0);
    }
  });

  it.each([
    ['tibet', 'yangtze-delta', 'elevation'],
    ['loess', 'pearl-delta', 'precipitation'],
  ] as const)('%s and %s differ most in %s', (a, b, key) => {
    expect(largestContrasts(regionOf(a), regionOf(b))[0].indicator.key).toBe(key);
  });

  it('the sentence names the higher region first and agrees with the data', () => {
    const a = regionOf('yangtze-delta');
    const b = regionOf('tibet');
    const elevation = largestContrasts(a, b).find((c) => c.indicator.key === 'elevation')!;
    expect(contrastSentence(a, b, elevation)).toBe('青藏高原的平均海拔约为长江三角洲的 440 倍');
    const temperature = largestContrasts(a, b).find((c) => c.indicator.key === 'temperature')!;
    expect(contrastSentence(a, b, temperature)).toBe('长江三角洲的年均温比青藏高原高 15 °C');
  });

  it('keeps geographic orderings true: the plateaus are highest, the deltas densest and most urban, the south warmest', () => {
    const by = (key: (typeof INDICATORS)[number]['key']) => [...REGIONS].sort((x, y) => y.values[key] - x.values[key]).map((r) => r.key);
    expect(by('elevation').slice(0, 2)).toEqual(['tibet', 'loess']);
    expect(by('density')[0]).toBe('pearl-delta');
    expect(by('urbanisation')[0]).toBe('pearl-delta');
    expect(by('temperature')[0]).toBe('pearl-delta');
    expect(by('temperature').at(-1)).toBe('tibet');
    expect(by('precipitation')[0]).toBe('pearl-delta');
  });
});
