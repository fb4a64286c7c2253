import { describe, expect, it } from 'vitest';
import {
  SEASONS_KEY_POINTS,
  altitudeText,
  dayLength,
  dayLengthTable,
  hoursText,
  isNearLatitude,
  latitudeLabel,
  EARTH_CENTER,
  EARTH_RADIUS as R,
  RAY_END_YS,
  REFERENCE_LATITUDES,
  REFERENCE_PARALLELS,
  SOLAR_TERMS,
  parallelChord,
  seasonReadout,
  seasonsFrame,
  seasonsScene,
  solarTerm,
  tableCellText,
} from './model';
import { sunHeight } from '../../shared/sphere';

describe('day length, night length and noon altitude', () => {
  it.each([
    // term, latitude, day, night, noon altitude text
    ['summer', 40, '14.9h', '9.1h', '73.5°'],
    ['winter', 40, '9.1h', '14.9h', '26.5°'],
    ['spring', 40, '12h', '12h', '50.0°'],
    ['autumn', 40, '12h', '12h', '50.0°'],
    ['summer', 66.5, '24h', '0h', '47.0°'],
    ['summer', -66.5, '0h', '24h', '0.0°'],
    ['summer', 66, '22.3h', '1.7h', '47.5°'],
    ['winter', -66, '22.3h', '1.7h', '47.5°'],
    ['summer', 0, '12h', '12h', '66.5°'],
  ] as const)('%s at %d°: day %s, night %s, noon %s', (key, latitude, day, night, altitude) => {
    const r = seasonReadout(solarTerm(key), latitude);
    expect(hoursText(r.dayHours)).toBe(day);
    expect(hoursText(r.nightHours)).toBe(night);
    expect(altitudeText(r.altitude)).toBe(altitude);
  });

  it('gives twelve hours at every latitude on the equinoxes', () => {
    for (let latitude = -66.5; latitude <= 66.5; latitude += 0.5) {
      expect(dayLength(latitude, 0)).toBe(12);
    }
  });

  it('decides the polar circle at |φ| + |δ| = 90 by the hemispheres', () => {
    expect(dayLength(66.5, 23.5)).toBe(24);
    expect(dayLength(-66.5, -23.5)).toBe(24);
    expect(dayLength(66.5, -23.5)).toBe(0);
    expect(dayLength(-66.5, 23.5)).toBe(0);
  });
});

describe('day-length table', () => {
  const cells = (key: 'summer' | 'winter') => dayLengthTable(solarTerm(key).sunAngle).map((row) => row.text);

  it('reads south to north on the summer solstice', () => {
    expect(cells('summer')).toEqual(['极夜', '9.1h', '10.5h', '12h', '13.5h', '14.9h', '极昼']);
  });

  it('mirrors the summer table on the winter solstice', () => {
    expect(cells('winter')).toEqual([...cells('summer')].reverse());
  });

  it('labels the reference latitudes', () => {
    expect(dayLengthTable(0).map((row) => row.label)).toEqual(['66.5°S', '40°S', '23.5°S', '赤道', '23.5°N', '40°N', '66.5°N']);
  });

  it.each([
    [24, '极昼'],
    [0, '极夜'],
    [12, '12h'],
    [13.5, '13.5h'],
  ])('shows %d hours as %s', (hours, text) => expect(tableCellText(hours)).toBe(text));

  it.each([
    // chosen latitude, ringed reference latitude (or none)
    [23, 23.5],
    [24, 23.5],
    [22.5, null],
    [40, 40],
    [-66, -66.5],
    [0.5, 0],
    [1, null],
  ])('with φ = %d the ringed cell is %s', (latitude, ringed) => {
    const hits = REFERENCE_LATITUDES.filter((reference) => isNearLatitude(reference, latitude));
    expect(hits).toEqual(ringed === null ? [] : [ringed]);
  });
});

describe('labels', () => {
  it.each([
    [40, '40°N'],
    [0.5, '0.5°N'],
    [-23.5, '23.5°S'],
    [0, '赤道'],
    [-0.5, '0.5°S'],
  ])('latitude %d reads %s', (latitude, label) => expect(latitudeLabel(latitude)).toBe(label));

  it('inserts the polar note as the fourth key point', () => {
    expect(SEASONS_KEY_POINTS).toHaveLength(5);
    expect(SEASONS_KEY_POINTS[3]).toBe('极圈内有极昼极夜现象，赤道上全年昼夜等长');
    expect(SEASONS_KEY_POINTS[4]).toBe('正午太阳高度 = 90° - |当地纬度 - 直射点纬度|');
  });
});

/** The declinations of the four terms and the ones the picture passes through while it tilts from one to another. */
const DECLINATIONS = [...SOLAR_TERMS.map((t) => t.sunAngle), -17, -8.3, 5, 11.75, 20];
const LATITUDES = [-66.5, -60, -40, -23.5, -10, 0, 0.5, 15, 23.5, 40, 55, 66.5];

describe('the scene tells the truth', () => {
  it('draws the overhead point on the sunward limb at latitude δ, where the middle ray ends', () => {
    for (const declination of DECLINATIONS) {
      const { subsolar } = seasonsScene(declination, 40);
      expect(subsolar.x).toBeCloseTo(-R, 9);
      expect(subsolar.y).toBeCloseTo(0, 9);
      // The rays follow the overhead sun: the middle one meets the Earth there.
      expect(RAY_END_YS[2]).toBe(EARTH_CENTER.y + subsolar.y);
      expect(250).toBeCloseTo(EARTH_CENTER.x + subsolar.x, 9);
    }
  });

  it('puts every latitude at R·sin φ from the equator along the axis, square to it, for parallels and the chosen line alike', () => {
    for (const declination of DECLINATIONS) {
      const frame = seasonsFrame(declination);
      const scene = seasonsScene(declination, 40);
      const lines = [
        ...scene.parallels.map((p, i) => ({ ...p, latitude: REFERENCE_PARALLELS[i].latitude })),
        ...LATITUDES.map((latitude) => ({ ...parallelChord(frame, latitude), latitude })),
        { ...scene.latitudeLine, latitude: 40 },
      ];
      for (const { from, to, latitude } of lines) {
        const phi = (latitude * Math.PI) / 180;
        // Height along the axis (screen y points down).
        const along = (p: { x: number; y: number }) => p.x * frame.north.x - p.y * frame.north.y;
        expect(along(from)).toBeCloseTo(R * Math.sin(phi), 9);
        expect(along(to)).toBeCloseTo(R * Math.sin(phi), 9);
        expect(Math.hypot(to.x - from.x, to.y - from.y)).toBeCloseTo(2 * R * Math.cos(phi), 9);
      }
    }
  });

  it('leans the North Pole toward the Sun at 夏至, away at 冬至 and sideways at the equinoxes', () => {
    for (const term of SOLAR_TERMS) {
      const frame = seasonsFrame(term.sunAngle);
      const { axis } = seasonsScene(term.sunAngle, 40);
      // The Sun is on the left: the lean toward it is the north end's leftward reach.
      const towardSun = -axis.north.x;
      expect(Math.sign(Math.round(towardSun * 1e9))).toBe(Math.sign(term.sunAngle));
      const pole = sunHeight(frame, frame.north);
      if (term.key === 'summer') expect(pole).toBeGreaterThan(0);
      if (term.key === 'winter') expect(pole).toBeLessThan(0);
      if (term.sunAngle === 0) expect(pole).toBeCloseTo(0, 12);
    }
  });

  it('touches the polar circles with the terminator at the solstices', () => {
    const top = { x: 0, y: -R };
    const bottom = { x: 0, y: R };
    const near = (a: { x: number; y: number }, b: { x: number; y: number }) => Math.hypot(a.x - b.x, a.y - b.y) < 1e-9;
    const [arctic, , , , antarctic] = seasonsScene(23.5, 40).parallels;
    expect(near(arctic.to, top)).toBe(true);
    expect(near(antarctic.from, bottom)).toBe(true);
    const winter = seasonsScene(-23.5, 40).parallels;
    expect(near(winter[0].from, top)).toBe(true);
    expect(near(winter[4].to, bottom)).toBe(true);
  });

  it('cuts each parallel at the terminator where the readout says the day ends', () => {
    for (const declination of [23.5, -23.5, 10, 0]) {
      for (const latitude of LATITUDES) {
        const hours = dayLength(latitude, declination);
        if (hours === 0 || hours === 24) continue;
        const { from, to } = parallelChord(seasonsFrame(declination), latitude);
        // The chord is the parallel seen edge-on: its point a fraction u from the noon end is at hour angle acos(1 − 2u).
        const u = -from.x / (to.x - from.x);
        const halfDay = (Math.acos(1 - 2 * u) * 180) / Math.PI;
        expect(Math.abs((2 * halfDay) / 15 - hours)).toBeLessThanOrEqual(0.05 + 1e-9);
      }
    }
  });
});
