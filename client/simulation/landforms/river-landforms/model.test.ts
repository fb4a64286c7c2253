import { describe, expect, it } from 'vitest';
import {
  BENDS,
  RIVER_END_X,
  RIVER_START_X,
  SEDIMENT,
  SEDIMENT_RUN,
  FLOW_ARROW,
  V_NOTCH,
  bendSide,
  cutBank,
  groupOpacity,
  pointBar,
  riverLandform,
  riverY,
  DELTA_LABEL,
  SEA,
  SEA_LABEL,
  onDeltaLand,
} from './model';

const centroid = (points: { x: number; y: number }[]) => ({
  x: points.reduce((s, p) => s + p.x, 0) / points.length,
  y: points.reduce((s, p) => s + p.y, 0) / points.length,
});

describe('meanders', () => {
  it.each(BENDS)('at the bend at x %d sand is laid on the inner bank and the outer bank is cut', (apex) => {
    // The inner bank lies toward the bend's centre of curvature.
    const inner = bendSide(apex);
    const bar = centroid(pointBar(apex));
    const cut = centroid(cutBank(apex));
    expect(Math.sign(bar.y - riverY(apex))).toBe(inner);
    expect(Math.sign(cut.y - riverY(apex))).toBe(-inner);
    // A bend bulges away from its centre: its apex is the channel's extreme on the outer side.
    expect(Math.sign(riverY(apex) - riverY(apex - 60))).toBe(-inner);
    expect(Math.sign(riverY(apex) - riverY(apex + 60))).toBe(-inner);
  });

  it('thins the point bar to nothing at its ends', () => {
    const bar = pointBar(300);
    const half = bar.length / 2;
    expect(bar[0]).toEqual(bar[bar.length - 1]);
    expect(bar[half - 1]).toEqual(bar[half]);
  });

  it('joins the fan at the mountain front to the delta apex', () => {
    expect(riverY(RIVER_START_X)).toBeCloseTo(200, 9);
    expect(riverY(RIVER_END_X)).toBeCloseTo(200, 9);
  });
});

describe('flow', () => {
  it('carries every grain downstream along the channel, never up it', () => {
    expect(SEDIMENT_RUN).toBeGreaterThan(0);
    expect(FLOW_ARROW[1].x).toBeGreaterThan(FLOW_ARROW[0].x);
    for (const g of SEDIMENT) {
      expect(Math.abs(g.y - riverY(g.x))).toBeLessThan(5);
      expect(Math.abs(g.y + g.dy! - riverY(g.x + SEDIMENT_RUN))).toBeLessThan(5);
    }
    expect(SEDIMENT.map((g) => g.delay)).toEqual([0, 0.16, 0.32, 0.48, 0.64, 0.8, 0, 0.16, 0.32, 0.48, 0.64, 0.8]);
  });

  it('lays the V-shaped valley’s stream level in the bottom of the notch', () => {
    const [x1, y1, x2, y2, x3, y3] = (V_NOTCH.water.match(/\d+/g) ?? []).map(Number);
    expect(y1).toBe(y2);
    expect([x3, y3]).toEqual([130, 150]);
    // Its corners sit on the walls from (100, 100) and (160, 100) to the floor.
    expect(x1).toBe(130 - 30 * ((150 - y1) / 50));
    expect(x2).toBe(130 + 30 * ((150 - y2) / 50));
  });
});

it('describes each landform and fades the ones not picked', () => {
  expect(riverLandform('delta')).toMatchObject({ name: '三角洲', location: '入海口', process: '沉积', cause: '河流入海流速骤减沉积' });
  expect(groupOpacity('delta', 'delta')).toBe(1);
  expect(groupOpacity('fan', 'delta')).toBe(0.5);
});

describe('delta labels', () => {
  it('puts the delta’s name on its land, above the sea, and the sea’s name in the sea band', () => {
    // The label's box (about 14 units tall) lies on the delta's land, clear of the sea.
    for (const dy of [0, -12]) for (const dx of [-20, 20]) expect(onDeltaLand({ x: DELTA_LABEL.x + dx, y: DELTA_LABEL.y + dy })).toBe(true);
    expect(DELTA_LABEL.y).toBeLessThan(SEA.y);
    expect(SEA_LABEL.y).toBeGreaterThan(SEA.y + 12);
    expect(SEA_LABEL.y).toBeLessThanOrEqual(SEA.y + SEA.height);
  });
});
