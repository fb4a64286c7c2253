import { describe, expect, it } from 'vitest';
import { MAX_TIME_MA, PLAIN_M, UPLIFT_STOP_MA, balance, interactionState, type InteractionInput } from './model';

const base: InteractionInput = { upliftMm: 1.5, erosion: 5, timeMa: 2.5, span: 'steady' };
const at = (over: Partial<InteractionInput>) => interactionState({ ...base, ...over });

describe('uplift against erosion', () => {
  it('starts as a flat plain', () => {
    const s = at({ timeMa: 0 });
    expect(s.relief).toBeCloseTo(0, 6);
    expect(s.meanHeight).toBeCloseTo(PLAIN_M, 6);
  });

  it.each([
    ['uplift rate', 'upliftMm', [0.5, 1, 2, 4], 1],
    ['erosion intensity', 'erosion', [1, 3, 6, 10], -1],
  ] as const)('relief and peak follow the %s', (_, key, values, sign) => {
    const reliefs = values.map((v) => at({ [key]: v }).relief);
    for (let i = 1; i < reliefs.length; i++) expect(Math.sign(reliefs[i] - reliefs[i - 1])).toBe(sign);
  });

  it('with steady uplift the mountain rises towards a height where erosion matches uplift', () => {
    const peaks = [0.5, 1, 2, 4, MAX_TIME_MA, 40].map((t) => at({ timeMa: t }).peak);
    for (let i = 1; i < peaks.length; i++) expect(peaks[i]).toBeGreaterThanOrEqual(peaks[i - 1]);
    const late = at({ timeMa: 40 });
    expect(late.erosionRate / late.upliftRate).toBeCloseTo(1, 2);
    expect(balance(late)).toBe('even');
    expect(balance(at({ timeMa: 0.2 }))).toBe('internal');
  });

  it('once uplift stops erosion wears the mountain down and only lowers it', () => {
    const times = [UPLIFT_STOP_MA, 2.5, 3, 4, 5];
    const rock = times.map((t) => at({ span: 'stops', timeMa: t }));
    for (let i = 1; i < rock.length; i++) {
      expect(rock[i].relief).toBeLessThan(rock[i - 1].relief);
      expect(rock[i].upliftRate).toBe(0);
    }
    expect(balance(rock[2])).toBe('external');
  });

  it('with no uplift nothing rises', () => {
    for (const t of [0, 1, 5]) expect(at({ upliftMm: 0, timeMa: t }).peak).toBeCloseTo(PLAIN_M, 6);
  });

  it('keeps mass: what was lifted is still in the mountain or was eroded, and erosion never undoes more than uplift did', () => {
    for (const over of [{}, { erosion: 10 }, { span: 'stops' as const, timeMa: 5 }, { upliftMm: 4, erosion: 1 }]) {
      const s = at(over);
      expect(s.erodedArea).toBeGreaterThanOrEqual(0);
      expect(s.erodedArea).toBeLessThanOrEqual(s.upliftedArea + 1e-6);
      for (const h of s.heights) expect(h).toBeGreaterThanOrEqual(PLAIN_M - 1e-9);
    }
  });

  it('the debris raises the low ground: deposit grows with erosion', () => {
    expect(at({ erosion: 8 }).deposit).toBeGreaterThan(at({ erosion: 2 }).deposit);
    expect(at({ timeMa: 0 }).deposit).toBe(0);
  });

  it('readouts agree with the drawn heights', () => {
    const s = at({});
    expect(s.relief).toBeCloseTo(Math.max(...s.heights) - Math.min(...s.heights), 9);
    expect(s.meanHeight).toBeCloseTo(s.heights.reduce((a, b) => a + b, 0) / s.heights.length, 9);
  });
});
