import { describe, expect, it } from 'vitest';
import { beaufort, coldWaveState, cycloneGrade, droughtGrade, droughtState, floodState, maxWind, typhoonState, windAt, windDirection, windRadius } from './model';

describe('typhoon', () => {
  it('a deeper low blows harder and reaches farther', () => {
    const ps = [1000, 980, 960, 940, 920];
    const states = ps.map((p) => typhoonState(p, 200));
    for (let i = 1; i < states.length; i++) {
      expect(states[i].vmax).toBeGreaterThan(states[i - 1].vmax);
      expect(states[i].r7).toBeGreaterThan(states[i - 1].r7);
      expect(states[i].r10).toBeLessThan(states[i].r7);
    }
  });

  it.each([
    [15, '热带低压', 7],
    [20, '热带风暴', 8],
    [30, '强热带风暴', 11],
    [35, '台风', 12],
    [45, '强台风', 14],
    [55, '超强台风', 16],
  ])('%d m/s is a %s of force %d', (v, grade, force) => {
    expect(cycloneGrade(v)).toBe(grade);
    expect(beaufort(v)).toBe(force);
  });

  it('weakens once it is over land, more the farther inland', () => {
    const sea = typhoonState(940, 100);
    const coast = typhoonState(940, 0);
    const inland = typhoonState(940, -300);
    expect(coast.centralHpa).toBe(sea.centralHpa);
    expect(inland.centralHpa).toBeGreaterThan(coast.centralHpa);
    expect(inland.vmax).toBeLessThan(coast.vmax);
    expect(inland.landed).toBe(true);
  });

  it('the wind radius is where the wind field falls to that speed', () => {
    const v = maxWind(950);
    expect(windAt(windRadius(17.2, v), v)).toBeCloseTo(17.2, 6);
  });

  it.each([
    [100, 0],
    [0, 100],
    [-100, 0],
    [0, -100],
    [70, -70],
  ])('at (%d, %d) km the wind turns counter-clockwise and in towards the centre', (dx, dy) => {
    const w = windDirection(dx, dy);
    // z of r × v > 0: counter-clockwise seen from above; r · v < 0: inward.
    expect(dx * w.north - dy * w.east).toBeGreaterThan(0);
    expect(dx * w.east + dy * w.north).toBeLessThan(0);
  });
});

describe('rainstorm and flood', () => {
  it.each([
    [8, 24, 0],
    [20, 3, 26],
  ])('%d mm/h for %d h gives %d mm of runoff', (i, h, runoff) => {
    expect(floodState(i, h).runoffMm).toBeCloseTo(runoff, 6);
  });

  it('the river rises with intensity and with duration', () => {
    expect(floodState(40, 6).stage).toBeGreaterThan(floodState(20, 6).stage);
    expect(floodState(20, 12).stage).toBeGreaterThan(floodState(20, 6).stage);
    expect(floodState(50, 10).overBank).toBe(true);
    expect(floodState(4, 24).overWarning).toBe(false);
  });

  it.each([
    [9, '小雨'],
    [10, '中雨'],
    [49.9, '大雨'],
    [50, '暴雨'],
    [100, '大暴雨'],
    [250, '特大暴雨'],
  ])('%d mm in 24 h is %s', (total, grade) => {
    expect(floodState(total, 1).grade).toBe(grade);
  });
});

describe('drought', () => {
  it.each([
    [-30, 'month', '无旱'],
    [-40, 'month', '轻旱'],
    [-30, 'season', '轻旱'],
    [-60, 'season', '中旱'],
    [-30, 'year', '中旱'],
    [-50, 'year', '特旱'],
    [-100, 'month', '特旱'],
  ] as const)('%d %% over the %s is %s', (pa, span, grade) => {
    expect(droughtGrade(pa, span)).toBe(grade);
  });

  it('a longer span with the same shortfall never ranks milder, and the deficit is what is missing', () => {
    const order = ['无旱', '轻旱', '中旱', '重旱', '特旱'];
    for (const pa of [-20, -35, -50, -75, -90]) {
      const ranks = (['month', 'season', 'year'] as const).map((s) => order.indexOf(droughtGrade(pa, s)));
      expect(ranks[1]).toBeGreaterThanOrEqual(ranks[0]);
      expect(ranks[2]).toBeGreaterThanOrEqual(ranks[1]);
    }
    const s = droughtState(-50, 'season');
    expect(s.deficitMm).toBeCloseTo(s.normalMm / 2, 6);
    expect(s.months.filter((m) => !m.inSpan).every((m) => m.actual === m.normal)).toBe(true);
  });
});

describe('cold wave', () => {
  it.each([
    [10, 8, 1, '寒潮'],
    [13, 8, 1, '未达寒潮'],
    [14, 10, 2, '寒潮'],
    [15, 12, 3, '寒潮'],
    [10, 7, 1, '未达寒潮'],
    [12, 10, 1, '强寒潮'],
    [12, 12, 1, '超强寒潮'],
    [16, 16, 3, '超强寒潮'],
    [20, 14, 1, '未达寒潮'],
  ] as const)('from %d °C, %d °C down over %d day(s): %s', (start, drop, days, grade) => {
    expect(coldWaveState(start, drop, days).grade).toBe(grade);
  });

  it('the 72 h drop is the whole fall, and no shorter window drops more', () => {
    const s = coldWaveState(12, 14, 2);
    expect(s.drop72).toBe(14);
    expect(s.drop24).toBeLessThanOrEqual(s.drop48);
    expect(s.drop48).toBeLessThanOrEqual(s.drop72);
  });
});
