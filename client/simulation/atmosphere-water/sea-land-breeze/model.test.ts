import { describe, expect, it } from 'vitest';
import { roundHalfUp } from '../../../lib/format';
import { contrastRatio } from '../../../lib/display';
import {
  SEA_LAND_BOUNDARY_X,
  PRESSURE_LABEL_SIZE,
  SKY,
  autoHumidity,
  breezeLabel,
  breezeState,
  circulation,
  cloudOrigins,
  cloudSpan,
  isDay,
  landTemperature,
  nextHour,
  pressureLabels,
  sceneTitle,
  skyColourAt,
  skyInk,
  seaTemperature,
  vapourParticles,
  windParticles,
} from './model';

const HOURS = Array.from({ length: 24 }, (_, h) => h);

describe('temperatures', () => {
  it('warms the land most in the early afternoon and cools it most by dawn', () => {
    const land = HOURS.map(landTemperature);
    const warmest = land.indexOf(Math.max(...land));
    const coldest = land.indexOf(Math.min(...land));
    expect(warmest).toBeGreaterThanOrEqual(13);
    expect(warmest).toBeLessThanOrEqual(15);
    expect(coldest).toBeGreaterThanOrEqual(5);
    expect(coldest).toBeLessThanOrEqual(7);
    // Falling all evening and night, rising all morning.
    for (let h = 15; h < 30; h += 1) expect(landTemperature(h % 24)).toBeLessThan(landTemperature((h - 1) % 24));
    for (let h = 7; h <= 14; h += 1) expect(landTemperature(h)).toBeGreaterThan(landTemperature(h - 1));
  });

  it('keeps the sea’s daily range small and the land’s large', () => {
    const range = (f: (h: number) => number) => Math.max(...HOURS.map(f)) - Math.min(...HOURS.map(f));
    expect(range(seaTemperature)).toBeLessThan(1.5);
    expect(range(landTemperature)).toBeGreaterThan(8);
  });

  it('makes the land cooler than the sea at night and warmer in the afternoon', () => {
    for (const h of [22, 23, 0, 1, 2, 3, 4, 5, 6]) expect(landTemperature(h)).toBeLessThan(seaTemperature(h));
    for (const h of [11, 12, 13, 14, 15, 16, 17]) expect(landTemperature(h)).toBeGreaterThan(seaTemperature(h));
  });

  it('is continuous round the clock', () => {
    for (const f of [landTemperature, seaTemperature]) {
      for (let t = 0; t < 24; t += 0.25) expect(Math.abs(f(t + 0.01) - f(t))).toBeLessThan(0.1);
    }
  });
});

describe('wind', () => {
  it.each(HOURS)('follows the sign of land minus sea at %i:00', (h) => {
    const s = breezeState(h, 62);
    expect(s.breeze).toBe(s.land > s.sea ? 'sea' : 'land');
    expect(s.windTendency).toBeCloseTo(Math.min(100, 10 * Math.abs(s.land - s.sea)), 9);
  });

  it('blows from the sea in the afternoon and from the land at night, calm between', () => {
    const breeze = HOURS.map((h) => breezeState(h, 62).breeze);
    expect(breeze.slice(10, 20).every((b) => b === 'sea')).toBe(true);
    expect([...breeze.slice(0, 10), ...breeze.slice(20)].every((b) => b === 'land')).toBe(true);
    // The turn of the breeze comes with the weakest wind.
    expect(roundHalfUp(breezeState(9, 62).windTendency)).toBe(1);
    expect(roundHalfUp(breezeState(19, 62).windTendency)).toBe(4);
  });

  it('runs the surface wind from the high to the low and the return flow aloft', () => {
    for (const breeze of ['sea', 'land'] as const) {
      const c = circulation(breeze);
      // Surface wind from the high towards the low.
      expect(Math.sign(c.surface.x2 - c.surface.x1)).toBe(Math.sign(c.lowX - c.highX));
      // The high stands over the cool side: the sea in a sea breeze, the land in a land breeze.
      expect(c.highX < SEA_LAND_BOUNDARY_X).toBe(breeze === 'sea');
      // The loop starts over the low (rising), goes back aloft and ends over the high (sinking).
      const nums = c.loop.match(/-?\d+(\.\d+)?/g)!.map(Number);
      const [startX, startY] = nums;
      const [endX, endY] = nums.slice(-2);
      expect(Math.abs(startX - c.lowX)).toBeLessThan(Math.abs(startX - c.highX));
      expect(Math.abs(endX - c.highX)).toBeLessThan(Math.abs(endX - c.lowX));
      expect(Math.min(...nums.filter((_, i) => i % 2 === 1))).toBeLessThan(Math.min(startY, endY) - 100);
    }
  });
});

describe('derived counts', () => {
  it('matches the default 14:00 at 62 % humidity', () => {
    const s = breezeState(14, 62);
    expect(s.day).toBe(true);
    expect(s.land).toBeCloseTo(30.2, 9);
    expect(s.sea).toBeCloseTo(23.5, 1);
    expect(roundHalfUp(s.windTendency)).toBe(67);
    expect(s.cloudiness).toBeCloseTo(52, 0);
    expect([s.windParticles, s.vapourParticles, s.clouds, s.raining]).toEqual([8, 5, 2, false]);
    expect(sceneTitle(s)).toBe('地方时 14:00 · 海风环流');
  });

  it.each([
    // hour, humidity, rounded tendency, wind particles, clouds, rain
    [18, 62, 21, 6, 2, false],
    [19, 62, 4, 6, 2, false],
    [0, 62, 24, 6, 2, false],
    [6, 62, 34, 6, 2, false],
    [14, 100, 67, 8, 3, true],
    [18, 100, 21, 6, 3, false],
    [6, 0, 34, 6, 0, false],
  ])('%i:00 at %i %%: tendency %i, %i wind particles, %i clouds, rain %s', (h, humidity, tendency, wind, clouds, rain) => {
    const s = breezeState(h, humidity);
    expect(roundHalfUp(s.windTendency)).toBe(tendency);
    expect(s.windParticles).toBe(wind);
    expect(s.clouds).toBe(clouds);
    expect(s.raining).toBe(rain);
  });

  it('names the wind by the time of day and the breeze that blows', () => {
    expect([14, 3, 19, 8].map((h) => breezeLabel(breezeState(h, 62)))).toEqual(['白天：海风', '夜晚：陆风', '夜晚：海风', '白天：陆风']);
  });

  it('keeps the daylight window 7:00 to 18:00 and wraps the hour from 23 to 0', () => {
    expect([6, 7, 18, 19].map(isDay)).toEqual([false, true, true, false]);
    expect(nextHour(23)).toBe(0);
    expect(nextHour(14)).toBe(15);
    expect(sceneTitle(breezeState(3, 62))).toBe('地方时 3:00 · 陆风环流');
  });

  it('wanders the automatic humidity between 45 and 73 %', () => {
    const values = Array.from({ length: 200 }, (_, i) => autoHumidity(i * 137));
    expect(Math.min(...values)).toBe(45);
    expect(Math.max(...values)).toBe(73);
  });
});

describe('particles and clouds', () => {
  it('moves the wind particles with the surface wind', () => {
    for (const breeze of ['sea', 'land'] as const) {
      const sign = breeze === 'sea' ? 1 : -1;
      const before = windParticles(3, 10, breeze);
      const after = windParticles(3, 11, breeze);
      for (let k = 0; k < 3; k += 1) expect(Math.sign(after[k].x - before[k].x)).toBe(sign);
    }
  });

  it('puts the clouds over the land in a sea breeze and over the sea in a land breeze', () => {
    for (let tick = 0; tick < 200; tick += 17) {
      for (const origin of cloudOrigins(5, tick, 'sea')) expect(cloudSpan(origin)[0]).toBeGreaterThan(SEA_LAND_BOUNDARY_X);
      for (const origin of cloudOrigins(5, tick, 'land')) {
        expect(cloudSpan(origin)[1]).toBeLessThan(SEA_LAND_BOUNDARY_X);
        expect(cloudSpan(origin)[0]).toBeGreaterThan(0);
      }
    }
  });

  it('lets the vapour rise and drift towards the rising air', () => {
    const sea = vapourParticles(1, 10, 'sea')[0];
    const seaNext = vapourParticles(1, 11, 'sea')[0];
    const land = vapourParticles(1, 10, 'land')[0];
    const landNext = vapourParticles(1, 11, 'land')[0];
    expect(seaNext.x).toBeGreaterThan(sea.x);
    expect(landNext.x).toBeLessThan(land.x);
    expect(seaNext.y).toBeLessThan(sea.y);
  });
});

describe('sky and labels', () => {
  const cloudTop = (o: { y: number }) => o.y - 6;

  it('makes the night sky dark and the day sky bright', () => {
    for (const stop of SKY.night) expect(contrastRatio(stop, '#ffffff')).toBeGreaterThanOrEqual(7);
    for (const stop of SKY.day) expect(contrastRatio(stop, '#0f172a')).toBeGreaterThanOrEqual(7);
    for (const y of [0, 100, 250, 330]) expect(contrastRatio(skyColourAt(false, y), skyColourAt(true, y))).toBeGreaterThan(3);
  });

  it.each(['sea', 'land'] as const)('%s breeze: writes the pressure aloft above the upper branch and above every cloud, the reverse of the surface', (breeze) => {
    const labels = pressureLabels(breeze);
    const aloft = labels.filter((l) => l.level === 'aloft');
    const surface = labels.filter((l) => l.level === 'surface');
    for (const a of aloft) {
      const below = surface.find((s) => s.x === a.x)!;
      expect(a.text).not.toBe(below.text);
      for (let tick = 0; tick < 120; tick += 1) {
        for (const o of cloudOrigins(6, tick, breeze)) {
          const [left, right] = cloudSpan(o);
          const half = PRESSURE_LABEL_SIZE;
          const overlapsX = a.x + half > left && a.x - half < right;
          if (overlapsX) expect(a.y, `tick ${tick}`).toBeLessThan(cloudTop(o));
        }
      }
    }
    // The surface high is where the air sinks and the wind starts.
    const c = circulation(breeze);
    expect(Math.abs(c.surface.x1 - c.highX)).toBeLessThan(Math.abs(c.surface.x1 - c.lowX));
  });

  it.each([true, false])('keeps every label on the sky at 4.5 : 1 or more (day %s)', (day) => {
    for (const breeze of ['sea', 'land'] as const) {
      for (const l of pressureLabels(breeze)) {
        const ink = skyInk(l.text === '高压' ? '#1d4ed8' : '#dc2626', day, l.y);
        for (const y of [l.y - PRESSURE_LABEL_SIZE, l.y]) expect(contrastRatio(ink, skyColourAt(day, y))).toBeGreaterThanOrEqual(4.5);
      }
    }
    const title = skyInk('#0f172a', day, 44);
    expect(contrastRatio(title, skyColourAt(day, 20))).toBeGreaterThanOrEqual(4.5);
  });
});
