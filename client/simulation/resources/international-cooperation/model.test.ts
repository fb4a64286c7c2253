import { describe, expect, it } from 'vitest';
import { CAPACITY, GROWTH, QUOTA_RATE, growth, outcome, play } from './model';

describe('shared fishery', () => {
  it('the quota takes, together, the rate of the largest lasting catch', () => {
    // At a steady state with total rate h the catch is h·K·(1 − h/r): largest at h = r/2.
    const lasting = (h: number) => h * CAPACITY * (1 - h / GROWTH);
    const quota = (2 * QUOTA_RATE) / 100;
    for (const h of [0.05, 0.15, 0.35, 0.45]) expect(lasting(quota)).toBeGreaterThan(lasting(h));
    expect(growth(CAPACITY / 2)).toBeCloseTo(lasting(quota), 10);
  });

  it('catches never exceed the stock, the stock never goes negative, and equal rates give equal catches', () => {
    for (const rateA of [0, 12.5, 30, 40, 100])
      for (const rateB of [0, 12.5, 30, 40, 100]) {
        for (const r of play({ rateA, rateB, years: 30 })) {
          expect(r.stock).toBeGreaterThanOrEqual(0);
          expect(r.catchA + r.catchB).toBeLessThanOrEqual(r.stock + 1e-9);
          if (rateA === rateB) expect(r.catchA).toBeCloseTo(r.catchB, 10);
        }
        const o = outcome({ rateA, rateB, years: 30 });
        expect(o.joint).toBeCloseTo(o.totalA + o.totalB, 10);
      }
  });

  it('in the first year taking more pays the one who does it', () => {
    for (const rateB of [0, 12.5, 30]) {
      const first = [5, 12.5, 20, 30, 40].map((rateA) => play({ rateA, rateB, years: 1 })[0].catchA);
      first.forEach((c, i) => i === 0 || expect(c).toBeGreaterThan(first[i - 1]));
    }
  });

  it('over the long run cooperation yields both countries more than both taking more', () => {
    for (const years of [15, 20, 30]) {
      const coop = outcome({ rateA: QUOTA_RATE, rateB: QUOTA_RATE, years });
      const greedy = outcome({ rateA: 30, rateB: 30, years });
      expect(coop.totalA).toBeGreaterThan(greedy.totalA);
      expect(coop.joint).toBeGreaterThan(greedy.joint);
      expect(coop.endStock).toBeGreaterThan(greedy.endStock);
    }
    // …while over two or three years the greedy pair is ahead: the temptation.
    expect(outcome({ rateA: 30, rateB: 30, years: 3 }).totalA).toBeGreaterThan(outcome({ rateA: QUOTA_RATE, rateB: QUOTA_RATE, years: 3 }).totalA);
  });

  it('no joint outcome over 30 years beats the quota by much, and the quota is the comparison shown', () => {
    const coop = outcome({ rateA: QUOTA_RATE, rateB: QUOTA_RATE, years: 30 });
    expect(coop.cooperativeJoint).toBeCloseTo(coop.joint, 10);
    for (const r of [5, 10, 20, 25, 30, 40]) expect(outcome({ rateA: r, rateB: r, years: 30 }).joint).toBeLessThan(coop.joint * 1.05);
  });
});
