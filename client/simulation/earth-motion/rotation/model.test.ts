import { describe, expect, it } from 'vitest';
import {
  POLE_FRAME,
  ROTATION_CITIES,
  SIDE_CENTER,
  SIDE_FRAME,
  SIDE_RADIUS,
  SIDE_STILL,
  advanceAngle,
  angleText,
  cityState,
  cityStates,
  phaseOf,
  POLE_LAND,
  poleTurnTransform,
  rotationDefaults,
  rotationMetrics,
  sideSurface,
  subsolarHint,
  subsolarMeridian,
} from './model';
import { formatClock } from '../../../lib/format';
import { dot, surfacePoint, toScreen } from '../../shared/sphere';

const byName = (angle: number) => Object.fromEntries(cityStates(angle).map((c) => [c.name, c]));


/** Two sets of paths that draw the same shapes, to a tenth of a unit. */
function sameDrawing(a: (string | null)[], b: (string | null)[]): boolean {
  const numbers = (d: string | null) => (d ?? '').match(/-?[\d.]+/g)?.map(Number) ?? [];
  return a.every((d, i) => {
    const [x, y] = [numbers(d), numbers(b[i])];
    return x.length === y.length && x.every((v, k) => Math.abs(v - y[k]) <= 0.11);
  });
}

describe('city states', () => {
  it.each([
    // angle, city, time, phase, visible: the side view shows the evening half, the morning half is behind
    [0, '北京', '19:44', '夜晚', true],
    [0, '伦敦', '12:00', '白昼', true],
    [0, '纽约', '07:04', '白昼', false],
    [45, '北京', '22:44', '夜晚', true],
    [45, '伦敦', '15:00', '白昼', true],
    [45, '纽约', '10:04', '白昼', false],
    [90, '伦敦', '18:00', '夜晚', true],
    [90, '纽约', '13:04', '白昼', true],
    [200, '伦敦', '01:20', '夜晚', true],
    [200, '北京', '09:04', '白昼', false],
    [200, '纽约', '20:24', '夜晚', true],
  ] as const)('at a = %d %s reads %s %s (visible %s)', (angle, name, time, phase, visible) => {
    const city = byName(angle)[name];
    expect(city.localTime).toBe(time);
    expect(city.phase).toBe(phase);
    expect(city.visible).toBe(visible);
  });

  it('keeps the time differences between the cities at every angle', () => {
    for (let angle = 0; angle < 360; angle += 7.3) {
      const c = byName(angle);
      const diff = (a: number, b: number) => (((a - b) % 24) + 24) % 24;
      expect(diff(c['北京'].localHour, c['伦敦'].localHour)).toBeCloseTo(7 + 44 / 60, 9);
      expect(diff(c['伦敦'].localHour, c['纽约'].localHour)).toBeCloseTo(4 + 56 / 60, 9);
    }
  });
});

/** Tenths of a turn, and a few instants on the hour boundaries of each city. */
const INSTANTS = [...Array.from({ length: 10 }, (_, k) => 36 * k), 90, 270, 180 - 116, 270 - 116, 90 + 74, 270 + 74];

/** The drawn terminator's x at the drawn height y, from its own path. */
function terminatorX(y: number): number {
  const points = Array.from(SIDE_STILL.terminator.matchAll(/[ML] (-?[\d.]+) (-?[\d.]+)/g), (m) => ({ x: Number(m[1]), y: Number(m[2]) }));
  for (let i = 1; i < points.length; i += 1) {
    const [a, b] = [points[i - 1], points[i]];
    if ((a.y - y) * (b.y - y) <= 0 && a.y !== b.y) return a.x + ((b.x - a.x) * (y - a.y)) / (b.y - a.y);
  }
  return NaN;
}

describe('the side view tells the truth', () => {
  it('says 白昼 exactly when a city is drawn on the lit side, for every city at every tenth of a turn', () => {
    for (const angle of INSTANTS) {
      for (const city of cityStates(angle)) {
        const onTerminator = Math.abs(city.sunHeight) < 1e-9;
        if (!onTerminator) expect(city.phase === '白昼').toBe(city.sunHeight > 0);
        else expect([6, 18]).toContain(Math.round(city.localHour));
        if (city.visible && !onTerminator) {
          // The Sun is on the left: a lit city stands left of the drawn terminator, a dark one right of it.
          const edge = SIDE_CENTER + terminatorX(city.y - SIDE_CENTER);
          if (city.phase === '白昼') expect(city.x).toBeLessThan(edge + 1e-6);
          else expect(city.x).toBeGreaterThan(edge - 1e-6);
        }
      }
    }
  });

  it('puts a city at local noon on the meridian facing the Sun, at 6:00 and 18:00 on the terminator, at midnight facing away', () => {
    for (const city of ROTATION_CITIES) {
      const at = (hour: number) => cityState(city, (hour - 12) * 15 - city.longitude);
      const cosLat = Math.cos((city.latitude * Math.PI) / 180);
      expect(at(12).sunHeight).toBeCloseTo(cosLat, 9);
      expect(at(6).sunHeight).toBeCloseTo(0, 9);
      expect(at(18).sunHeight).toBeCloseTo(0, 9);
      expect(at(0).sunHeight).toBeCloseTo(-cosLat, 9);
      // On the noon meridian: in the plane of the axis and the Sun.
      const noon = surfacePoint(SIDE_FRAME, city.latitude, 0);
      const drawnNoon = toScreen(noon, SIDE_RADIUS);
      expect(at(12).x).toBeCloseTo(SIDE_CENTER + drawnNoon.x, 9);
      expect(at(12).y).toBeCloseTo(SIDE_CENTER + drawnNoon.y, 9);
    }
  });

  it('moves each city along its own parallel, west to east: left to right across the visible face', () => {
    for (const city of ROTATION_CITIES) {
      let before = cityState(city, 0);
      for (let angle = 1; angle <= 360; angle += 1) {
        const now = cityState(city, angle);
        // On the drawn ellipse of its parallel: centred R·sin φ up the axis, R·cos φ wide, flattened by the axis' tip toward the viewer.
        const phi = (city.latitude * Math.PI) / 180;
        const tip = (23.5 * Math.PI) / 180;
        const cy = SIDE_CENTER - SIDE_RADIUS * Math.sin(phi) * Math.cos(tip);
        const rx = SIDE_RADIUS * Math.cos(phi);
        expect(((now.x - SIDE_CENTER) / rx) ** 2 + ((now.y - cy) / (rx * Math.sin(tip))) ** 2).toBeCloseTo(1, 9);
        // On the near half of its parallel (afternoon to midnight here), the surface moves to the right.
        const h = ((now.hourAngle % 360) + 360) % 360;
        if (h > 1 && h < 179) expect(now.x).toBeGreaterThan(before.x);
        before = now;
      }
    }
  });

  it('keeps the axis square to the sunlight (an equinox, day and night twelve hours each) and along the terminator', () => {
    expect(dot(SIDE_FRAME.north, SIDE_FRAME.sun)).toBeCloseTo(0, 12);
    const { north, south } = SIDE_STILL.axis;
    expect(north.x).toBeCloseTo(0, 9);
    expect(south.x).toBeCloseTo(0, 9);
    expect(north.y).toBeLessThan(-SIDE_RADIUS);
    expect(terminatorX(0)).toBeCloseTo(0, 1);
    expect(terminatorX(-0.9 * SIDE_RADIUS)).toBeCloseTo(0, 1);
  });

  it('turns the land with the cities: the surface at a turn is the surface of the hour angles', () => {
    expect(sameDrawing(sideSurface(0).land, sideSurface(360).land)).toBe(true);
    expect(sameDrawing(sideSurface(0).land, sideSurface(30).land)).toBe(false);
    // Some land is always in view.
    for (const angle of INSTANTS) expect(sideSurface(angle).land.some((d) => d !== null)).toBe(true);
  });
});

describe('view from above the North Pole', () => {
  it('has noon toward the Sun on the left and turns the surface counter-clockwise', () => {
    const noon = toScreen(surfacePoint(POLE_FRAME, 45, 0), 1);
    expect(noon.x).toBeLessThan(0);
    expect(Math.abs(noon.y)).toBeLessThan(1e-9);
    const later = toScreen(surfacePoint(POLE_FRAME, 45, 10), 1);
    // y down: counter-clockwise from the left goes down.
    expect(later.y).toBeGreaterThan(0);
  });

  it('turns the drawing from above the pole exactly as the Earth turns, through the transform the view draws with', () => {
    for (const angle of [0, 30, 123, 250]) {
      // The view turns the start drawing by this SVG matrix.
      const [a, b, c, d, e, f] = poleTurnTransform(angle).slice('matrix('.length, -1).split(' ').map(Number);
      for (const [lat, h] of [[40, 0], [60, 100], [20, -75]]) {
        const start = toScreen(surfacePoint(POLE_FRAME, lat, h), 96);
        const turned = toScreen(surfacePoint(POLE_FRAME, lat, h + angle), 96);
        expect(a * start.x + c * start.y + e).toBeCloseTo(turned.x, 9);
        expect(b * start.x + d * start.y + f).toBeCloseTo(turned.y, 9);
      }
    }
    expect(POLE_LAND.some((d) => d !== null)).toBe(true);
  });
});

describe('phase boundaries', () => {
  it.each([
    [6, '白昼'],
    [5.9999, '夜晚'],
    [17.9999, '白昼'],
    [18, '夜晚'],
    [0, '夜晚'],
  ] as const)('%d h is %s', (hour, phase) => expect(phaseOf(hour)).toBe(phase));

  it('never shows 60 minutes for an hour a hair below a whole hour', () => {
    expect(formatClock(10.99999)).toBe('11:00');
    expect(formatClock(23.99999)).toBe('00:00');
  });
});

describe('subsolar meridian', () => {
  it.each([
    [0, 0],
    [45, -45],
    [90, -90],
    [180, -180],
    [200, 160],
    [359.4, 1],
  ])('at a = %d it is %d', (angle, g) => expect(subsolarMeridian(angle)).toBe(g));

  it('is written into the angle card hint', () => {
    expect(subsolarHint(45)).toBe('直射 -45°');
    const card = rotationMetrics(90).find((m) => m.label === '当前角度');
    expect(card).toEqual({ label: '当前角度', value: '90°', hint: '直射 -90°' });
  });

  it('shows a whole-degree angle and never 360°', () => {
    expect(angleText(44.6)).toBe('45°');
    expect(angleText(359.7)).toBe('0°');
  });
});

describe('animation', () => {
  it.each([
    [0, 1, 1.2],
    [0, 5, 6],
    [359.4, 1, 0.6],
    [358, 5, 4],
  ])('from %d at speed %d the next tick is %d', (angle, speed, next) => {
    expect(advanceAngle(angle, speed)).toBeCloseTo(next, 9);
  });

  it('only moves local times forward (modulo a day)', () => {
    let angle = 0;
    let before = byName(angle)['伦敦'].localHour;
    for (let i = 0; i < 400; i += 1) {
      angle = advanceAngle(angle, 2.5);
      const now = byName(angle)['伦敦'].localHour;
      expect((((now - before) % 24) + 24) % 24).toBeCloseTo(0.2, 9);
      before = now;
    }
  });

  it('stays on exact angles over many ticks', () => {
    let angle = 0;
    for (let i = 0; i < 75; i += 1) angle = advanceAngle(angle, 1);
    expect(angle).toBe(90);
    // 18:00 sharp: sunset, night in every view.
    expect(byName(angle)['伦敦'].phase).toBe('夜晚');
  });

  it('starts an exhibition turned to 45°, playing at speed 2', () => {
    expect(rotationDefaults(true)).toEqual({ playing: true, angle: 45, speed: 2, labelsShown: true });
    expect(rotationDefaults(false)).toEqual({ playing: false, angle: 0, speed: 1, labelsShown: true });
  });
});
