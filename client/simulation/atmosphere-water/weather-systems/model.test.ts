import { describe, expect, it } from 'vitest';
import {
  ANTICYCLONE_SENSE,
  CENTRE,
  CYCLONE_SENSE,
  SPECKS,
  SYSTEMS,
  SYMBOL_T,
  WEATHER_KEY_POINTS,
  VERTICAL_MOTION,
  coldFront,
  frontSteepness,
  fullTurn,
  inflowArrows,
  outflowArrows,
  ringTurnSeconds,
  senseAround,
  systemByKey,
  systemCards,
  warmFront,
  type Segment,
} from './model';

const radius = (x: number, y: number) => Math.hypot(x - CENTRE.x, y - CENTRE.y);

describe('system table', () => {
  it('opens on the cyclone cards', () => {
    expect(systemCards(systemByKey('cyclone')).map((c) => c.text)).toEqual([
      '中心气压低',
      '气流辐合上升',
      '多阴雨天气',
      '北半球逆时针，南半球顺时针',
    ]);
    expect(SYSTEMS.map((s) => s.name)).toEqual(['气旋（低压）', '反气旋（高压）', '冷锋', '暖锋']);
  });

  it('scatters the specks over the 600 × 350 scene, no two on one spot', () => {
    expect(SPECKS.every((s) => s.x >= 0 && s.x <= 600 && s.y >= 0 && s.y <= 350)).toBe(true);
    expect(new Set(SPECKS.map((s) => `${s.x},${s.y}`)).size).toBe(SPECKS.length);
  });
});

describe('pressure systems in the northern hemisphere (SVG y grows downward)', () => {
  it('reads the turning sense of a segment as seen on screen', () => {
    // From the right of the centre, moving up the screen is counter-clockwise.
    const up: Segment = { x1: 400, y1: 175, x2: 400, y2: 150 };
    expect(senseAround(up)).toBe('counter-clockwise');
    expect(senseAround({ x1: 400, y1: 175, x2: 400, y2: 200 })).toBe('clockwise');
  });

  it('spirals the cyclone’s air inwards, counter-clockwise', () => {
    expect(CYCLONE_SENSE).toBe('counter-clockwise');
    for (const a of inflowArrows()) {
      expect(radius(a.x2, a.y2)).toBeLessThan(radius(a.x1, a.y1));
      expect(senseAround(a)).toBe('counter-clockwise');
    }
    expect(fullTurn(CYCLONE_SENSE)).toBe(-360);
  });

  it('spirals the anticyclone’s air outwards, clockwise', () => {
    expect(ANTICYCLONE_SENSE).toBe('clockwise');
    for (const a of outflowArrows()) {
      expect(radius(a.x2, a.y2)).toBeGreaterThan(radius(a.x1, a.y1));
      expect(senseAround(a)).toBe('clockwise');
    }
    expect(fullTurn(ANTICYCLONE_SENSE)).toBe(360);
  });

  it('turns a dashed ring at the speed its dashes would run', () => {
    // 72 units every 5 s round a ring of radius 112: one turn in 2π·112/72·5 s.
    expect(ringTurnSeconds(112, 72, 5)).toBeCloseTo(48.87, 2);
    expect(ringTurnSeconds(66, 64, 4)).toBeCloseTo(25.92, 2);
  });

  it('lifts air out of the low and sinks it into the high, marked at the centre without a direction in the plan', () => {
    // Seen from above, rising air comes toward the viewer (⊙) and sinking air goes away (⊗).
    expect(VERTICAL_MOTION.cyclone).toMatchObject({ motion: 'rise', symbol: 'dot' });
    expect(VERTICAL_MOTION.anticyclone).toMatchObject({ motion: 'sink', symbol: 'cross' });
    for (const mark of Object.values(VERTICAL_MOTION)) {
      // Symbol and label (14 units a character) stay inside the inner ring, clear of the turning arrows.
      expect(radius(mark.at.x, mark.at.y)).toBeLessThan(66);
      expect(radius(mark.at.x + 17 + 14 * mark.label.length, mark.at.y)).toBeLessThan(66);
      expect(mark).not.toHaveProperty('x2');
    }
  });
});

describe('fronts', () => {
  const cold = coldFront();
  const warm = warmFront();

  it.each([
    ['cold', cold],
    ['warm', warm],
  ] as const)('the %s front leans back over the cold air on the left, from its foot on the ground upwards', (_name, f) => {
    expect(f.surface[0]).toEqual({ x: 300, y: 280 });
    for (let i = 1; i < f.surface.length; i += 1) {
      expect(f.surface[i].y).toBeLessThan(f.surface[i - 1].y);
      expect(f.surface[i].x).toBeLessThan(f.surface[i - 1].x);
    }
  });

  it('makes the cold front steeper than the warm front', () => {
    expect(frontSteepness(cold)).toBeGreaterThan(2 * frontSteepness(warm));
  });

  it('bounds each cold air mass by its front, which the warm air mass shares', () => {
    expect(cold.coldAir).toContain('L 300 280 L 250 150');
    expect(warm.coldAir).toContain('L 300 280 Q 190 252 90 150');
    expect(warm.warmAir).toContain('L 90 150 Q 190 252 300 280');
    // No cold air stands to the right of the front's foot.
    for (const f of [cold, warm]) {
      const xs = f.coldAir.match(/-?\d+(\.\d+)?/g)!.map(Number).filter((_, i) => i % 2 === 0);
      expect(Math.max(...xs)).toBe(300);
    }
  });

  it('moves the cold front towards the warm air and the warm front towards the cold air, symbols facing the way', () => {
    expect(cold.heading).toBe(1);
    expect(warm.heading).toBe(-1);
    for (const f of [cold, warm]) {
      expect(Math.sign(f.movement.x2 - f.movement.x1)).toBe(f.heading);
      for (const s of f.symbols) {
        expect(Math.sign(Math.cos((s.angle * Math.PI) / 180))).toBe(f.heading);
        expect(s.y).toBeLessThan(280);
        expect(s.y).toBeGreaterThan(150);
      }
    }
  });

  it('draws triangles on the cold front and half-discs on the warm front, each normal to the front where it sits', () => {
    expect(cold.symbolShape).toBe('triangle');
    expect(warm.symbolShape).toBe('semicircle');
    for (const f of [cold, warm]) {
      f.symbols.forEach((s, i) => {
        const t = SYMBOL_T[i];
        const at = f.at(t);
        expect(s.x).toBeCloseTo(at.x, 1);
        expect(s.y).toBeCloseTo(at.y, 1);
        const a = f.at(t - 0.001);
        const b = f.at(t + 0.001);
        const len = Math.hypot(b.x - a.x, b.y - a.y);
        const facing = (s.angle * Math.PI) / 180;
        const dot = (Math.cos(facing) * (b.x - a.x) + Math.sin(facing) * (b.y - a.y)) / len;
        expect(Math.abs(dot)).toBeLessThan(0.01);
      });
    }
  });

  it('states how the pressure changes as each front passes, as the key points do', () => {
    const pressure = (key: 'cold-front' | 'warm-front') => systemCards(systemByKey(key)).find((c) => c.label === '气压特征')!.text;
    expect(pressure('cold-front')).toMatch(/气压升高/);
    expect(pressure('warm-front')).toMatch(/气压下降/);
    expect(WEATHER_KEY_POINTS.some((k) => k.startsWith('冷锋') && k.includes('气压升高'))).toBe(true);
    expect(WEATHER_KEY_POINTS.some((k) => k.startsWith('暖锋') && k.includes('气压下降'))).toBe(true);
  });

  it('puts the rain behind the cold front and ahead of the warm front', () => {
    for (const r of cold.rain) expect((r.x - 300) * cold.heading).toBeLessThan(0);
    for (const r of warm.rain) expect((r.x - 300) * warm.heading).toBeGreaterThan(0);
  });
});
