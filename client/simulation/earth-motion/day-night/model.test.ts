import { describe, expect, it } from 'vitest';
import {
  DAY_NIGHT_CITIES,
  GLOBE_FRAME,
  GLOBE_R,
  GLOBE_STILL,
  advanceRotation,
  cityState,
  cityStates,
  continentPaths,
  isDaytime,
  localHourAt,
  project,
  zoneLabel,
} from './model';
import { cityStates as rotationCities } from '../rotation/model';
import { dot } from '../../shared/sphere';
import { formatClock } from '../../../lib/format';

const byName = (theta: number) => Object.fromEntries(cityStates(theta).map((c) => [c.name, c]));


/** Two sets of paths that draw the same shapes, to a tenth of a unit. */
function sameDrawing(a: (string | null)[], b: (string | null)[]): boolean {
  const numbers = (d: string | null) => (d ?? '').match(/-?[\d.]+/g)?.map(Number) ?? [];
  return a.every((d, i) => {
    const [x, y] = [numbers(d), numbers(b[i])];
    return x.length === y.length && x.every((v, k) => Math.abs(v - y[k]) <= 0.11);
  });
}

describe('cities at a given rotation', () => {
  it.each([
    // θ, city, time, daytime, visible: the globe shows its morning half, the evening half is behind
    [0, '北京', '19:46', false, false],
    [0, '伦敦', '12:00', true, true],
    [0, '纽约', '07:04', true, true],
    [0, '东京', '21:19', false, false],
    [90, '伦敦', '18:00', false, false],
    [90, '纽约', '13:04', true, true],
    [90, '北京', '01:46', false, true],
    [90, '东京', '03:19', false, true],
    [180, '伦敦', '00:00', false, true],
    [180, '北京', '07:46', true, true],
    [180, '纽约', '19:04', false, false],
    [180, '东京', '09:19', true, true],
  ] as const)('θ = %d: %s reads %s (day %s, visible %s)', (theta, name, time, daytime, visible) => {
    const city = byName(theta)[name];
    expect(city.localTime).toBe(time);
    expect(city.daytime).toBe(daytime);
    expect(city.visible).toBe(visible);
  });

  it('puts London at noon on the meridian facing the Sun, on the right', () => {
    const london = byName(0)['伦敦'];
    const cosLat = Math.cos((51.5 * Math.PI) / 180);
    expect(london.x).toBeCloseTo(GLOBE_R * cosLat, 9);
    expect(london.sunHeight).toBeCloseTo(cosLat, 9);
  });
});

/** Tenths of a turn, and the instants each city is on the terminator. */
const INSTANTS = [
  ...Array.from({ length: 10 }, (_, k) => 36 * k),
  ...DAY_NIGHT_CITIES.flatMap((c) => [90 - c.lon, 270 - c.lon].map((t) => ((t % 360) + 360) % 360)),
];

describe('the globe tells the truth', () => {
  it('names a city 白天 / 昼半球 exactly when it is drawn on the lit side, for every city at every tenth of a turn', () => {
    for (const theta of INSTANTS) {
      for (const city of cityStates(theta)) {
        if (Math.abs(city.sunHeight) > 1e-9) {
          expect(city.daytime).toBe(city.sunHeight > 0);
          // The Sun is on the right and the terminator is the vertical through the centre.
          if (city.visible) expect(city.x > 0).toBe(city.daytime);
        } else {
          // On the terminator: sunrise counts as day, sunset as night.
          expect(city.localTime === '06:00' || city.localTime === '18:00').toBe(true);
          expect(city.daytime).toBe(city.localTime === '06:00');
          expect(Math.abs(city.x)).toBeLessThan(1e-6);
        }
      }
    }
  });

  it('puts noon facing the Sun, 6:00 and 18:00 on the terminator and midnight facing away for every city', () => {
    for (const city of DAY_NIGHT_CITIES) {
      const at = (hour: number) => cityState(city, (hour - 12) * 15 - city.lon);
      const cosLat = Math.cos((city.lat * Math.PI) / 180);
      expect(at(12).sunHeight).toBeCloseTo(cosLat, 9);
      expect(at(6).sunHeight).toBeCloseTo(0, 9);
      expect(at(18).sunHeight).toBeCloseTo(0, 9);
      expect(at(0).sunHeight).toBeCloseTo(-cosLat, 9);
      expect(at(6).daytime).toBe(true);
      expect(at(18).daytime).toBe(false);
    }
  });

  it('applies the same sunrise and sunset rule as the rotation view', () => {
    for (let angle = 0; angle < 360; angle += 1.5) {
      for (const city of rotationCities(angle)) {
        expect(isDaytime(city.localHour)).toBe(city.phase === '白昼');
      }
    }
  });

  it('draws an equinox: the axis square to the sunlight and upright along the terminator, through both poles', () => {
    expect(dot(GLOBE_FRAME.north, GLOBE_FRAME.sun)).toBeCloseTo(0, 12);
    expect(GLOBE_STILL.axis.north.x).toBeCloseTo(0, 9);
    expect(GLOBE_STILL.axis.north.y).toBeLessThan(-GLOBE_R);
    const xs = Array.from(GLOBE_STILL.terminator.matchAll(/[ML] (-?[\d.]+) /g), (m) => Number(m[1]));
    expect(xs.length).toBeGreaterThan(10);
    for (const x of xs) expect(Math.abs(x)).toBeLessThanOrEqual(0.05);
    // The night side is the left half.
    const night = Array.from(GLOBE_STILL.night.matchAll(/[ML] (-?[\d.]+) /g), (m) => Number(m[1]));
    for (const x of night) expect(x).toBeLessThanOrEqual(0.05);
  });

  it('turns the land the same way as the cities: west to east, left to right across the visible face', () => {
    // A point at 30°N on the near half of its parallel (before noon here) moves right as θ grows.
    for (let theta = -170; theta < -10; theta += 5) {
      expect(project(0, 30, theta + 1).x).toBeGreaterThan(project(0, 30, theta).x);
    }
    expect(sameDrawing(continentPaths(0), continentPaths(360))).toBe(true);
  });
});

describe('daylight test', () => {
  it.each([
    [6, true],
    [18, false],
    [5.999, false],
    [17.999, true],
    [0, false],
    [12, true],
  ])('%d h is day: %s', (hour, day) => expect(isDaytime(hour)).toBe(day));

  it('shows a whole hour for a time a hair below it', () => {
    expect(formatClock(localHourAt(0, 14.99999 * 15 - 180))).toBe('15:00');
  });
});

describe('projection', () => {
  it.each([
    // θ, visible: the equator shows from midnight (θ = −180) round through 06:00 to noon (θ = 0), the morning half
    [-179, true],
    [-1, true],
    [1, false],
    [179, false],
    [181, true],
  ])('a point on the prime meridian at θ = %d is visible: %s', (theta, visible) => {
    expect(project(0, 0, theta).visible).toBe(visible);
  });

  it('dims toward the rim', () => {
    // The point facing the viewer is 23.5°N at 06:00; noon is on the right rim.
    expect(project(0, 23.5, -90).s).toBeCloseTo(1, 9);
    expect(project(0, 0, 0).s).toBeCloseTo(0.55, 9);
    expect(project(0, 0, 0).x).toBeCloseTo(128, 9);
  });
});

describe('animation', () => {
  it('grows local time by 4 minutes per degree', () => {
    const before = localHourAt(0, 10);
    const after = localHourAt(0, advanceRotation(10, 1));
    expect((after - before) * 60).toBeCloseTo(4.8, 9);
  });

  it('lands exactly on 90° after 75 ticks, so London reads 18:00, sunset: night', () => {
    let theta = 0;
    for (let i = 0; i < 75; i += 1) theta = advanceRotation(theta, 1);
    expect(theta).toBe(90);
    expect(byName(theta)['伦敦'].daytime).toBe(false);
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
