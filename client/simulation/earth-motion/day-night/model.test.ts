import { describe, expect, it } from 'vitest';
import { advanceRotation, cityStates, isDaytime, localHourAt, project, zoneLabel } from './model';
import { formatClock } from '../../../lib/format';

const byName = (theta: number) => Object.fromEntries(cityStates(theta).map((c) => [c.name, c]));

describe('cities at a given rotation', () => {
  it.each([
    // θ, city, time, daytime, visible
    [0, '北京', '19:46', false, false],
    [0, '伦敦', '12:00', true, true],
    [0, '纽约', '07:04', true, true],
    [0, '东京', '21:19', false, false],
    [90, '伦敦', '18:00', true, true],
    [90, '纽约', '13:04', true, true],
    [90, '北京', '01:46', false, false],
    [90, '东京', '03:19', false, false],
    [180, '伦敦', '00:00', false, false],
    [180, '北京', '07:46', true, true],
    [180, '纽约', '19:04', false, false],
    [180, '东京', '09:19', true, true],
  ] as const)('θ = %d: %s reads %s (day %s, visible %s)', (theta, name, time, daytime, visible) => {
    const city = byName(theta)[name];
    expect(city.localTime).toBe(time);
    expect(city.daytime).toBe(daytime);
    expect(city.visible).toBe(visible);
  });

  it('puts London on the central meridian at θ = 0', () => {
    const london = byName(0)['伦敦'];
    expect(london.x).toBeCloseTo(0, 9);
    expect(london.y).toBeCloseTo(-100.17, 1);
    expect(london.s).toBeCloseTo(1, 9);
  });
});

describe('daylight test', () => {
  it.each([
    [6, true],
    [18, true],
    [5.999, false],
    [18.001, false],
    [0, false],
    [12, true],
  ])('%d h is day: %s', (hour, day) => expect(isDaytime(hour)).toBe(day));

  it('shows a whole hour for a time a hair below it', () => {
    expect(formatClock(localHourAt(0, 14.99999 * 15 - 180))).toBe('15:00');
  });
});

describe('projection', () => {
  it.each([
    // θ, visible: cos c against −0.08
    [94, true],
    [95, false],
    [265, false],
    [266, true],
  ])('a point on the prime meridian at θ = %d is visible: %s', (theta, visible) => {
    expect(project(0, 0, theta).visible).toBe(visible);
  });

  it('shrinks toward the back', () => {
    expect(project(0, 0, 180).s).toBeCloseTo(0.1, 9);
    expect(project(0, 0, 90).x).toBeCloseTo(128, 9);
  });
});

describe('animation', () => {
  it('grows local time by 4 minutes per degree', () => {
    const before = localHourAt(0, 10);
    const after = localHourAt(0, advanceRotation(10, 1));
    expect((after - before) * 60).toBeCloseTo(4.8, 9);
  });

  it('lands exactly on 90° after 75 ticks, so London reads 18:00 daylight', () => {
    let theta = 0;
    for (let i = 0; i < 75; i += 1) theta = advanceRotation(theta, 1);
    expect(theta).toBe(90);
    expect(byName(theta)['伦敦'].daytime).toBe(true);
  });

  it('wraps θ into a full turn', () => {
    expect(advanceRotation(359.5, 3)).toBeCloseTo(3.1, 9);
  });
});

it.each([
  [8, 'UTC+8'],
  [0, 'UTC+0'],
  [-5, 'UTC-5'],
])('zone %d reads %s', (zone, label) => expect(zoneLabel(zone)).toBe(label));
