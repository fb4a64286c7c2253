import { createRequire } from 'node:module';
import { describe, expect, it } from 'vitest';

interface Readout {
  day: number;
  dayText: string;
  moonAngle: number;
  phaseAngle: number;
  phaseIndex: number;
  phaseName: string;
  phaseDescription: string;
  strength: number;
  strengthPercent: number;
  strengthText: string;
  tideKind: 'spring' | 'neap' | 'transition';
  tideName: string;
  reason: string;
  tip: string;
  bearing: number;
  bearingText: string;
}

interface Reading {
  day: string;
  phaseName: string;
  strengthPercent: number;
}

interface TideModel {
  MONTH: number;
  PHASES: { name: string; description: string }[];
  normDay(d: number): number;
  readout(d: number): Readout;
  formatDay(d: number): string;
  advanceDay(day: number, elapsedMs: number): number;
  makeReading(d: number): Reading;
  addReading(list: Reading[], reading: Reading): Reading[];
  recordLabel(count: number): string;
  guideLabel(shown: boolean): string;
  playLabel(playing: boolean): string;
  tideRadius(theta: number, mu: number): number;
  tideOutline(mu: number): { x: number; y: number }[];
  moonShade(moon: { x: number; y: number; r: number }): {
    from: { x: number; y: number; alpha: number };
    to: { x: number; y: number; alpha: number };
  };
  litSpan(y: number, psi: number, r: number): { from: number; to: number } | null;
  curvePoints(): { x: number; y: number }[];
  curveX(day: number): number;
  curveY(day: number): number;
  starField(): { x: number; y: number; r: number; alpha: number }[];
  spaceLayout(d: number, w?: number, h?: number): Layout;
  labelWidth(text: string, k?: number): number;
  labelScale(s: number): number;
  SCENE_VIEW: Rect;
  guideLayout(layout: Layout, k?: number): { sun: { rect: Rect }; moon: { rect: Rect } };
  moonLabelBox(layout: Layout, boxW: number, bounds: Rect, k?: number): Rect;
  overlaps(a: Rect, b: Rect): boolean;
}

interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

interface Layout {
  earth: { x: number; y: number; r: number };
  orbit: number;
  sun: { x: number; y: number; r: number };
  moon: { x: number; y: number; r: number };
  moonAngle: number;
}

const model = createRequire(import.meta.url)('../../assets/script.js') as TideModel;

const SPRING_REASON = '太阳、月球与地球接近一线，月球潮与太阳潮叠加，潮差最大。';
const NEAP_REASON = '太阳方向与月球方向接近垂直，太阳潮与月球潮部分抵消，潮差较小。';
const TRANSITION_REASON = '月球逐渐远离大潮或小潮位置，潮差处于过渡状态。';

describe('tide model readout', () => {
  it.each([
    // day, phase, tide name, bearing, strength
    [0, '朔月', '朔月大潮', 180, 100],
    [7.4, '上弦月', '上弦月小潮', 270, 62],
    [14.8, '满月', '满月大潮', 1, 100],
    [22.1, '下弦月', '下弦月小潮', 90, 62],
    [2.4, '蛾眉月', '蛾眉月大潮', 209, 95],
    [2.6, '蛾眉月', '过渡潮', 212, 94],
    [6.0, '上弦月', '过渡潮', 253, 73],
    [6.1, '上弦月', '上弦月小潮', 254, 72],
    [11.1, '盈凸月', '过渡潮', 315, 89],
    [18.4, '亏凸月', '过渡潮', 45, 89],
    [25.8, '残月', '过渡潮', 135, 89],
  ] as const)('day %s: %s, %s, %s°, %s%%', (day, phase, tide, bearing, percent) => {
    const r = model.readout(day);
    expect(r.phaseName).toBe(phase);
    expect(r.tideName).toBe(tide);
    expect(r.bearing).toBe(bearing);
    expect(r.bearingText).toBe(`${bearing}°`);
    expect(r.strengthPercent).toBe(percent);
    expect(r.strengthText).toBe(`${percent}%`);
  });

  it('picks the reason and tip of the tide kind, and the phase description', () => {
    expect(model.readout(0)).toMatchObject({ tideKind: 'spring', reason: SPRING_REASON });
    expect(model.readout(14.8).tip).toBe('三点一线有两种：朔月时月面最暗，满月时月面最亮，但都会形成大潮。');
    expect(model.readout(7.4)).toMatchObject({
      tideKind: 'neap',
      reason: NEAP_REASON,
      tip: '上弦月、下弦月附近常对应小潮，可让学生比较水体轮廓长轴变化。',
    });
    expect(model.readout(2.6)).toMatchObject({
      tideKind: 'transition',
      reason: TRANSITION_REASON,
      tip: '观察月球绕地位置连续变化时，月相和潮差并不是同一种现象，但由同一组空间关系决定。',
    });
    expect(model.readout(0).phaseDescription).toBe('月球在太阳与地球之间，亮面背向地球，肉眼看到的月面最小。');
    expect(model.PHASES.map((p) => p.name)).toEqual(['朔月', '蛾眉月', '上弦月', '盈凸月', '满月', '亏凸月', '下弦月', '残月']);
  });

  it('has strength 1 at new and full moon and 0.62 at the quarters', () => {
    expect(model.readout(0).strength).toBeCloseTo(1, 12);
    expect(model.readout(model.MONTH / 2).strength).toBeCloseTo(1, 12);
    expect(model.readout(model.MONTH / 4).strength).toBeCloseTo(0.62, 12);
    expect(model.readout((3 * model.MONTH) / 4).strength).toBeCloseTo(0.62, 12);
  });
});

describe('day wrap', () => {
  it.each([
    [0, 0],
    [29.5, 0],
    [59, 0],
    [30, 0.5],
    [-1, 28.5],
    [-29.5, 0],
    [-30, 29],
    [14.8, 14.8],
  ])('norm(%s) = %s', (day, expected) => {
    expect(model.normDay(day)).toBeCloseTo(expected, 10);
    expect(model.normDay(day)).toBeGreaterThanOrEqual(0);
    expect(model.normDay(day)).toBeLessThan(model.MONTH);
  });

  it('shows a wrapped day the same as the day it stands for', () => {
    expect(model.readout(29.5)).toEqual(model.readout(0));
    expect(model.readout(-7.4 - 29.5 * 2).phaseName).toBe(model.readout(22.1).phaseName);
    expect(model.readout(-1).dayText).toBe('28.5');
  });

  it('treats a value that is not a number as day 0 instead of drawing NaN', () => {
    expect(model.normDay(Number.NaN)).toBe(0);
    expect(model.readout(Number.NaN).tideName).toBe('朔月大潮');
    expect(model.normDay(Number.POSITIVE_INFINITY)).toBe(0);
  });
});

describe('day text', () => {
  it.each([
    [0, '0.0'],
    [7.4, '7.4'],
    [0.35, '0.4'],
    [1.25, '1.3'],
    [29.46, '29.5'],
    [12.04999, '12.0'],
  ])('%s shows as %s', (day, text) => {
    expect(model.formatDay(day)).toBe(text);
  });
});

describe('autoplay stepping', () => {
  it('advances 1 day per 1.6 s at any frame rate', () => {
    for (const frameMs of [8, 16.6667, 33.3, 100]) {
      let day = 0;
      let elapsed = 0;
      while (elapsed + frameMs <= 1000) {
        day = model.advanceDay(day, frameMs);
        elapsed += frameMs;
      }
      expect(day / elapsed).toBeCloseTo(1 / 1600, 9);
    }
  });

  it('carries the day at full precision so tiny frames still add up', () => {
    let day = 0;
    // 240 fps: each frame moves the day by about 0.0026, far below the 0.1 the slider shows.
    for (let i = 0; i < 240; i += 1) day = model.advanceDay(day, 1000 / 240);
    expect(day).toBeCloseTo(0.625, 9);
  });

  it('wraps from the end of the month back to the start', () => {
    expect(model.advanceDay(29.4, 320)).toBeCloseTo(0.1, 9);
    expect(model.advanceDay(29.5 - 1e-9, 1600)).toBeCloseTo(1, 6);
    expect(model.advanceDay(5, 1600 * 29.5)).toBeCloseTo(5, 9);
  });

  it('ignores a negative or missing frame interval', () => {
    expect(model.advanceDay(3, -50)).toBe(3);
    expect(model.advanceDay(3, Number.NaN)).toBe(3);
  });
});

describe('readings', () => {
  it('keeps the newest three readings and counts them in the button label', () => {
    let list: Reading[] = [];
    const days = [0, 2.4, 7.4, 14.8, 22.1];
    const labels: string[] = [];
    for (const d of days) {
      list = model.addReading(list, model.makeReading(d));
      labels.push(model.recordLabel(list.length));
    }
    expect(labels).toEqual(['已记录 1 条', '已记录 2 条', '已记录 3 条', '已记录 3 条', '已记录 3 条']);
    expect(list).toEqual([
      { day: '7.4', phaseName: '上弦月', strengthPercent: 62 },
      { day: '14.8', phaseName: '满月', strengthPercent: 100 },
      { day: '22.1', phaseName: '下弦月', strengthPercent: 62 },
    ]);
  });

  it('does not change the list it was given', () => {
    const before: Reading[] = [model.makeReading(1), model.makeReading(2), model.makeReading(3)];
    const copy = before.slice();
    model.addReading(before, model.makeReading(4));
    expect(before).toEqual(copy);
  });

  it('names the toggle buttons by their state', () => {
    expect(model.guideLabel(true)).toBe('辅助线 开');
    expect(model.guideLabel(false)).toBe('辅助线 关');
    expect(model.playLabel(false)).toBe('自动播放');
    expect(model.playLabel(true)).toBe('暂停播放');
  });
});

describe('drawing geometry', () => {
  it('lays out the space canvas around the Earth at 0.54 of the width', () => {
    const l = model.spaceLayout(0);
    expect(l.earth).toEqual({ x: 594, y: 360, r: 82 });
    expect(l.orbit).toBeCloseTo(230.4, 9);
    expect(l.sun.x).toBeCloseTo(594 - 230.4 - 210, 9);
    expect(l.sun.r).toBe(74);
    // Day 0: the Moon sits between the Earth and the Sun.
    expect(l.moon.x).toBeCloseTo(594 - 230.4, 9);
    expect(l.moon.y).toBeCloseTo(360, 9);
    // First quarter: a quarter turn counter-clockwise from the Sun's side puts the Moon below the Earth (y points down).
    const q = model.spaceLayout(29.5 / 4);
    expect(q.moon.x).toBeCloseTo(594, 9);
    expect(q.moon.y).toBeCloseTo(360 + 230.4, 9);
  });

  it('moves the Moon counter-clockwise on screen, the way the Earth turns seen from above the North Pole', () => {
    for (let day = 0; day < model.MONTH; day += 0.5) {
      const a = model.spaceLayout(day);
      const b = model.spaceLayout(day + 0.1);
      const ax = a.moon.x - a.earth.x;
      const ay = a.moon.y - a.earth.y;
      const bx = b.moon.x - b.earth.x;
      const by = b.moon.y - b.earth.y;
      // With y pointing down, a counter-clockwise step has a negative cross product.
      expect(ax * by - ay * bx).toBeLessThan(0);
    }
  });

  it('draws the Moon where its bearing says: counter-clockwise from the right, the Sun at 180°', () => {
    for (let day = 0; day < model.MONTH; day += 0.7) {
      const l = model.spaceLayout(day);
      const drawn = (Math.atan2(-(l.moon.y - l.earth.y), l.moon.x - l.earth.x) * 180) / Math.PI;
      const gap = Math.abs((((drawn - model.readout(day).bearing) % 360) + 540) % 360 - 180);
      expect(gap).toBeLessThanOrEqual(0.5);
    }
  });

  it('keeps the lit half of the Moon toward the Sun at every phase', () => {
    for (let day = 0; day < model.MONTH; day += 0.1) {
      const l = model.spaceLayout(day);
      const shade = model.moonShade(l.moon);
      // The light end of the shade is the one nearer the Sun.
      expect(shade.from.alpha).toBeLessThan(shade.to.alpha);
      expect(Math.hypot(shade.from.x - l.sun.x, shade.from.y - l.sun.y)).toBeLessThan(
        Math.hypot(shade.to.x - l.sun.x, shade.to.y - l.sun.y),
      );
    }
  });

  it('bulges the tide water toward and away from the Moon', () => {
    const mu = model.readout(7.4).moonAngle;
    const along = model.tideRadius(mu, mu);
    const across = model.tideRadius(mu + Math.PI / 2, mu);
    expect(along).toBeGreaterThan(across + 15);
    // The drawn outline reaches furthest on the drawn Moon's side.
    const l = model.spaceLayout(7.4);
    const farthest = model.tideOutline(mu).reduce((best, p) => (Math.hypot(p.x, p.y) > Math.hypot(best.x, best.y) ? p : best));
    const towardMoon = (farthest.x * (l.moon.x - l.earth.x) + farthest.y * (l.moon.y - l.earth.y)) / l.orbit;
    expect(Math.abs(towardMoon)).toBeGreaterThan(0.95 * Math.hypot(farthest.x, farthest.y));
    const outline = model.tideOutline(mu);
    expect(outline).toHaveLength(181);
    expect(outline[0].x).toBeCloseTo(outline[180].x, 9);
    expect(outline[0].y).toBeCloseTo(outline[180].y, 9);
  });

  it('keeps the tide water outside the Earth at every phase, low water at spring tide included', () => {
    let lowest = Infinity;
    for (let day = 0; day < model.MONTH; day += 0.1) {
      const l = model.spaceLayout(day);
      for (const p of model.tideOutline(l.moonAngle)) lowest = Math.min(lowest, Math.hypot(p.x, p.y) - l.earth.r);
      for (let deg = 0; deg < 360; deg += 1) lowest = Math.min(lowest, model.tideRadius((deg * Math.PI) / 180, l.moonAngle) - l.earth.r);
    }
    expect(lowest).toBeGreaterThan(3);
  });

  it.each([
    ['a projector', 1],
    ['a phone, labels grown to stay legible', 1.6],
  ])('keeps the Moon’s label box clear of both guide labels and of the Moon, inside the view, all month (%s)', (_, k) => {
    // Wider than the widest "月球 359°" box drawn, so the check holds whatever the font.
    const boxW = model.labelWidth('月球 359°', k) + 24 * k + 12;
    const view = model.SCENE_VIEW;
    for (let day = 0; day < model.MONTH; day += 0.05) {
      const l = model.spaceLayout(day);
      const g = model.guideLayout(l, k);
      const box = model.moonLabelBox(l, boxW, view, k);
      const moonRect = { x: l.moon.x - l.moon.r, y: l.moon.y - l.moon.r, w: 2 * l.moon.r, h: 2 * l.moon.r };
      const at = `day ${day.toFixed(2)}`;
      expect(model.overlaps(box, g.sun.rect), at).toBe(false);
      expect(model.overlaps(box, g.moon.rect), at).toBe(false);
      expect(model.overlaps(box, moonRect), at).toBe(false);
      expect(box.x >= view.x && box.y >= view.y && box.x + box.w <= view.x + view.w && box.y + box.h <= view.y + view.h, at).toBe(true);
      // The Sun's guide label is never under the Moon either.
      expect(model.overlaps(g.sun.rect, moonRect), at).toBe(false);
    }
  });

  it('grows the scene labels on a small screen so that none renders under 10 px, and not on a projector', () => {
    expect(model.labelScale(0.93)).toBe(1);
    for (const s of [0.2, 0.375, 0.5]) expect(17 * model.labelScale(s) * s).toBeGreaterThanOrEqual(10 - 1e-9);
  });

  it.each([
    // psi, y, expected lit span on a radius-82 disc
    [0, 0, null],
    [Math.PI / 2, 0, { from: 0, to: 82 }],
    [Math.PI, 0, { from: -82, to: 82 }],
    [(3 * Math.PI) / 2, 0, { from: -82, to: 0 }],
    [Math.PI / 2, 82, null],
  ])('lights the phase disc row for psi %s at y %s', (psi, y, expected) => {
    const span = model.litSpan(y, psi, 82);
    if (expected === null) {
      expect(span).toBeNull();
    } else {
      expect(span?.from).toBeCloseTo(expected.from, 9);
      expect(span?.to).toBeCloseTo(expected.to, 9);
    }
  });

  it('lights a thin right-hand crescent for a young Moon and a left-hand one for an old Moon', () => {
    const young = model.litSpan(0, model.readout(2).phaseAngle, 82);
    const old = model.litSpan(0, model.readout(27.5).phaseAngle, 82);
    expect(young && young.from > 0 && young.to === 82).toBe(true);
    expect(old && old.from === -82 && old.to < 0).toBe(true);
  });

  it('plots the month curve across the curve canvas', () => {
    const points = model.curvePoints();
    expect(points).toHaveLength(281);
    expect(points[0]).toEqual({ x: 30, y: 30 });
    expect(points[280].x).toBe(590);
    expect(points[280].y).toBeCloseTo(30, 9);
    expect(Math.max(...points.map((p) => p.y))).toBeCloseTo(200 - 170 * 0.62, 1);
    expect(model.curveX(7.375)).toBeCloseTo(170, 9);
    expect(model.curveY(7.375)).toBeCloseTo(200 - 170 * 0.62, 9);
  });

  it('scatters the background stars over the 1100 × 720 space, faint, no two on one spot', () => {
    const stars = model.starField();
    for (const s of stars) {
      expect(s.x >= 0 && s.x <= 1100 && s.y >= 0 && s.y <= 720, `${s.x},${s.y}`).toBe(true);
      expect(s.alpha > 0 && s.alpha <= 1, `${s.x},${s.y}`).toBe(true);
    }
    expect(new Set(stars.map((s) => `${s.x},${s.y}`)).size).toBe(stars.length);
  });
});
