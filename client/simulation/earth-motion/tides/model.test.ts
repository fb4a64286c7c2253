import { describe, expect, it } from 'vitest';
import {
  DEFAULT_TIDE_MODEL,
  SYNODIC_MONTH_DAYS as D,
  TIDE_SLIDERS,
  advanceHour,
  advanceLunarDay,
  advanceOrbitCounter,
  applySite,
  bulgePoints,
  highWaterAngles,
  curveX,
  curveY,
  moonAngle,
  moonAngleLabel,
  resultCards,
  sliderValueText,
  smoothClosedPath,
  tideMoonPhase,
  tideReadout,
  type SiteId,
  type TideModel,
} from './model';

const model = (patch: Partial<TideModel> = {}): TideModel => ({ ...DEFAULT_TIDE_MODEL, ...patch });
const cardValues = (m: TideModel) => Object.fromEntries(resultCards(tideReadout(m)).map((c) => [c.label, c.value]));
/** Angle difference folded into [0, π): bulges are symmetric under a half turn. */
const axisGap = (a: number, b: number) => {
  const r = (((a - b) % Math.PI) + Math.PI) % Math.PI;
  return Math.min(r, Math.PI - r);
};

describe('tide cases', () => {
  it.each([
    // lunar day, phase, F, tide type, range, next high water, current level
    [0, '朔月', 1, '大潮', '5.3 m', '12.5 时', '2.6 m'],
    // 6.25 h, shown rounded half up
    [D / 4, '上弦月', 0.37, '小潮', '2.2 m', '6.3 时', '-0.7 m'],
    [14.77, '满月', 1, '大潮', '5.3 m', '0.5 时', '2.6 m'],
    [3.69, '娥眉月', 0.75, '中潮', '4.0 m', '3.3 时', '0.2 m'],
  ])('day %d: %s, F ≈ %d, %s, range %s, high %s, level %s', (lunarDay, phase, factor, type, range, high, level) => {
    const m = model({ lunarDay });
    const r = tideReadout(m);
    expect(r.phase.name).toBe(phase);
    expect(r.factor).toBeCloseTo(factor, 2);
    expect(cardValues(m)).toEqual({ 月相: phase, 潮汐类型: type, 潮差估计: range, 下一次高潮: high });
    expect(`${(Math.round(r.currentLevel * 10) / 10).toFixed(1)} m`).toBe(level);
  });

  it('gives the same range at full moon as at new moon', () => {
    expect(tideReadout(model({ lunarDay: 14.77 })).tide.range).toBeCloseTo(tideReadout(model()).tide.range, 2);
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
