import { describe, expect, it } from 'vitest';
import { SOIL_HORIZONS, TOPIC_KEY_POINTS, TOPIC_TIPS } from './model';

describe('topic key point texts', () => {
  it('gives no two points the same key point', () => {
    const owner = new Map<string, string>();
    for (const [id, points] of Object.entries(TOPIC_KEY_POINTS)) {
      for (const point of points) {
        expect(owner.get(point), `${point} (${id})`).toBeUndefined();
        owner.set(point, id);
      }
    }
  });

  it('credits the most organic matter to the top horizon of the drawn profile', () => {
    const top = SOIL_HORIZONS[0].label.split(' ')[0];
    const claims = TOPIC_KEY_POINTS['soil-profile'].filter((point) => point.includes('有机质含量最高'));
    expect(claims.length).toBeGreaterThan(0);
    for (const claim of claims) expect(claim.slice(0, claim.indexOf('有机质含量最高'))).toContain(top);
  });

  it('keeps longitude zonality to the change from the coast inland', () => {
    const points = TOPIC_KEY_POINTS['longitude-zonality'].join('');
    expect(points).toContain('沿海');
    expect(points).toContain('内陆');
    expect(points).not.toMatch(/东西岸/);
  });

  it('keeps the law-of-the-sea zones under marine rights, not marine resources', () => {
    const zones = /领海|专属经济区|毗连区|公海/;
    expect(TOPIC_KEY_POINTS['marine-resources'].filter((point) => zones.test(point))).toEqual([]);
    expect(TOPIC_KEY_POINTS['marine-rights'].some((point) => zones.test(point))).toBe(true);
  });

  it('tells learners nothing is unfinished', () => {
    for (const tip of Object.values(TOPIC_TIPS)) expect(tip).not.toMatch(/开发中|制作中|准备中|新增内容/);
  });
});
