import { describe, expect, it } from 'vitest';
import {
  DEFAULT_STATE,
  PATTERNS,
  START_POPULATION,
  ageShares,
  constantRates,
  growthType,
  historyOf,
  populationAfter,
  populationCurve,
  populationText,
  pyramidRows,
  rates,
  schematicHalfWidths,
  type PatternKey,
} from './model';

const custom = (customBirth: number, customDeath: number) => rates({ ...DEFAULT_STATE, custom: true, customBirth, customDeath });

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
    // ‰ a year, factor over 50 years: (1 + r)^50.
    [20, 2.6916],
    [10, 1.6446],
    [0, 1],
    [-10, 0.605],
    [-20, 0.3642],
    [45, 9.0326],
  ])('compounds %d‰ a year to ×%d over 50 years', (increase, factor) => {
    expect(populationAfter(increase, 50) / START_POPULATION).toBeCloseTo(factor, 3);
  });

  it('starts at the start value, steps 25 years to 250 and labels years from the start', () => {
    const curve = populationCurve(20);
    expect(curve[0].population).toBe(START_POPULATION);
    expect(curve.map((p) => p.year)).toEqual([0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250]);
    expect(curve[2].label).toBe('50年');
  });

  it('never reaches zero and is monotonic in the sign of the increase, for every slider pair', () => {
    for (let birth = 5; birth <= 50; birth += 5) {
      for (let death = 5; death <= 50; death += 5) {
        const curve = populationCurve(birth - death).map((p) => p.population);
        curve.slice(1).forEach((p, i) => {
          expect(p).toBeGreaterThan(0);
          expect(Math.sign(p - curve[i])).toBe(Math.sign(birth - death));
        });
      }
    }
  });

  it.each([
    [10, '10亿'],
    [26.916, '26.9亿'],
    [0.0642, '0.0642亿'],
    [604000, '60.4万亿'],
  ])('writes %d as %s', (value, text) => expect(populationText(value)).toBe(text));
});

describe('age pyramid', () => {
  const shares = (key: PatternKey) => {
    const { birth, death } = rates({ ...DEFAULT_STATE, pattern: key });
    return ageShares(historyOf({ ...DEFAULT_STATE, pattern: key }), birth, death);
  };

  it('adds the bands up to the whole population', () => {
    for (const key of ['primitive', 'traditional', 'modern'] as const) expect(shares(key).reduce((a, b) => a + b, 0)).toBeCloseTo(100, 9);
  });

  it('tapers the primitive and traditional pyramids from a wide base', () => {
    for (const key of ['primitive', 'traditional'] as const) {
      const s = shares(key);
      s.slice(1).forEach((w, k) => expect(w, key).toBeLessThan(s[k]));
    }
  });

  it('gives the modern pattern and negative growth a base narrower than the cohorts above it', () => {
    const modern = shares('modern');
    expect(modern[0]).toBeLessThan(modern[1]);
    expect(modern[0]).toBeLessThan(Math.max(...modern.slice(1)));
    // Every negative-growth pair of the sliders.
    for (let birth = 5; birth <= 50; birth += 3) {
      for (let death = birth + 1; death <= 50; death += 4) {
        const s = ageShares(constantRates(birth, death), birth, death);
        expect(s[0], `${birth}/${death}`).toBeLessThan(s[1]);
      }
    }
  });

  it('labels the rows from 0-9 up and halves each band between the sexes; the scene scales the same shares', () => {
    const rows = pyramidRows(shares('traditional'));
    expect(rows.map((r) => r.age)).toEqual(['0-9', '10-19', '20-29', '30-39', '40-49', '50-59', '60-69', '70-79']);
    rows.forEach((r) => expect(r.male).toBe(r.female));
    const widths = schematicHalfWidths(shares('modern'));
    expect(widths[0]).toBeLessThan(widths[1]);
  });
});
