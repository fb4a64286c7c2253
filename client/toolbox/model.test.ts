import { describe, expect, it } from 'vitest';
import {
  coordinateTool,
  densityTool,
  fmt,
  lqTool,
  mercatorPicture,
  parse,
  parsePoints,
  profileGeometry,
  pyramidTool,
  runoffTool,
  scaleTool,
  shadowGeometry,
  slopeTool,
  sunTool,
  utmBandLetter,
  utmZone,
} from './model';

describe('reading and writing numbers', () => {
  it.each([
    ['  42', 42],
    ['4.2km', 4.2],
    ['1e3', 1000],
    ['-23.5', -23.5],
    ['', 0],
    ['abc', 0],
    ['.5', 0.5],
  ])('parse(%j) = %d', (text, value) => expect(parse(text)).toBe(value));

  it.each([
    [12, 2, '12'],
    [12.5, 2, '12.50'],
    [4.2, 2, '4.20'],
    [1, 3, '1.000'],
    [180, 0, '180'],
    [2.345, 2, '2.35'],
    [Number.NaN, 2, '0'],
    [Number.POSITIVE_INFINITY, 2, '0'],
  ])('fmt(%d, %d) = %s', (x, d, text) => expect(fmt(x, d)).toBe(text));
});

describe('the calculators with their default inputs', () => {
  it('reads the map scale, slope, runoff, sun and density defaults', () => {
    expect(scaleTool('4.2', '50000').result.value).toBe('2.10 km');
    const slope = slopeTool('180', '3.5');
    expect(slope.labels.ground).toBe('水平 3500 m');
    expect(slope.result.value).toBe('5.14% · 2.94°');
    expect(slope.result.note).toMatch(/^坡度较缓/);
    expect(runoffTool('60', '2.4', '0.65').result.label).toBe('高汇流压力');
    expect(sunTool('31', '23.5', '2').result.value).toBe('82.50° · 0.26 m');
    const density = densityTool('860000', '1260');
    expect([density.result.label, density.lit]).toEqual(['较密集', 11]);
  });

  it('reads the location quotient and coordinate defaults', () => {
    const lq = lqTool('120', '800', '15000', '120000');
    expect([lq.value, lq.band.text, lq.barPct, lq.valueColor]).toEqual(['1.200', '具有一定专业化水平', 60, '#d97706']);
    expect(coordinateTool('31.23', '121.47', '51').map((c) => c.value)).toEqual([
      '51R',
      '123°',
      '北半球 (N)',
      expect.stringMatching(/ km$/),
      '21 区',
      'UTC+8h',
    ]);
  });
});

describe('bands and boundaries', () => {
  it.each([
    // runoff Q = r/1000 · a·10^6 · c
    ['30', '1', '1', '中等汇流压力'],
    ['80', '1', '1', '高汇流压力'],
    ['29.9', '1', '1', '低汇流压力'],
  ])('runoff %s mm over %s km² with c %s is %s', (r, a, c, band) => expect(runoffTool(r, a, c).result.label).toBe(band));

  it('takes the steep note at exactly 10 % and reads an empty distance as level ground', () => {
    expect(slopeTool('100', '1').result.note).toMatch(/^坡面较陡/);
    expect(slopeTool('100', '').result.value).toBe('0% · 0°');
  });

  it.each([
    ['100', '1', '中等密度', 2],
    ['860000', '', '低密度', 2],
    ['1000', '1', '高度密集', 17],
    ['399', '1', '中等密度', 7],
  ])('density of %s people on %s km² is %s with %d lit squares', (n, a, band, lit) => {
    const d = densityTool(n, a);
    expect([d.result.label, d.lit]).toEqual([band, lit]);
  });

  it.each([
    [1.5, '高度专业化，区域优势产业'],
    [1, '具有一定专业化水平'],
    [0.51, '自给性产业'],
    [0.5, '需依赖外部输入'],
  ])('location quotient %d reads %s', (lq, text) => expect(lqTool(String(lq), '1', '1', '1').band.text).toBe(text));

  it('gives LQ 0 when a total is 0', () => expect(lqTool('1', '0', '1', '1').value).toBe('0.000'));
});

describe('noon sun altitude and shadow', () => {
  it('has no noon shadow when the sun stays at the horizon, and draws the longest shadow', () => {
    const sun = sunTool('70', '-23.5', '2');
    expect(sun.altitude).toBe(0);
    expect(sun.result.value).toBe('0° · 无直射，影长不可按正午直射模型计算');
    expect(sun.steps[2]).toBe('太阳高度不高于 0° 时，不按正午直射影长模型计算。');
    expect(sun.geometry.shadowPx).toBe(shadowGeometry(0.1).shadowPx);
  });

  it.each([10, 30, 45, 60, 82.5])('draws the shadow to the post’s scale and the ray at H through the post top (H = %d°)', (h) => {
    const g = shadowGeometry(h);
    const rad = (h * Math.PI) / 180;
    // post 58 px, shadow 58 / tan H (up to the picture's limit)
    expect(g.shadowPx).toBeCloseTo(Math.min(160, 58 / Math.tan(rad)), 6);
    // sun, post top and ground hit lie on one line at angle H to the ground
    const slope = (a: { x: number; y: number }, b: { x: number; y: number }) => (b.y - a.y) / (b.x - a.x);
    expect(slope(g.sun, g.postTop)).toBeCloseTo(Math.tan(rad), 6);
    expect(slope(g.postTop, g.groundHit)).toBeCloseTo(Math.tan(rad), 6);
    expect(g.sun.x).toBeLessThan(g.postTop.x);
  });

  it('draws a higher sun with a shorter shadow', () => {
    const lengths = [15, 30, 45, 60, 75, 89].map((h) => shadowGeometry(h).shadowPx);
    expect([...lengths].sort((a, b) => b - a)).toEqual(lengths);
  });
});

describe('population pyramid', () => {
  it('stands the youngest group at the bottom and the oldest at the top', () => {
    const { male, female } = pyramidTool('42,38,30,22,14,8,4,2,1', '40,36,28,20,13,8,5,3,2');
    expect(male[0].y).toBeGreaterThan(male[8].y);
    expect(female[0].y).toBeGreaterThan(female[8].y);
    expect(male[0].width).toBe(120);
    expect(male[0].x + male[0].width).toBe(200);
    expect(female[0].x).toBe(200);
  });

  it('draws one value as one bar 149 high and sizes each side by its own count', () => {
    const { male, female } = pyramidTool('5', '1,2,3');
    expect(male).toHaveLength(1);
    expect(male[0].height).toBe(149);
    expect(female[0].height).toBeCloseTo(49, 6);
  });

  it('skips pieces that are not numbers and takes an empty piece as 0', () => {
    const { male } = pyramidTool('10,,x, 5 ', '1');
    expect(male.map((b) => b.width)).toEqual([120, 0, 0, 60]);
  });
});

describe('profile from points', () => {
  it('reads pairs, with a missing number as 0', () => {
    expect(parsePoints('0,0 50,40 100')).toEqual([
      { x: 0, y: 0 },
      { x: 50, y: 40 },
      { x: 100, y: 0 },
    ]);
  });

  it('places evenly spaced default points as before', () => {
    const g = profileGeometry(parsePoints('0,0 50,40 100,20 150,60 200,30 250,80 300,10 350,50 400,0'));
    g.screen.forEach((p, i) => expect(p.x).toBeCloseTo(30 + (350 * i) / 8, 6));
    expect(g.screen[5].y).toBe(20);
  });

  it('places unevenly spaced points by their distance', () => {
    const g = profileGeometry(parsePoints('0,10 10,20 100,0'));
    expect(g.screen.map((p) => p.x)).toEqual([30, 65, 380]);
  });

  it('draws a single point at the left edge and closes the area along the base line', () => {
    expect(profileGeometry(parsePoints('5,5')).screen).toEqual([{ x: 30, y: 20 }]);
    expect(profileGeometry(parsePoints('0,0 10,10')).area).toBe('30,160 380,20 380,160 30,160');
  });
});

describe('coordinates', () => {
  it.each([
    [121.47, 51, 123],
    [-180, 1, -177],
    [179.9, 60, 177],
    [180, 60, 177],
  ])('longitude %d lies in UTM zone %d with central meridian %d°', (lon, zone, cm) => {
    expect(utmZone(lon, 0)).toBe(zone);
    expect(coordinateTool('0', String(lon), '0')[1].value).toBe(`${cm}°`);
  });

  it.each([
    [-80, 'C'],
    [0, 'N'],
    [-0.1, 'M'],
    [31.23, 'R'],
    [71.9, 'W'],
    [72, 'X'],
    [80, 'X'],
    [84, 'X'],
    [84.1, '—'],
    [-80.1, '—'],
  ])('latitude %d lies in band %s', (lat, letter) => expect(utmBandLetter(lat)).toBe(letter));

  it('rounds time-zone halves upward and shows the southern hemisphere', () => {
    const cards = coordinateTool('-33.9', '-7.5', '0');
    expect(cards[2].value).toBe('南半球 (S)');
    expect(cards[5].value).toBe('UTC0h');
    expect(coordinateTool('0', '22.5', '0')[5].value).toBe('UTC+2h');
  });
});

describe('the Mercator picture', () => {
  it('spreads the parallels toward the poles and draws the high cell larger than the equator cell', () => {
    const { parallels, high, equator } = mercatorPicture();
    const gaps = parallels.slice(1).map((p, i) => parallels[i].y - p.y);
    for (let i = 0; i < 2; i += 1) expect(gaps[gaps.length - 1 - i]).toBeGreaterThan(gaps[gaps.length - 2 - i]);
    expect(equator.width).toBeCloseTo(equator.height, 0);
    expect(high.height).toBeGreaterThan(1.5 * equator.height);
    expect(parallels.every((p) => p.y >= 0 && p.y <= 200)).toBe(true);
  });
});
