import { describe, expect, it } from 'vitest';
import {
  coordinateTool,
  densityTool,
  fmt,
  localTime,
  localTimeTool,
  lqTool,
  mercatorPicture,
  parse,
  parsePoints,
  profileGeometry,
  pyramidTool,
  pyramidType,
  runoffTool,
  scaleTool,
  shadowGeometry,
  slopeTool,
  sunTool,
  timeZone,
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
    expect(slope.result.label).toBe('坡度 / 坡角 · 缓坡');
    expect(runoffTool('60', '2.4', '0.65').result.label).toBe('高汇流压力');
    expect(sunTool('31', '23.5', '2').result.value).toBe('82.50° · 0.26 m');
    const density = densityTool('860000', '1260');
    expect([density.result.label, density.lit]).toEqual(['较密集', 11]);
  });

  it('reads the location quotient and coordinate defaults', () => {
    const lq = lqTool('120', '800', '15000', '120000');
    expect([lq.value, lq.band.text, lq.barPct, lq.valueColor]).toEqual(['1.200', '具有一定专业化水平', 60, '#d97706']);
    expect(coordinateTool('31.23', '121.47').map((c) => c.value)).toEqual(['51R', '123°', '北半球 (N)', expect.stringMatching(/ km$/), '东8区', 'UTC+8']);
  });
});

describe('bands and boundaries', () => {
  it.each([
    // runoff Q = r/1000 · a·10^6 · c
    ['30', '1', '1', '中等汇流压力'],
    ['80', '1', '1', '高汇流压力'],
    ['29.9', '1', '1', '低汇流压力'],
  ])('runoff %s mm over %s km² with c %s is %s', (r, a, c, band) => expect(runoffTool(r, a, c).result.label).toBe(band));

  it.each([
    ['10 % (5.7°)', '100', '1', '缓坡'],
    ['1 %', '10', '1', '平坡'],
    ['20 % (11.3°)', '200', '1', '斜坡'],
    ['40 % (21.8°)', '400', '1', '陡坡'],
    ['60 % (31°)', '600', '1', '急陡坡'],
    ['a descent of 40 %', '-400', '1', '陡坡'],
  ])('classes a slope of %s by its angle', (_, dh, l, cls) => {
    const slope = slopeTool(dh, l);
    expect(slope.result.label).toBe(`坡度 / 坡角 · ${cls}`);
    if (cls === '缓坡' || cls === '平坡') expect(slope.result.note).not.toMatch(/陡/);
  });

  it.each(['', '0', '-1'])('refuses a horizontal distance of %j: a vertical face has no gradient', (l) => {
    const slope = slopeTool('100', l);
    expect(slope.valid).toBe(false);
    expect(slope.result.label).toBe('输入无效');
    expect(slope.result.value).not.toMatch(/%/);
    expect(slope.result.note).not.toMatch(/较缓/);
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
  it('keeps the sun below the horizon at polar night: H = 90° − |70° − (−23.44°)| = −3.44°, no shadow', () => {
    const sun = sunTool('70', '-23.44', '2');
    expect(sun.altitude).toBeCloseTo(-3.44, 9);
    expect(sun.steps[1]).toBe('H = 90° − |70° − (−23.44°)| = −3.44°');
    expect(sun.shadow).toBeNull();
    expect(sun.result.value).toBe('−3.44° · 无影子');
    expect(sun.result.note).toMatch(/地平线或以下/);
    expect(sun.result.note).not.toMatch(/直射/);
    expect(sun.labels.shadow).not.toMatch(/影长约/);
    // The picture agrees: the sun under the ground line, no shadow, no ray.
    expect(sun.geometry.sun.y).toBeGreaterThan(150);
    expect(sun.geometry.shadowPx).toBe(0);
    expect(sun.geometry.groundHit).toBeNull();
  });

  it('puts a sun exactly on the horizon on the ground line, still without a shadow', () => {
    const sun = sunTool('66.56', '-23.44', '2');
    expect(sun.altitude).toBeCloseTo(0, 9);
    expect(sun.shadow).toBeNull();
    expect(sun.geometry.sun.y).toBeCloseTo(150, 6);
  });

  it.each([
    ['91', '0'],
    ['30', '30'],
  ])('refuses latitude %s° with the sun over %s°', (phi, delta) => {
    expect(sunTool(phi, delta, '2').result.label).toBe('输入无效');
  });

  it('writes negative terms in brackets with a true minus sign', () => {
    expect(sunTool('-31', '23.44', '2').steps[1]).toBe('H = 90° − |(−31°) − 23.44°| = 35.56°');
  });

  it.each([10, 30, 45, 60, 82.5])('draws the shadow to the post’s scale and the ray at H through the post top (H = %d°)', (h) => {
    const g = shadowGeometry(h);
    const rad = (h * Math.PI) / 180;
    // post 58 px, shadow 58 / tan H (up to the picture's limit)
    expect(g.shadowPx).toBeCloseTo(Math.min(160, 58 / Math.tan(rad)), 6);
    // sun, post top and ground hit lie on one line at angle H to the ground
    const slope = (a: { x: number; y: number }, b: { x: number; y: number }) => (b.y - a.y) / (b.x - a.x);
    expect(slope(g.sun, g.postTop)).toBeCloseTo(Math.tan(rad), 6);
    expect(g.groundHit).not.toBeNull();
    expect(slope(g.postTop, g.groundHit!)).toBeCloseTo(Math.tan(rad), 6);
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

  it.each([
    ['a wide base', [42, 38, 30, 22, 14, 8, 4, 2, 1], '增长型'],
    ['even groups', [20, 20, 20, 19, 19, 18, 15, 10, 5], '稳定型'],
    ['a narrow base', [10, 12, 14, 20, 22, 22, 18, 12, 6], '衰退型'],
  ])('names the pyramid with %s', (_, values, type) => {
    expect(pyramidType(values, values)).toBe(type);
    const text = values.join(',');
    expect(pyramidTool(text, text).result.value).toBe(type);
  });

  it('names no type for fewer than three groups or broken input', () => {
    expect(pyramidType([5, 4], [5, 4])).toBeNull();
    expect(pyramidTool('10,x,5', '1,2,3').result.value).toBe('无法判断');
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

  it('labels the elevation and distance axes with the input’s figures and reads off highest, lowest and length', () => {
    const g = profileGeometry(parsePoints('0,100 200,350 600,50'));
    expect(g.yTicks.map((t) => t.label)).toEqual(['0', '88', '175', '263', '350']);
    expect(g.xTicks.map((t) => t.label)).toEqual(['0', '150', '300', '450', '600']);
    // A tick's label sits where its value is drawn.
    const peak = g.screen[1];
    expect(g.yTicks[4].y).toBeCloseTo(peak.y, 9);
    expect(g.xTicks[4].x).toBeCloseTo(g.screen[2].x, 9);
    expect(g.figures.map((f) => f.value)).toEqual(['350 m', '50 m', '300 m', '600 m']);
  });

  it('draws a single point at the left edge and closes the area along the base line', () => {
    expect(profileGeometry(parsePoints('5,5')).screen).toEqual([{ x: 30, y: 20 }]);
    expect(profileGeometry(parsePoints('0,0 10,10')).area).toBe('30,160 380,20 380,160 30,160');
  });
});

describe('coordinates', () => {
  it.each([
    [121.47, 51, '123°'],
    [-180, 1, '−177°'],
    [179.9, 60, '177°'],
    [180, 60, '177°'],
  ])('longitude %d lies in UTM zone %d with central meridian %s', (lon, zone, cm) => {
    expect(utmZone(lon)).toBe(zone);
    expect(coordinateTool('0', String(lon))[1].value).toBe(cm);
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

  it.each([
    [121.47, '东8区', 'UTC+8'],
    [0, '中时区', 'UTC+0'],
    [-7.5, '中时区', 'UTC+0'],
    [22.5, '东2区', 'UTC+2'],
    [-74, '西5区', 'UTC−5'],
    [180, '东12区', 'UTC+12'],
    [-180, '西12区', 'UTC−12'],
  ])('puts longitude %d in the time zone %s (%s)', (lon, name, utc) => {
    expect(timeZone(lon).name).toBe(name);
    const cards = coordinateTool('-33.9', String(lon));
    expect([cards[4].value, cards[5].value]).toEqual([name, utc]);
    expect(cards[2].value).toBe('南半球 (S)');
  });

  it('refuses a latitude or longitude out of range', () => {
    expect(coordinateTool('95', '0')[0].label).toBe('输入无效');
    expect(coordinateTool('0', '190')[0].label).toBe('输入无效');
  });
});

describe('local time by longitude', () => {
  it('moves the clock exactly one hour per 15° and four minutes per degree', () => {
    expect(localTime(0, 12, 15).hours).toBe(13);
    expect(localTime(0, 12, -15).hours).toBe(11);
    expect(localTime(120, 8, 121).hours * 60).toBeCloseTo(8 * 60 + 4, 9);
  });

  it('gives the place to the east the later clock time', () => {
    for (const [from, to] of [[0, 30], [-100, -20], [170, -175], [100, 120]]) {
      const t = localTime(from, 12, to);
      expect(t.degrees).toBeGreaterThan(0);
      expect(t.hours).not.toBe(12);
    }
  });

  it('agrees with the plain longitude difference across the date line (taken as the 180° meridian)', () => {
    for (const from of [-179, -120, -30, 0, 45, 120, 179]) {
      for (const to of [-179, -150, -60, 0, 60, 150, 179]) {
        for (const clock of [0.5, 8, 23.5]) {
          const t = localTime(from, clock, to);
          expect(t.dayOffset * 24 + t.hours).toBeCloseTo(clock + (to - from) / 15, 9);
          expect(Math.abs(t.degrees)).toBeLessThanOrEqual(180);
        }
      }
    }
  });

  it('steps east over the date line and puts the date back a day', () => {
    const tool = localTimeTool('179', '23:00', '-179');
    expect(tool.result.value).toBe('23:08（前一日）');
    expect(tool.steps.some((s) => s.includes('日期减一天'))).toBe(true);
    const back = localTimeTool('-179', '01:00', '179');
    expect(back.result.value).toBe('00:52（次日）');
    expect(back.steps.some((s) => s.includes('日期加一天'))).toBe(true);
  });

  it('shows the steps for Beijing time to London, east adds and west subtracts', () => {
    const tool = localTimeTool('120', '08:00', '0');
    expect(tool.steps[0]).toBe('经度差：从东经120°到0°，向西 120°（取较短的一侧）');
    expect(tool.steps[1]).toBe('时差 = 120° ÷ 15°/小时 = 8小时（经度每差 1°，地方时差 4 分钟）');
    expect(tool.result.value).toBe('00:00（同一日）');
    expect(localTimeTool('120', '06:00', '0').result.value).toBe('22:00（前一日）');
  });

  it.each([
    ['120', '25:00', '0'],
    ['200', '08:00', '0'],
    ['120', 'abc', '0'],
  ])('refuses %s° at %s', (from, time, to) => {
    expect(localTimeTool(from, time, to).result.label).toBe('输入无效');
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
