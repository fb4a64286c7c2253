import { readingText } from '../../shared/lab/model';
import {
  COAST_X,
  MOUNTAIN_FOOT,
  SEA_TOP,
  cloudReadings,
  cloudState,
  coneGeometry,
  coneReadings,
  coneState,
  deltaGeometry,
  deltaReadings,
  deltaState,
  densityReadings,
  densityState,
  dropletCount,
  dropletRadius,
  freezeReadings,
  freezeState,
  insidePolygon,
  mountainSurfaceY,
  orographicGeometry,
  orographicReadings,
  orographicState,
  summit,
} from './model';

const texts = (r: readonly { label: string; value: string }[]) => r.map(readingText);

describe('natural process lab indices', () => {
  it('reads every lab at its defaults', () => {
    expect(texts(cloudReadings(cloudState({ v: 68, c: 54, n: 46 })))).toEqual(['云雾浓度：42', '饱和状态：不足', '降水：不明显']);
    expect(texts(orographicReadings(orographicState({ v: 70, u: 56, h: 62 })))).toEqual(['迎风坡降水：51', '背风坡雨影：32']);
    expect(texts(densityReadings(densityState({ s: 70, t: 34, m: 28 })))).toEqual(['底层冷咸密度流：60']);
    expect(texts(deltaReadings(deltaState({ q: 56, m: 72, w: 32 })))).toEqual(['三角洲增长指数：50']);
    expect(texts(freezeReadings(freezeState({ w: 68, n: 58, h: 36 })))).toEqual(['裂隙扩展指数：47', '岩块：完整']);
    expect(texts(coneReadings(coneState({ p: 70, r: 34, k: 54 })))).toEqual(['水位降深：42', '沉降风险：较低']);
  });

  it.each([
    // v, c, n, density, saturated, rain
    [90, 90, 90, 78.8, true, true],
    [10, 10, 10, 4, false, false],
    // Nuclei alone thicken the cloud past saturation but bring no rain.
    [68, 54, 90, 53.72, true, false],
    [80, 90, 10, 53.8, true, true],
  ])('cloud: vapour %i, cooling %i, nuclei %i → density %f', (v, c, n, density, saturated, rain) => {
    const s = cloudState({ v, c, n });
    expect(s.density).toBeCloseTo(density, 6);
    expect(s.saturated).toBe(saturated);
    expect(s.rain).toBe(rain);
  });

  it('gives more, smaller droplets as nuclei grow, and never more rain', () => {
    for (const [v, c] of [[68, 54], [90, 90], [30, 40]]) {
      let last = cloudState({ v, c, n: 10 });
      for (let n = 20; n <= 90; n += 10) {
        const s = cloudState({ v, c, n });
        expect(dropletCount(n)).toBeGreaterThan(dropletCount(n - 10));
        expect(dropletRadius(s.water, n, 0)).toBeLessThan(dropletRadius(last.water, n - 10, 0));
        expect(s.rain).toBe(last.rain);
        last = s;
      }
    }
  });

  it('keeps freeze-thaw under its upper clamp and breaks the block past 58', () => {
    const s = freezeState({ w: 90, n: 90, h: 10 });
    expect(s.growth).toBeCloseTo(81.4, 6);
    expect(s.broken).toBe(true);
    expect(freezeState({ w: 90, n: 90, h: 10 }).growth).toBeLessThan(96);
  });

  it('deepens the cone with pumping and short recharge, and makes it shallower but wider in a permeable aquifer', () => {
    const worst = coneState({ p: 90, r: 10, k: 10 });
    expect(worst.drawdown).toBeCloseTo(75.12, 6);
    expect(texts(coneReadings(worst))).toEqual(['水位降深：75', '沉降风险：较高']);
    expect(coneGeometry(worst.drawdown, 10).lowest).toEqual({ x: 460, y: 236 + 0.86 * 75.12 });
    const tight = coneState({ p: 70, r: 34, k: 20 });
    const open = coneState({ p: 70, r: 34, k: 90 });
    expect(open.drawdown).toBeLessThan(tight.drawdown);
    expect(coneGeometry(open.drawdown, 90).halfWidth).toBeGreaterThan(coneGeometry(tight.drawdown, 20).halfWidth);
    expect(coneState({ p: 10, r: 90, k: 90 }).drawdown).toBe(8);
  });
});

describe('natural process lab pictures', () => {
  it.each([10, 62, 90])('keeps the air above the mountain and ends each rain line on the windward slope (height %i)', (h) => {
    const rain = orographicState({ v: 90, u: 90, h }).rain;
    const g = orographicGeometry(h, rain);
    for (const p of [...g.risingPoints, ...g.sinkingPoints]) expect(p.y).toBeLessThan(mountainSurfaceY(p.x, h));
    // Rising on the windward (left) side, sinking on the lee (right).
    const r = g.risingPoints.map((p) => p.y);
    for (let i = 2; i < r.length; i += 1) expect(r[i]).toBeLessThan(r[i - 1]);
    const s = g.sinkingPoints.map((p) => p.y);
    for (let i = 1; i < s.length; i += 1) expect(s[i]).toBeGreaterThan(s[i - 1]);
    for (const l of g.rainLines) {
      expect(l.x2).toBeGreaterThan(MOUNTAIN_FOOT.left);
      expect(l.x2).toBeLessThan(summit(h).x);
      expect(l.y2).toBeCloseTo(mountainSurfaceY(l.x2, h), 6);
      expect(l.y1).toBeLessThan(l.y2);
    }
  });

  it.each([14, 50, 96])('grows the delta from the river mouth on the coast out into the sea (growth %i)', (growth) => {
    const g = deltaGeometry(growth);
    // Every point of the lobe lies on the sea side of the coast, under the sea's top edge.
    for (const p of g.outline) {
      expect(p.x).toBeGreaterThanOrEqual(COAST_X - 1e-9);
      expect(p.y).toBeGreaterThan(SEA_TOP);
    }
    expect(g.front.x).toBeCloseTo(430 + 3.2 * growth, 6);
    for (const end of g.channelEnds) expect(insidePolygon(end, g.outline)).toBe(true);
  });

  it('advances the delta front as growth rises', () => {
    expect(deltaGeometry(60).front.x - deltaGeometry(50).front.x).toBeCloseTo(32, 6);
  });
});
