import { describe, expect, it } from 'vitest';
import { DEFAULT_STATE, PATTERNS, growthType, populationCurve, pyramidRows, rates, schematicHalfWidths, type PatternKey } from './model';

const custom = (customBirth: number, customDeath: number) => rates({ ...DEFAULT_STATE, custom: true, customBirth, customDeath });
const values = (increase: number) => populationCurve(increase).map((p) => p.population);

describe('growth patterns', () => {
  it.each([
    ['primitive', 40, 38, 2],
    ['traditional', 35, 15, 20],
    ['modern', 12, 10, 2],
  ] as const)('%s uses %d‰ and %d‰, natural increase %d‰', (key, birth, death, increase) => {
    expect(rates({ ...DEFAULT_STATE, pattern: key as PatternKey })).toEqual({ birth, death, increase });
  });

  it('follows the demographic transition: deaths fall first, then births, and no rate rises again', () => {
    const [primitive, traditional, modern] = PATTERNS;
    expect(PATTERNS.map((p) => p.key)).toEqual(['primitive', 'traditional', 'modern']);
    expect(primitive.death - traditional.death).toBeGreaterThan(primitive.birth - traditional.birth);
    expect(traditional.birth - modern.birth).toBeGreaterThan(traditional.death - modern.death);
    for (const [a, b] of [[primitive, traditional], [traditional, modern]]) {
      expect(b.birth).toBeLessThanOrEqual(a.birth);
      expect(b.death).toBeLessThanOrEqual(a.death);
    }
  });

  it('names each pattern’s own rates with its own type', () => {
    expect(PATTERNS.map((p) => growthType(custom(p.birth, p.death)))).toEqual(['原始型（低增长）', '传统型（高增长）', '现代型（低增长）']);
  });

  it('keeps the custom rates while a pattern is shown', () => {
    expect(rates({ ...DEFAULT_STATE, customBirth: 20, customDeath: 30 })).toEqual({ birth: 35, death: 15, increase: 20 });
    expect(custom(20, 30)).toEqual({ birth: 20, death: 30, increase: -10 });
  });
});

describe('growth type of custom rates', () => {
  it.each([
    [31, 15, '传统型（高增长）'],
    [30, 15, '过渡型'],
    [21, 15, '过渡型'],
    [20, 15, '现代型（低增长）'],
    [15, 15, '现代型（低增长）'],
    [14, 15, '负增长'],
    // High births and high deaths: the primitive pattern, not a modern one.
    [40, 38, '原始型（低增长）'],
    [40, 40, '原始型（低增长）'],
    [24, 20, '原始型（低增长）'],
    [24, 19, '现代型（低增长）'],
    [50, 34, '传统型（高增长）'],
    [30, 50, '负增长'],
  ])('%d‰ / %d‰ is %s', (birth, death, type) => {
    expect(growthType(custom(birth, death))).toBe(type);
  });
});

describe('population curve', () => {
  it.each([
    [20, [20, 40, 80, 160, 320, 640]],
    [2, [11, 12.1, 13.3, 14.6, 16.1, 17.7]],
    [0, [10, 10, 10, 10, 10, 10]],
    [-10, [5, 2.5, 1.3, 0.6, 0.3, 0.2]],
  ])('natural increase %d‰ gives %j', (increase, curve) => {
    expect(values(increase)).toEqual(curve);
  });

  it('runs from 1800 to 2050 in 50-year steps', () => {
    expect(populationCurve(20).map((p) => p.year)).toEqual(['1800', '1850', '1900', '1950', '2000', '2050']);
  });

  it.each([-20, -21, -45])('stops at zero and stays there at %d‰', (increase) => {
    expect(values(increase)).toEqual([0, 0, 0, 0, 0, 0]);
  });

  it('never goes below zero for any pair of slider values', () => {
    for (let birth = 5; birth <= 50; birth += 1) {
      for (let death = 5; death <= 50; death += 1) {
        expect(Math.min(...values(birth - death))).toBeGreaterThanOrEqual(0);
      }
    }
  });
});

describe('age pyramid', () => {
  it('narrows up the traditional pyramid, never below 8, with females at 98 %', () => {
    const rows = pyramidRows(35, 15);
    expect(rows.map((r) => r.age)).toEqual(['0-9', '10-19', '20-29', '30-39', '40-49', '50-59', '60-69', '70-79']);
    // 60-69: 35 × 0.4 − 0.05 × 15 × 6 = 9.5, rounded half up.
    expect(rows.map((r) => r.male)).toEqual([35, 31, 27, 22, 18, 14, 10, 8]);
    expect(rows.map((r) => r.female)).toEqual([34, 30, 26, 22, 18, 13, 9, 8]);
  });

  it('has a wider base and a steeper taper for higher births and deaths', () => {
    const primitive = pyramidRows(40, 38).map((r) => r.male);
    const modern = pyramidRows(12, 10).map((r) => r.male);
    expect(primitive[0]).toBeGreaterThan(modern[0]);
    expect(primitive[0] - primitive[5]).toBeGreaterThan(modern[0] - modern[5]);
    for (const rows of [primitive, modern]) rows.slice(1).forEach((w, k) => expect(w).toBeLessThanOrEqual(rows[k]));
  });

  it('draws every schematic band at least 12 wide: all 12 for the modern pattern', () => {
    expect(schematicHalfWidths(12, 10)).toEqual([12, 12, 12, 12, 12, 12, 12, 12]);
    expect(schematicHalfWidths(35, 15)[0]).toBe(35);
    expect(Math.min(...schematicHalfWidths(50, 50))).toBe(12);
  });
});
