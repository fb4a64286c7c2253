import { describe, expect, it } from 'vitest';
import {
  advanceAngle,
  angleText,
  cityStates,
  phaseOf,
  rotationDefaults,
  rotationMetrics,
  subsolarHint,
  subsolarMeridian,
} from './model';
import { formatClock } from '../../../lib/format';

const byName = (angle: number) => Object.fromEntries(cityStates(angle).map((c) => [c.name, c]));

describe('city states', () => {
  it.each([
    // angle, city, time, phase, visible
    [0, '北京', '19:44', '夜晚', false],
    [0, '伦敦', '12:00', '白昼', true],
    [0, '纽约', '07:04', '白昼', true],
    [45, '北京', '22:44', '夜晚', false],
    [45, '伦敦', '15:00', '白昼', true],
    [45, '纽约', '10:04', '白昼', true],
    [90, '伦敦', '18:00', '夜晚', true],
    [90, '纽约', '13:04', '白昼', true],
    [200, '伦敦', '01:20', '夜晚', false],
    [200, '北京', '09:04', '白昼', true],
    [200, '纽约', '20:24', '夜晚', false],
  ] as const)('at a = %d %s reads %s %s (visible %s)', (angle, name, time, phase, visible) => {
    const city = byName(angle)[name];
    expect(city.localTime).toBe(time);
    expect(city.phase).toBe(phase);
    expect(city.visible).toBe(visible);
  });

  it('places the cities on the side view', () => {
    const cities = byName(0);
    expect(cities['伦敦'].x).toBeCloseTo(150, 6);
    expect(cities['伦敦'].y).toBeCloseTo(112, 6);
    expect(cities['纽约'].x).toBeCloseTo(61.56, 1);
    expect(cities['纽约'].y).toBeCloseTo(139.53, 1);
    // cos 116° ≈ −0.44, well behind the limb
    expect(cities['北京'].visible).toBe(false);
  });

  it('hides a city only past the −0.18 limb', () => {
    // London at a = 100: cos 100° ≈ −0.174, still drawn; at a = 101 cos ≈ −0.191, hidden.
    expect(byName(100)['伦敦'].visible).toBe(true);
    expect(byName(101)['伦敦'].visible).toBe(false);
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
    expect(byName(angle)['伦敦'].phase).toBe('夜晚');
  });

  it('starts an exhibition turned to 45°, playing at speed 2', () => {
    expect(rotationDefaults(true)).toEqual({ playing: true, angle: 45, speed: 2, labelsShown: true });
    expect(rotationDefaults(false)).toEqual({ playing: false, angle: 0, speed: 1, labelsShown: true });
  });
});
