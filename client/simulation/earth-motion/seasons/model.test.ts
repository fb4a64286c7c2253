import { describe, expect, it } from 'vitest';
import {
  SEASONS_KEY_POINTS,
  altitudeText,
  dayLength,
  dayLengthTable,
  hoursText,
  isNearLatitude,
  latitudeLabel,
  latitudeLineY,
  rayEndYs,
  REFERENCE_LATITUDES,
  seasonReadout,
  solarTerm,
  subsolarY,
  tableCellText,
} from './model';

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

describe('scene geometry', () => {
  it('moves the rays and the overhead point with the declination', () => {
    expect(rayEndYs(0)).toEqual([80, 140, 200, 260, 320]);
    expect(rayEndYs(23.5)).toEqual([127, 187, 247, 307, 367]);
    expect(subsolarY(23.5)).toBeCloseTo(-55.225, 9);
    expect(subsolarY(-23.5)).toBeCloseTo(55.225, 9);
  });

  it('puts the chosen latitude line on the disc', () => {
    expect(latitudeLineY(90)).toBe(-150);
    expect(latitudeLineY(-45)).toBe(75);
  });
});
