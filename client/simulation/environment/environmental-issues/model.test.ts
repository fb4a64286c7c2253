import { describe, expect, it } from 'vitest';
import { issuesState, qualityCurve, verdict } from './model';

describe('carrying capacity', () => {
  it('keeps the quality at 100 while load and water stay within capacity', () => {
    for (const development of [0, 20, 40, 50]) expect(issuesState({ development, governance: 0 }).quality).toBe(100);
    expect(verdict(issuesState({ development: 30, governance: 0 }))).toContain('以内');
  });

  it('lowers quality with development beyond capacity and raises it with governance', () => {
    for (const governance of [0, 30, 60, 90]) {
      const curve = qualityCurve(governance);
      for (let i = 1; i < curve.length; i++) expect(curve[i].quality).toBeLessThanOrEqual(curve[i - 1].quality);
    }
    for (const development of [40, 70, 100]) {
      let prev = -1;
      for (const governance of [0, 25, 50, 75, 90]) {
        const q = issuesState({ development, governance }).quality;
        expect(q).toBeGreaterThanOrEqual(prev);
        prev = q;
      }
    }
  });

  it('reads polluted exactly when load exceeds self-purification, overdrawn when water exceeds renewable', () => {
    const table: [number, number, boolean, boolean][] = [
      [50, 0, false, false],
      [60, 0, true, true],
      [80, 50, false, true],
      [100, 60, false, true],
      [45, 90, false, false],
    ];
    for (const [development, governance, polluted, overdrawn] of table) {
      const s = issuesState({ development, governance });
      expect([s.polluted, s.overdrawn]).toEqual([polluted, overdrawn]);
      expect(s.loadRatio > 1).toBe(polluted);
      expect(s.quality < 100).toBe(polluted || overdrawn);
    }
  });

  it('has no load and no water use without development', () => {
    const s = issuesState({ development: 0, governance: 0 });
    expect([s.load, s.water]).toEqual([0, 0]);
  });
});
