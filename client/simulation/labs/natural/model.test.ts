import { readingText } from '../../shared/lab/model';
import {
  COAST_X,
  MOUNTAIN_FOOT,
  SEA_TOP,
  CHAMBER,
  CRACK_SCALE,
  REST_TABLE_Y,
  ROCK_BASE_Y,
  TANK,
  WELL_X,
  cloudBody,
  cloudReadings,
  cloudState,
  densityOutline,
  dropletAt,
  freezeGeometry,
  rainStreaks,
  seawaterDensity,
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
    expect(texts(cloudReadings(cloudState({ v: 70, c: 8, n: 46 })))).toEqual([
      '冷却后相对湿度：100%',
      '饱和状态：已饱和，凝结成云',
      '凝结水量：1.4 g/kg',
      '云雾浓度指数：38',
      '降水：不明显',
    ]);
    expect(texts(orographicReadings(orographicState({ v: 70, u: 56, h: 62 })))).toEqual(['迎风坡降水：51', '背风坡雨影：32']);
    expect(texts(densityReadings(densityState({ s: 37, t: 5, m: 28 })))).toEqual([
      '注入水密度：1029.6 kg/m³',
      '密度差：+3.5 kg/m³',
      '流向：沿底部下沉扩展',
      '前锋距离：145 cm',
    ]);
    expect(texts(deltaReadings(deltaState({ q: 56, m: 72, w: 32 })))).toEqual(['三角洲增长指数：50']);
    expect(texts(freezeReadings(freezeState({ w: 68, n: 40, h: 36 })))).toEqual(['裂隙宽度：1.9 mm', '裂隙深度：68%', '岩块：完整']);
    expect(texts(coneReadings(coneState({ p: 70, r: 34, k: 54 })))).toEqual(['水位降深指数：42', '沉降风险：较低']);
  });

  it('saturates from vapour and temperature alone: the nuclei count never changes it', () => {
    for (const v of [40, 60, 70, 85, 95])
      for (const c of [0, 4, 8, 12, 20]) {
        const states = [10, 46, 90].map((n) => cloudState({ v, c, n }));
        expect(new Set(states.map((s) => s.saturated)).size).toBe(1);
        expect(new Set(states.map((s) => s.humidity)).size).toBe(1);
        expect(new Set(states.map((s) => s.water)).size).toBe(1);
      }
    // Unsaturated air condenses nothing and shows no cloud; cooling it far enough saturates it.
    expect(cloudState({ v: 50, c: 2, n: 90 })).toMatchObject({ saturated: false, water: 0, density: 0 });
    expect(cloudBody(cloudState({ v: 50, c: 2, n: 90 }).water)).toBeNull();
    expect(cloudState({ v: 50, c: 12, n: 10 }).saturated).toBe(true);
  });

  it('grows the cloud body with cooling, and rains only into the chamber', () => {
    let last = 0;
    for (const c of [6, 10, 14, 18, 20]) {
      const body = cloudBody(cloudState({ v: 70, c, n: 46 }).water);
      expect(body).not.toBeNull();
      expect(body!.rx * body!.ry).toBeGreaterThan(last);
      last = body!.rx * body!.ry;
      expect(body!.cy - body!.ry).toBeGreaterThan(CHAMBER.top);
      expect(body!.cx - body!.rx).toBeGreaterThan(CHAMBER.left);
      expect(body!.cx + body!.rx).toBeLessThan(CHAMBER.right);
      for (const r of rainStreaks(body!)) {
        expect(r.y2).toBeLessThanOrEqual(CHAMBER.floor);
        expect(r.y2).toBeGreaterThan(r.y1);
      }
    }
  });

  it('shares the same water among more, smaller droplets as nuclei grow, so more nuclei never bring rain', () => {
    for (const [v, c] of [[70, 8], [95, 20], [60, 14]]) {
      let last = cloudState({ v, c, n: 10 });
      for (let n = 20; n <= 90; n += 10) {
        const s = cloudState({ v, c, n });
        expect(dropletCount(n)).toBeGreaterThan(dropletCount(n - 10));
        expect(dropletRadius(s.water, n, 0)).toBeLessThanOrEqual(dropletRadius(last.water, n - 10, 0));
        if (last.rain === false) expect(s.rain).toBe(false);
        last = s;
      }
    }
    const body = cloudBody(3)!;
    for (let m = 0; m < dropletCount(90); m += 1) {
      const p = dropletAt(body, m, dropletCount(90));
      expect(((p.x - body.cx) / body.rx) ** 2 + ((p.y - body.cy) / body.ry) ** 2).toBeLessThan(1);
    }
  });

  it('sinks a colder or saltier inflow along the floor, and runs its front farther the denser it is', () => {
    const bottom = densityState({ s: 37, t: 5, m: 28 });
    expect(bottom.flow).toBe('bottom');
    const outline = densityOutline(bottom);
    // The current's underside lies on the floor, from the inlet wall to its front; nothing sits below the floor.
    expect(Math.min(...outline.map((p) => p.z))).toBe(0);
    expect(outline.filter((p) => p.z === 0).map((p) => p.x)).toEqual(expect.arrayContaining([0, bottom.runout]));
    expect(Math.max(...outline.map((p) => p.x))).toBeCloseTo(bottom.runout, 9);
    expect(Math.max(...outline.map((p) => p.z))).toBeLessThan(TANK.depth / 2);
    for (const t of [0, 5, 10, 15]) expect(densityState({ s: 37, t, m: 28 }).runout).toBeGreaterThanOrEqual(densityState({ s: 37, t: t + 3, m: 28 }).runout);
    for (const s of [34, 36, 38]) expect(densityState({ s: s + 2, t: 10, m: 28 }).runout).toBeGreaterThan(densityState({ s, t: 10, m: 28 }).runout);
    expect(densityState({ s: 37, t: 5, m: 80 }).runout).toBeLessThan(bottom.runout);
    expect(densityState({ s: 37, t: 5, m: 80 }).thickness).toBeGreaterThan(bottom.thickness);
  });

  it('floats a warmer, fresher inflow along the surface and blends one of the same density', () => {
    const light = densityState({ s: 31, t: 28, m: 28 });
    expect(light.flow).toBe('surface');
    const outline = densityOutline(light);
    expect(Math.max(...outline.map((p) => p.z))).toBe(TANK.depth);
    expect(Math.min(...outline.map((p) => p.z))).toBeGreaterThan(TANK.depth / 2);
    expect(densityState({ s: 35, t: 20, m: 28 }).flow).toBe('mixed');
    expect(seawaterDensity(35, 20)).toBeLessThan(seawaterDensity(35, 5));
    expect(seawaterDensity(38, 20)).toBeGreaterThan(seawaterDensity(35, 20));
  });

  it('widens and deepens the ice-filled cracks cycle by cycle, and splits the block along them', () => {
    const at = (n: number) => freezeState({ w: 68, n, h: 36 });
    expect(at(90).width / at(10).width).toBeGreaterThan(3);
    for (let n = 10; n < 90; n += 10) expect(at(n + 10).width).toBeGreaterThan(at(n).width);
    expect(freezeState({ w: 68, n: 60, h: 80 }).width).toBeLessThan(at(60).width);
    expect(freezeState({ w: 20, n: 60, h: 36 }).width).toBeLessThan(at(60).width);
    // Ice is drawn in the cracks, as wide as the opening at the face.
    const whole = freezeGeometry(at(40));
    expect(at(40).broken).toBe(false);
    expect(whole.pieces).toHaveLength(1);
    for (const crack of whole.cracks) expect(crack[1].x - crack[0].x).toBeCloseTo(CRACK_SCALE * at(40).width, 9);
    const s = freezeState({ w: 90, n: 90, h: 10 });
    expect(s.broken).toBe(true);
    expect(texts(freezeReadings(s))[2]).toBe('岩块：崩解');
    const split = freezeGeometry(s);
    expect(split.pieces).toHaveLength(3);
    for (const piece of split.pieces) {
      // Every fragment rests on the base, none pokes below it.
      expect(Math.max(...piece.map((p) => p.y))).toBe(ROCK_BASE_Y);
    }
    // The pieces are the block cut along the cracks, and the ice fills exactly the gaps they open:
    // each ice wedge runs from the leaning piece's edge to the middle piece's edge.
    const [left, middle, right] = split.pieces;
    expect(split.cracks[0][0]).toEqual(left[1]);
    expect(split.cracks[0][1]).toEqual(middle[0]);
    expect(split.cracks[1][0]).toEqual(middle[1]);
    expect(split.cracks[1][1]).toEqual(right[0]);
  });

  it('deepens the cone with pumping and short recharge, and makes it shallower but wider in a permeable aquifer', () => {
    const worst = coneState({ p: 90, r: 10, k: 10 });
    expect(texts(coneReadings(worst))).toEqual(['水位降深指数：75', '沉降风险：较高']);
    const tight = coneState({ p: 70, r: 34, k: 20 });
    const open = coneState({ p: 70, r: 34, k: 90 });
    expect(open.drawdown).toBeLessThan(tight.drawdown);
    expect(coneGeometry(open.drawdown, 90).halfWidth).toBeGreaterThan(coneGeometry(tight.drawdown, 20).halfWidth);
  });

  it.each([
    [8, 10],
    [42, 54],
    [96, 90],
  ])('lowers the water table steadily towards the well, never rising on the way (drawdown %i, permeability %i)', (drawdown, k) => {
    const g = coneGeometry(drawdown, k);
    const left = g.points.filter((p) => p.x <= WELL_X);
    const right = g.points.filter((p) => p.x >= WELL_X);
    for (let i = 1; i < left.length; i += 1) expect(left[i].y).toBeGreaterThanOrEqual(left[i - 1].y);
    for (let i = 1; i < right.length; i += 1) expect(right[i].y).toBeLessThanOrEqual(right[i - 1].y);
    expect(Math.max(...g.points.map((p) => p.y))).toBeCloseTo(g.lowest.y, 9);
    expect(g.points[0].y).toBe(REST_TABLE_Y);
    expect(g.points.at(-1)!.y).toBe(REST_TABLE_Y);
    expect(Math.min(...g.points.map((p) => p.y))).toBe(REST_TABLE_Y);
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
