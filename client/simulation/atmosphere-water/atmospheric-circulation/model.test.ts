import { describe, expect, it } from 'vitest';
import {
  CELLS,
  MONTHS,
  PRESSURE_BELTS,
  WIND_BELTS,
  beltLatitude,
  beltShiftDegrees,
  beltY,
  caption,
  cellLoops,
  latitudeText,
  latitudeY,
  monsoonStrength,
  nextMonthIndex,
  rainBand,
  rainBandRange,
  subsolarLatitude,
  sunMarker,
  windArrows,
} from './model';

const JAN = 0;
const APR = 1;
const JUL = 2;
const OCT = 3;
const ALL = [JAN, APR, JUL, OCT];

/** Latitude of a chart y, the inverse of latitudeY. */
const latOf = (y: number) => (260 - y) / 2.2;

describe('readouts', () => {
  it.each([
    // month, contrast, monsoon strength, rain band, caption's shift word
    [JUL, 70, 67, 98, '北移'],
    [APR, 70, 32, 71, '接近赤道对称'],
    [JAN, 70, 67, 98, '南移'],
    [OCT, 70, 32, 71, '接近赤道对称'],
    [JAN, 0, 0, 85, '南移'],
    [JUL, 0, 0, 85, '北移'],
    [APR, 0, 0, 58, '接近赤道对称'],
    [JUL, 100, 95, 103, '北移'],
    [OCT, 100, 45, 76, '接近赤道对称'],
  ])('month %i, contrast %i: strength %i, rain band %i, %s', (month, contrast, strength, band, word) => {
    expect(monsoonStrength(month, contrast)).toBe(strength);
    expect(rainBandRange(month, contrast)).toBe(band);
    expect(caption(month)).toBe(`${MONTHS[month]}：气压带风带整体${word}，降水带随之移动。`);
  });

  it('rounds halves up (contrast 35 in April: 15.75 → 16; contrast 10 in July: 9.5 → 10)', () => {
    expect(monsoonStrength(APR, 35)).toBe(16);
    expect(monsoonStrength(JUL, 10)).toBe(10);
  });

  it('cycles the months 7月, 10月, 1月, 4月, 7月', () => {
    const seen = [JUL];
    for (let i = 0; i < 4; i += 1) seen.push(nextMonthIndex(seen[seen.length - 1]));
    expect(seen.map((m) => MONTHS[m])).toEqual(['7月', '10月', '1月', '4月', '7月']);
  });
});

describe('sun and belts in latitude', () => {
  it('keeps the parallels fixed: the equator at y 260, 90°N at 62, 90°S at 458', () => {
    expect(latitudeY(0)).toBe(260);
    expect(latitudeY(90)).toBeCloseTo(62, 9);
    expect(latitudeY(-90)).toBeCloseTo(458, 9);
    expect(latitudeText(0)).toBe('赤道');
    expect(latitudeText(30)).toBe('30°N');
    expect(latitudeText(-60)).toBe('60°S');
  });

  it('puts the Sun overhead within the tropics: north in April and July, south in October and January', () => {
    expect(subsolarLatitude(JUL)).toBeGreaterThan(18);
    expect(subsolarLatitude(JUL)).toBeLessThanOrEqual(23.44);
    expect(subsolarLatitude(JAN)).toBeLessThan(-18);
    expect(subsolarLatitude(JAN)).toBeGreaterThanOrEqual(-23.44);
    expect(subsolarLatitude(APR)).toBeGreaterThan(0);
    expect(subsolarLatitude(OCT)).toBeLessThan(0);
    for (const m of ALL) expect(latOf(sunMarker(m).y)).toBeCloseTo(subsolarLatitude(m), 1);
    expect(sunMarker(JUL).text).toBe('21.5°N');
    expect(new Set(ALL.map((m) => sunMarker(m).x)).size).toBe(1);
  });

  it('moves the equatorial low north in July and south in January, behind the Sun', () => {
    expect(beltShiftDegrees(JUL)).toBeCloseTo(34 / 2.2, 9);
    expect(beltShiftDegrees(JAN)).toBeCloseTo(-34 / 2.2, 9);
    expect(beltShiftDegrees(APR)).toBe(0);
    for (const m of [JAN, JUL]) {
      const low = beltLatitude(0, beltShiftDegrees(m));
      expect(Math.sign(low)).toBe(Math.sign(subsolarLatitude(m)));
      expect(Math.abs(low)).toBeLessThan(Math.abs(subsolarLatitude(m)));
    }
  });

  it('keeps the belts in order and the polar highs on the poles', () => {
    for (const m of ALL) {
      const shift = beltShiftDegrees(m);
      const ys = PRESSURE_BELTS.map((b) => beltY(b.lat, shift));
      for (let i = 1; i < ys.length; i += 1) expect(ys[i]).toBeGreaterThan(ys[i - 1] + 26);
      expect(beltLatitude(90, shift)).toBe(90);
      expect(beltLatitude(-90, shift)).toBe(-90);
    }
  });

  it('centres the rain band on the equatorial low, clear of both subtropical highs', () => {
    for (const m of ALL) {
      for (const contrast of [0, 70, 100]) {
        const band = rainBand(m, contrast);
        const shift = beltShiftDegrees(m);
        expect(band.y + band.height / 2).toBeCloseTo(beltY(0, shift), 1);
        // Clear of the subtropical highs' pills, 13 px either side of their latitude.
        expect(band.y).toBeGreaterThan(beltY(30, shift) + 13);
        expect(band.y + band.height).toBeLessThan(beltY(-30, shift) - 13);
        expect(band.height).toBeCloseTo(0.6 * rainBandRange(m, contrast), 9);
      }
    }
  });
});

describe('surface winds', () => {
  const belt = (key: string) => WIND_BELTS.find((b) => b.key === key)!;

  it.each(ALL)('blow from highs to lows and turn the right way in each hemisphere (month %i)', (m) => {
    const shift = beltShiftDegrees(m);
    const arrows = windArrows(shift);
    expect(arrows).toHaveLength(18);
    for (const a of arrows) {
      const b = belt(a.belt);
      // Geographic components: east is +x, north is up the screen.
      const east = a.x2 - a.x1;
      const north = a.y1 - a.y2;
      const poleward = Math.sign(north) === a.hemisphere;
      expect(poleward).toBe(b.poleward);
      // Right of the motion in the north (east·north > 0), left of it in the south.
      expect(Math.sign(east * north)).toBe(a.hemisphere);
      // Both ends lie inside the belt.
      const lo = beltY(a.hemisphere * b.to, shift);
      const hi = beltY(a.hemisphere * b.from, shift);
      for (const y of [a.y1, a.y2]) {
        expect(y).toBeGreaterThan(Math.min(lo, hi));
        expect(y).toBeLessThan(Math.max(lo, hi));
      }
    }
  });

  it('draws the north-east and south-east trades, the south-west and north-west westerlies', () => {
    const arrows = windArrows(0);
    const first = (key: string, h: number) => arrows.find((a) => a.belt === key && a.hemisphere === h)!;
    // North-east trade: blows towards the south-west, i.e. left and down on screen.
    expect(first('trades', 1).x2).toBeLessThan(first('trades', 1).x1);
    expect(first('trades', 1).y2).toBeGreaterThan(first('trades', 1).y1);
    // South-east trade: towards the north-west, left and up.
    expect(first('trades', -1).x2).toBeLessThan(first('trades', -1).x1);
    expect(first('trades', -1).y2).toBeLessThan(first('trades', -1).y1);
    // Westerlies blow towards the east in both hemispheres; polar easterlies towards the west.
    for (const h of [1, -1]) {
      expect(first('westerlies', h).x2).toBeGreaterThan(first('westerlies', h).x1);
      expect(first('polar', h).x2).toBeLessThan(first('polar', h).x1);
    }
  });
});

describe('circulation cells', () => {
  it.each(ALL)('rise over the lows, sink over the highs, and share the surface winds’ sense (month %i)', (m) => {
    const shift = beltShiftDegrees(m);
    const loops = cellLoops(shift);
    expect(loops).toHaveLength(6);
    for (const loop of loops) {
      const cell = CELLS.find((c) => c.key === loop.key)!;
      const rising = PRESSURE_BELTS.find((b) => b.lat === loop.hemisphere * cell.rises)!;
      const sinking = PRESSURE_BELTS.find((b) => b.lat === loop.hemisphere * cell.sinks)!;
      expect(rising.high).toBe(false);
      expect(sinking.high).toBe(true);

      // The surface branch runs from the sinking side to the rising side.
      const { y1, y2 } = loop.surface;
      expect(Math.abs(y1 - beltY(sinking.lat, shift))).toBeLessThan(Math.abs(y2 - beltY(sinking.lat, shift)));

      // Same meridional sense as the wind belt it feeds.
      const wind = windArrows(shift).find(
        (w) => w.hemisphere === loop.hemisphere && w.belt === { hadley: 'trades', ferrel: 'westerlies', polar: 'polar' }[loop.key],
      )!;
      expect(Math.sign(y2 - y1)).toBe(Math.sign(wind.y2 - wind.y1));

      // The head on the ground branch points along it, the one aloft the other way.
      const [ground, aloft] = loop.heads;
      expect(ground.angle).toBe(y2 > y1 ? 90 : -90);
      expect(aloft.angle).toBe(-ground.angle);
    }
  });

  it('keeps neighbouring loops apart', () => {
    const loops = cellLoops(beltShiftDegrees(JUL));
    const span = (l: (typeof loops)[number]) => [Math.min(l.surface.y1, l.surface.y2), Math.max(l.surface.y1, l.surface.y2)];
    const spans = loops.map(span).sort((a, b) => a[0] - b[0]);
    for (let i = 1; i < spans.length; i += 1) expect(spans[i][0]).toBeGreaterThan(spans[i - 1][1]);
  });
});
