import { describe, expect, it } from 'vitest';
import {
  DEFAULT_TIDE_MODEL,
  OBSERVATION_SITES,
  SYNODIC_MONTH_DAYS as D,
  TIDE_SLIDERS,
  advanceClock,
  advanceHour,
  advanceLunarDay,
  advanceOrbitCounter,
  applySite,
  bulgePoints,
  highWaterAngles,
  curveX,
  curveY,
  hourText,
  insetPosition,
  moonAge,
  moonAngle,
  moonAngleLabel,
  nextHighWater,
  polar,
  resultCards,
  siteAngle,
  siteOf,
  sliderValueText,
  smoothClosedPath,
  tideLevel,
  tideMoonPhase,
  tideReadout,
  type SiteId,
  type TideModel,
} from './model';
import { axisLeanTowardSun } from '../../shared/model';

const model = (patch: Partial<TideModel> = {}): TideModel => ({ ...DEFAULT_TIDE_MODEL, ...patch });
const cardValues = (m: TideModel) => Object.fromEntries(resultCards(tideReadout(m)).map((c) => [c.label, c.value]));
/** Angle difference folded into [0, π): bulges are symmetric under a half turn. */
const axisGap = (a: number, b: number) => {
  const r = (((a - b) % Math.PI) + Math.PI) % Math.PI;
  return Math.min(r, Math.PI - r);
};

describe('tide cases', () => {
  it.each([
    // lunar day, phase, F, tide type, range, next high water after 0 时, current level
    [0, '朔月', 1, '大潮', '5.4 m', '0.5 时', '2.6 m'],
    [D / 4, '上弦月', 0.37, '小潮', '2.3 m', '6.5 时', '-0.7 m'],
    [14.77, '满月', 1, '大潮', '5.4 m', '0.6 时', '2.6 m'],
    [3.69, '蛾眉月', 0.75, '中潮', '3.8 m', '3.3 时', '0.2 m'],
  ])('day %d: %s, F ≈ %d, %s, range %s, high %s, level %s', (lunarDay, phase, factor, type, range, high, level) => {
    const m = model({ lunarDay });
    const r = tideReadout(m);
    expect(r.phase.name).toBe(phase);
    expect(r.factor).toBeCloseTo(factor, 2);
    expect(cardValues(m)).toEqual({ 月相: phase, 潮汐类型: type, 潮差估计: range, 下一次高潮: high });
    expect(`${(Math.round(r.currentLevel * 10) / 10).toFixed(1)} m`).toBe(level);
  });

  it('gives the same range at full moon as at new moon', () => {
    expect(tideReadout(model({ lunarDay: 14.77 })).tide.range).toBeCloseTo(tideReadout(model()).tide.range, 1);
  });

  it.each([
    ['bay', '5.5 m'],
    ['shelf', '3.1 m'],
  ] as const)('site %s at new moon has a range of %s', (site, range) => {
    expect(cardValues(applySite(model(), site as SiteId))['潮差估计']).toBe(range);
  });

  it('is a spring tide every day without the solar force', () => {
    for (let day = 0; day < D; day += 0.5) {
      const r = tideReadout(model({ lunarDay: day, solarForce: 0 }));
      expect(r.factor).toBeCloseTo(1, 12);
      expect(r.type.name).toBe('大潮');
    }
  });

  it('points the combined bulge at the Sun at new moon and at the Moon at first quarter', () => {
    expect(axisGap(tideReadout(model()).beta, Math.PI)).toBeLessThan(1e-9);
    const quarter = tideReadout(model({ lunarDay: D / 4 }));
    expect(axisGap(quarter.beta, quarter.mu)).toBeLessThan(1e-9);
  });
});

describe('high-water labels', () => {
  const gapTo = (angle: number, target: number) => Math.abs(Math.atan2(Math.sin(angle - target), Math.cos(angle - target)));

  it.each([
    ['new moon', 0],
    ['first quarter', D / 4],
    ['full moon', D / 2],
    ['last quarter', (3 * D) / 4],
    ['a crescent', 3.69],
  ])('at %s the near-side high water faces the Moon', (_, lunarDay) => {
    const r = tideReadout(model({ lunarDay }));
    const { near, far } = highWaterAngles(r.beta, r.mu);
    expect(gapTo(near, r.mu)).toBeLessThan(Math.PI / 2);
    expect(gapTo(far, r.mu)).toBeGreaterThan(Math.PI / 2);
  });
});

describe('site picking', () => {
  it('sets the three site values and keeps the rest', () => {
    const before = model({ lunarDay: 5, localHour: 3, lunarForce: 120, solarForce: 30 });
    expect(applySite(before, 'shelf')).toEqual({ ...before, latitude: 38, basinAmplification: 54, friction: 48 });
  });

  it('names the site the model computes, and none while the sliders hold other values', () => {
    // The default runs with 25°, 55 % and 25 %: no site has those.
    expect(siteOf(model())).toBeNull();
    for (const site of OBSERVATION_SITES) {
      const picked = applySite(model({ lunarForce: 120 }), site.id);
      expect(siteOf(picked)?.id).toBe(site.id);
      expect(siteOf({ ...picked, latitude: picked.latitude + 1 })).toBeNull();
      expect(siteOf({ ...picked, friction: picked.friction + 1 })).toBeNull();
    }
  });
});

describe('high water', () => {
  const DAYS = [0, 3.69, D / 4, 11, 14.77, 22.1];
  const HOURS = Array.from({ length: 97 }, (_, k) => k / 4);

  it('gives the first high water after the current hour, never one before it or at it', () => {
    const step = 2 / 60;
    for (const lunarDay of [0, D / 4, 14.77]) {
      for (const localHour of HOURS.filter((_, k) => k % 2 === 0)) {
        const m = model({ lunarDay, localHour });
        const high = nextHighWater(m, localHour);
        expect(high).toBeGreaterThan(localHour);
        // A maximum of the level...
        expect(tideLevel(m, high)).toBeGreaterThanOrEqual(tideLevel(m, high - 0.02));
        expect(tideLevel(m, high)).toBeGreaterThanOrEqual(tideLevel(m, high + 0.02));
        // ...and the first: no earlier peak on a two-minute grid.
        const peak = (t: number) => tideLevel(m, t) > tideLevel(m, t - step) && tideLevel(m, t) >= tideLevel(m, t + step);
        for (let t = localHour + step; t < high - 2 * step; t += step) expect(peak(t)).toBe(false);
      }
    }
  });

  it('does not jump between the day’s two highs: it only moves on once the current hour passes it', () => {
    for (const lunarDay of DAYS) {
      let previous = nextHighWater(model({ lunarDay }), 0);
      for (const localHour of HOURS.slice(1)) {
        const high = nextHighWater(model({ lunarDay, localHour }), localHour);
        if (localHour < previous) expect(high).toBeCloseTo(previous, 6);
        else expect(high).toBeGreaterThan(previous + 6);
        previous = high;
      }
    }
  });

  it('comes every 12 h 25 min on average, as the caption says, because the Moon moves on through the day', () => {
    const meanInterval = (m: TideModel, count: number) => {
      const highs = [nextHighWater(m, 0)];
      while (highs.length <= count) highs.push(nextHighWater(m, highs[highs.length - 1]));
      return ((highs[count] - highs[0]) / count) * 60;
    };
    // The lunar tide alone: 12 h 25 min, give or take the quarter-day ripple.
    const lunar = meanInterval(model({ solarForce: 0, lunarDay: 2 }), 20);
    expect(Math.abs(lunar - (12 * 60 + 25))).toBeLessThan(2);
    // With the solar tide the highs run early and late through the month; over a whole month it is the same period.
    const both = meanInterval(model({ lunarDay: 2 }), 57);
    expect(Math.abs(both - (12 * 60 + 25))).toBeLessThan(2);
  });

  it('shows an hour of the next day as its clock time', () => {
    expect(hourText(25.34)).toBe('1.3 时');
    expect(hourText(23.96)).toBe('0.0 时');
    expect(hourText(12.5)).toBe('12.5 时');
  });
});

describe('one sense of motion', () => {
  const cross = (a: { x: number; y: number }, b: { x: number; y: number }, o: { x: number; y: number }) =>
    (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  const EARTH = { x: 390, y: 240 };

  it('moves the Moon round the Earth and the site with the Earth’s turn counter-clockwise on screen', () => {
    for (let day = 0; day < D; day += 1) {
      // y points down: a counter-clockwise step has a negative cross product.
      expect(cross(polar(EARTH, 168, moonAngle(day)), polar(EARTH, 168, moonAngle(day + 0.2)), EARTH)).toBeLessThan(0);
    }
    for (let hour = 0; hour < 24; hour += 1) {
      expect(cross(polar(EARTH, 67, siteAngle(hour)), polar(EARTH, 67, siteAngle(hour + 0.25)), EARTH)).toBeLessThan(0);
    }
    // Midnight away from the Sun (right), 6 时 at the top, noon toward the Sun (left).
    expect(polar(EARTH, 67, siteAngle(0)).x).toBeGreaterThan(EARTH.x);
    expect(polar(EARTH, 67, siteAngle(6)).y).toBeLessThan(EARTH.y);
    expect(polar(EARTH, 67, siteAngle(12)).x).toBeLessThan(EARTH.x);
  });

  it('draws the Moon and its bulges where the level curve has them at the current hour', () => {
    for (const localHour of [0, 6, 13.5, 24]) {
      const m = model({ lunarDay: 4, localHour });
      expect(tideReadout(m).mu).toBeCloseTo(moonAngle(moonAge(m, localHour)), 12);
    }
  });

  it('carries the day animation past midnight into the next day of the month', () => {
    expect(advanceClock({ lunarDay: 3, localHour: 23.75 })).toEqual({ lunarDay: 4, localHour: 0 });
    expect(advanceClock({ lunarDay: 3, localHour: 10 })).toEqual({ lunarDay: 3, localHour: 10.25 });
    const late = { lunarDay: 3, localHour: 23.75 };
    const next = advanceClock(late);
    expect(moonAge(next, next.localHour) - moonAge(late, late.localHour)).toBeCloseTo(0.25 / 24, 12);
  });

  it('turns the revolution inset counter-clockwise with the axis toward the Sun at 夏至', () => {
    const sun = { x: 120, y: 90 };
    for (let counter = 0; counter < 365; counter += 10) {
      expect(cross(insetPosition(counter), insetPosition(counter + 1), sun)).toBeLessThan(0);
    }
    // Day 80 is 春分 (front, lean sideways); a quarter year on is 夏至 (lean toward the Sun).
    expect(axisLeanTowardSun(insetPosition(80), sun, 46 / 78)).toBeCloseTo(0, 9);
    expect(axisLeanTowardSun(insetPosition(80 + 365 / 4), sun, 46 / 78)).toBeCloseTo(1, 9);
  });
});

describe('moon', () => {
  it('stands on the Sun side at day 0 and on the far side at half a month', () => {
    expect(moonAngle(0)).toBeCloseTo(Math.PI, 12);
    expect(moonAngleLabel(moonAngle(0))).toBe('月球 180°');
    expect(moonAngleLabel(moonAngle(D / 2))).toBe('月球 0°');
    expect(moonAngleLabel(moonAngle(D / 4))).toBe('月球 270°');
  });

  it('wraps days outside the month', () => {
    expect(tideMoonPhase(-D / 4).name).toBe('下弦月');
    expect(tideMoonPhase(D + D / 2).name).toBe('满月');
  });
});

describe('animation', () => {
  it('keeps the lunar day below one month and comes back to new moon after a month of ticks', () => {
    let day = 0;
    const ticks = Math.round(D / 0.12);
    for (let i = 0; i < ticks; i += 1) {
      day = advanceLunarDay(day);
      expect(day).toBeGreaterThanOrEqual(0);
      expect(day).toBeLessThan(D);
    }
    expect(tideMoonPhase(day).name).toBe('朔月');
  });

  it.each([
    [0, 0.25],
    [23.75, 0],
    [23.9, 0.15],
  ])('moves the hour from %d to %d', (hour, next) => expect(advanceHour(hour)).toBeCloseTo(next, 9));

  it('turns the orbit counter round a year', () => {
    expect(advanceOrbitCounter(80)).toBe(81.5);
    expect(advanceOrbitCounter(364)).toBe(0.5);
  });
});

describe('drawing helpers', () => {
  it('draws a closed smooth path of 90 segments, and nothing for fewer than three points', () => {
    const points = bulgePoints({ x: 390, y: 240 }, 62, 100, 46, Math.PI);
    expect(points).toHaveLength(90);
    const path = smoothClosedPath(points);
    expect(path.startsWith('M ')).toBe(true);
    expect(path.endsWith(' Z')).toBe(true);
    expect(path.match(/Q /g)).toHaveLength(90);
    expect(path).not.toMatch(/\d\.\d\d/);
    expect(smoothClosedPath(points.slice(0, 2))).toBe('');
  });

  it('raises the water most on the Moon line and keeps a floor of R + 18', () => {
    const center = { x: 0, y: 0 };
    const radius = (deg: number) => {
      const p = bulgePoints(center, 66, 140, 0, Math.PI)[deg / 4];
      return Math.hypot(p.x, p.y);
    };
    expect(radius(180)).toBeCloseTo(66 + 38 + 28 * 1.4, 9);
    expect(radius(0)).toBeCloseTo(radius(180), 9);
    expect(radius(92)).toBeCloseTo(66 + 18, 9);
  });

  it('scales the daily curve into the tide panel', () => {
    expect(curveX(0)).toBeCloseTo(16.38, 9);
    expect(curveX(24)).toBeCloseTo(211.38, 9);
    expect(curveY(-1, { min: -1, range: 4 })).toBe(150);
    expect(curveY(3, { min: -1, range: 4 })).toBe(40);
    // A flat day is not divided by zero.
    expect(curveY(0, { min: 0, range: 0 })).toBe(150);
  });

  it.each([
    ['lunarDay', 0, '0.0天'],
    ['localHour', 6.25, '6.3时'],
    ['latitude', 25, '25°'],
    ['solarForce', 46, '46%'],
  ] as const)('shows slider %s at %d as %s', (key, value, text) => {
    const slider = TIDE_SLIDERS.find((s) => s.key === key)!;
    expect(sliderValueText(slider, value)).toBe(text);
  });
});
