import { describe, expect, it } from 'vitest';
import { INDUSTRIES, YEAR_RANGE, costGap, receiverShare, transferReadout, transferThreshold, wage, type TransferState } from './model';

const years = Array.from({ length: YEAR_RANGE.max - YEAR_RANGE.min + 1 }, (_, k) => YEAR_RANGE.min + k);

describe('industry transfer', () => {
  it('shares in the two regions sum to 100 and lie in 0–100', () => {
    for (const industry of ['labour', 'technology'] as const) for (const support of [0, 50, 100]) for (const year of years) {
      const r = transferReadout({ year, industry, support });
      expect(r.sourceShare + r.receiverShare).toBeCloseTo(100);
      expect(r.receiverShare).toBeGreaterThan(0);
      expect(r.receiverShare).toBeLessThan(100);
    }
  });

  it('the wage gap widens, and labour-intensive industry moves as years pass', () => {
    for (let k = 1; k < years.length; k += 1) {
      expect(wage('source', years[k]) - wage('receiver', years[k])).toBeGreaterThan(wage('source', years[k - 1]) - wage('receiver', years[k - 1]));
      const s: TransferState = { year: years[k], industry: 'labour', support: 50 };
      expect(receiverShare(s)).toBeGreaterThan(receiverShare({ ...s, year: years[k - 1] }));
    }
    expect(receiverShare({ year: 1990, industry: 'labour', support: 50 })).toBeLessThan(10);
    expect(receiverShare({ year: 2030, industry: 'labour', support: 50 })).toBeGreaterThan(90);
  });

  it('most output has moved exactly when the cost gap exceeds the threshold', () => {
    for (const industry of INDUSTRIES) for (const year of years) {
      const moved = receiverShare({ year, industry: industry.key, support: 50 }) > 50;
      expect(moved).toBe(costGap(industry, year) > transferThreshold(industry, 50));
    }
  });

  it.each(years.filter((y) => y % 5 === 0))('in %i technology-intensive industry stays more than labour-intensive, and better support draws more', (year) => {
    expect(receiverShare({ year, industry: 'technology', support: 50 })).toBeLessThan(receiverShare({ year, industry: 'labour', support: 50 }));
    expect(receiverShare({ year, industry: 'labour', support: 90 })).toBeGreaterThan(receiverShare({ year, industry: 'labour', support: 10 }));
  });
});
