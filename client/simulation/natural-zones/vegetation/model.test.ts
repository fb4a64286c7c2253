import { describe, expect, it } from 'vitest';
import { PLACES, PRECIPITATION_RANGE, TEMPERATURE_RANGE, chartRegions, vegetationAt, vegetationReadout } from './model';

describe('heat × moisture chart', () => {
  it('tiles the whole chart, and each field holds the belt the rule gives inside it', () => {
    const regions = chartRegions();
    let area = 0;
    for (const r of regions) {
      area += (r.t2 - r.t1) * (r.p2 - r.p1);
      for (const [ft, fp] of [
        [0.1, 0.1],
        [0.5, 0.5],
        [0.9, 0.9],
      ])
        expect(vegetationAt(r.t1 + ft * (r.t2 - r.t1), r.p1 + fp * (r.p2 - r.p1))).toBe(r.belt);
    }
    expect(area).toBeCloseTo((TEMPERATURE_RANGE.max - TEMPERATURE_RANGE.min) * (PRECIPITATION_RANGE.max - PRECIPITATION_RANGE.min), -2);
  });

  it('names all eleven belts somewhere on the chart', () => {
    expect(new Set(chartRegions().map((r) => r.belt)).size).toBe(11);
  });

  it.each([
    ['马瑙斯', '热带雨林'],
    ['卡诺', '热带草原'],
    ['开罗', '热带荒漠'],
    ['广州', '亚热带常绿阔叶林'],
    ['雅典', '亚热带常绿硬叶林'],
    ['北京', '温带落叶阔叶林'],
    ['包头', '温带草原'],
    ['和田', '温带荒漠'],
    ['阿尔汉格尔斯克', '亚寒带针叶林'],
    ['巴罗', '苔原'],
    ['格陵兰冰盖', '冰原'],
  ])('%s → %s', (name, vegetation) => {
    const place = PLACES.find((p) => p.name === name)!;
    expect(vegetationReadout(place.annualC, place.precipitationMm).vegetation).toBe(vegetation);
  });

  it('from wet to dry at one heat: forest, then grass, then desert', () => {
    expect([2000, 800, 100].map((p) => vegetationAt(26, p))).toEqual(['rainforest', 'savanna', 'tropical-desert']);
    expect([700, 300, 100].map((p) => vegetationAt(8, p))).toEqual(['temperate-deciduous', 'temperate-steppe', 'temperate-desert']);
  });

  it('says what limits the vegetation', () => {
    expect(vegetationReadout(-11, 120).limit).toMatch(/热量/);
    expect(vegetationReadout(12, 50).limit).toMatch(/水分/);
  });
});
