import { describe, expect, it } from 'vitest';
import { HORIZON, STRATEGIES, TRANSFER_RANGE, gapSeries, mapCells, zoneOf, type LonLat } from './model';

describe('regional strategy', () => {
  it.each([
    [[116.4, 39.9], 'east'], // 北京
    [[121.5, 31.2], 'east'], // 上海
    [[113.3, 23.1], 'east'], // 广州
    [[126.6, 45.8], 'northeast'], // 哈尔滨
    [[123.4, 41.8], 'northeast'], // 沈阳
    [[114.3, 30.6], 'centre'], // 武汉
    [[112.5, 37.9], 'centre'], // 太原
    [[117.3, 31.8], 'centre'], // 合肥
    [[118.8, 32.1], 'east'], // 南京
    [[106.5, 29.6], 'west'], // 重庆
    [[104.1, 30.7], 'west'], // 成都
    [[91.1, 29.7], 'west'], // 拉萨
    [[110.3, 20], 'east'], // 海口
    [[87.6, 43.8], 'west'], // 乌鲁木齐
  ] as const)('%j lies in the %s zone', (p, zone) => expect(zoneOf(p as LonLat)).toBe(zone));

  it('every strategy covers cells of the map, and its region holds its key city', () => {
    const cells = mapCells();
    const city: Record<string, LonLat> = { jingjinji: [116.4, 39.9], yangtze: [114.3, 30.6], bay: [113.3, 23.1], yellow: [113.6, 34.8] };
    for (const s of STRATEGIES) {
      expect(cells.some((c) => s.covers([c.lon, c.lat]))).toBe(true);
      if (city[s.key]) expect(s.covers(city[s.key])).toBe(true);
    }
    expect(STRATEGIES.find((s) => s.key === 'bay')!.covers([116.4, 39.9])).toBe(false);
  });

  it.each(STRATEGIES.map((s) => [s.name, s] as const))('%s: the gap widens without help, narrows with it, and never reverses', (_, s) => {
    const none = gapSeries(s, 0);
    expect(none[0].ratio).toBe(s.startRatio);
    expect(none.at(-1)!.year).toBe(HORIZON);
    expect(none.at(-1)!.ratio).toBeGreaterThan(s.startRatio);
    let previous = none;
    for (let t = TRANSFER_RANGE.step; t <= TRANSFER_RANGE.max; t += TRANSFER_RANGE.step) {
      const series = gapSeries(s, t);
      series.slice(1).forEach((p, k) => expect(p.ratio).toBeLessThan(previous[k + 1].ratio));
      for (const p of series) expect(p.ratio).toBeGreaterThan(1);
      previous = series;
    }
    expect(previous.at(-1)!.ratio).toBeLessThan(s.startRatio);
  });
});
