import { describe, expect, it } from 'vitest';
import {
  MONTHS_TEXT,
  PERIOD_LINES,
  SIDEREAL_MONTH_DAYS,
  SKY_STARS,
  SUN_POSITION,
  SYNODIC_MONTH_DAYS as S,
  YEAR_DAYS as Y,
  advanceDay,
  leanTowardSun,
  motionText,
  skyState,
  sunDirection,
} from './model';

const distance = (a: { x: number; y: number }, b: { x: number; y: number }) => Math.hypot(a.x - b.x, a.y - b.y);

describe('positions and names through the year and the month', () => {
  it('starts at new moon beside the spring equinox, at the front of the orbit', () => {
    const s = skyState(0);
    expect(s.earth.x).toBeCloseTo(430, 9);
    expect(s.earth.y).toBeCloseTo(442, 9);
    // Between the Earth and the Sun.
    expect(s.moon.x).toBeCloseTo(430, 9);
    expect(s.moon.y).toBeCloseTo(380, 9);
    expect(s.phaseName).toBe('朔月');
    expect(motionText(s)).toBe('公转第 0 天 · 春分附近');
  });

  it.each([
    // day, phase name
    [S / 8, '蛾眉月'],
    [S / 4, '上弦月'],
    [(3 * S) / 8, '盈凸月'],
    [S / 2, '满月'],
    [(5 * S) / 8, '亏凸月'],
    [(3 * S) / 4, '下弦月'],
    [(7 * S) / 8, '残月'],
    [S, '朔月'],
    [S - 0.1, '朔月'],
  ])('day %d is %s', (day, name) => expect(skyState(day).phaseName).toBe(name));

  it('puts the full moon on the far side of the Earth from the Sun', () => {
    const s = skyState(S / 2);
    expect(distance(s.moon, SUN_POSITION)).toBeGreaterThan(distance(s.earth, SUN_POSITION) + 55);
    expect(distance(s.moon, s.earth)).toBeCloseTo(62, 9);
  });

  it.each([
    // day, Earth x, Earth y, season: 夏至 where the axis, leaning left, leans toward the Sun
    [Y / 4, 685, 300, '夏至附近'],
    [Y / 2, 430, 158, '秋分附近'],
    [(3 * Y) / 4, 175, 300, '冬至附近'],
  ])('at day %d the Earth stands at (%d, %d), %s', (day, x, y, season) => {
    const s = skyState(day);
    expect(s.earth.x).toBeCloseTo(x, 6);
    expect(s.earth.y).toBeCloseTo(y, 6);
    expect(s.seasonLabel).toBe(season);
  });

  it('changes season label 45° either side of each quarter point', () => {
    expect(skyState(Y / 8 - 0.01).seasonLabel).toBe('春分附近');
    expect(skyState(Y / 8).seasonLabel).toBe('夏至附近');
    expect(skyState(Y - 1).seasonLabel).toBe('春分附近');
  });

  it('shows day 365 before the year wraps to 0', () => {
    expect(motionText(skyState(364.6))).toBe('公转第 365 天 · 春分附近');
    expect(advanceDay(364.6, 1)).toBeCloseTo(0.1, 9);
    expect(advanceDay(364.5, 1)).toBe(0);
  });
});

describe('one sense of motion and the seasons', () => {
  const cross = (o: { x: number; y: number }, a: { x: number; y: number }, b: { x: number; y: number }) =>
    (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);

  it('turns the Earth round the Sun and the Moon round the Earth counter-clockwise on screen, like the revolution view', () => {
    for (let day = 0; day < Y; day += 3.7) {
      const a = skyState(day);
      const b = skyState(day + 0.5);
      // y points down: counter-clockwise steps have negative cross products.
      expect(cross(SUN_POSITION, a.earth, b.earth)).toBeLessThan(0);
      const moonThen = { x: a.moon.x - a.earth.x, y: a.moon.y - a.earth.y };
      const moonNow = { x: b.moon.x - b.earth.x, y: b.moon.y - b.earth.y };
      expect(moonThen.x * moonNow.y - moonThen.y * moonNow.x).toBeLessThan(0);
    }
  });

  it('has the Moon on the line to the Sun at every new moon and opposite at every full moon', () => {
    for (let k = 0; k < 12; k += 1) {
      const fresh = skyState(k * S);
      const toSun = sunDirection(fresh.earth);
      const toMoon = Math.atan2(-(fresh.moon.y - fresh.earth.y), fresh.moon.x - fresh.earth.x);
      expect(Math.cos(toMoon - toSun)).toBeCloseTo(1, 9);
      const full = skyState(k * S + S / 2);
      const away = Math.atan2(-(full.moon.y - full.earth.y), full.moon.x - full.earth.x);
      expect(Math.cos(away - sunDirection(full.earth))).toBeCloseTo(-1, 9);
    }
  });

  it('gives the axis lean toward the Sun the sign the season needs', () => {
    for (let day = 0; day < Y; day += 1) {
      const s = skyState(day);
      const lean = leanTowardSun(s.earth);
      if (s.seasonLabel === '夏至附近') expect(lean).toBeGreaterThan(0.7);
      if (s.seasonLabel === '冬至附近') expect(lean).toBeLessThan(-0.7);
      if (s.seasonLabel === '春分附近' || s.seasonLabel === '秋分附近') expect(Math.abs(lean)).toBeLessThan(0.85);
    }
  });
});

describe('animation step', () => {
  it.each([
    [0, 1, 0.75],
    [0, 5, 3.75],
    [10, 0.25, 10.1875],
  ])('from day %d at speed %d the next day is %d', (day, speed, next) => expect(advanceDay(day, speed)).toBeCloseTo(next, 9));

  it('stays inside the year over many ticks', () => {
    let day = 0;
    for (let i = 0; i < 2000; i += 1) {
      day = advanceDay(day, 5);
      expect(day).toBeGreaterThanOrEqual(0);
      expect(day).toBeLessThan(Y);
    }
  });
});

it('scatters the stars over the 920 × 620 sky, no two on one spot', () => {
  expect(SKY_STARS.every((s) => s.x >= 0 && s.x <= 920 && s.y >= 0 && s.y <= 620)).toBe(true);
  expect(new Set(SKY_STARS.map((s) => `${s.x},${s.y}`)).size).toBe(SKY_STARS.length);
});

describe('the two months', () => {
  it('tells the orbit (sidereal month) from the phase cycle (synodic month): the Earth’s own orbit makes up the difference', () => {
    expect(SIDEREAL_MONTH_DAYS).toBeLessThan(S);
    // 1/sidereal − 1/synodic = 1/year: in a synodic month the Moon turns once round plus the Sun's shift along the year.
    expect(1 / SIDEREAL_MONTH_DAYS - 1 / S).toBeCloseTo(1 / Y, 4);
    expect(MONTHS_TEXT).toContain('27.3');
    expect(MONTHS_TEXT).toContain('29.5');
    expect(PERIOD_LINES.join('')).toContain('恒星月');
    expect(PERIOD_LINES.join('')).toContain('朔望月');
  });
});
