import { describe, expect, it } from 'vitest';
import { beltOf, beltRuns, heatClass, interpolate, latitudeText, temperaturesAt, type BeltId, type Climate } from './belts';
import { labelRows, sceneText, spreadLabels } from './layout';

const c = (annualC: number, warmestC: number, precipitationMm: number): Climate => ({ annualC, warmestC, precipitationMm });

/** Desert 0, grass or shrub 1, forest 2 (the cold belts do not depend on moisture). */
const WETNESS: Record<BeltId, number> = {
  'tropical-desert': 0,
  'temperate-desert': 0,
  savanna: 1,
  sclerophyll: 1,
  'temperate-steppe': 1,
  rainforest: 2,
  'subtropical-evergreen': 2,
  'temperate-deciduous': 2,
  taiga: 2,
  tundra: 2,
  ice: 2,
};

describe('beltOf', () => {
  it.each<[string, Climate, BeltId]>([
    ['马瑙斯', c(27, 28, 2300), 'rainforest'],
    ['卡诺', c(26, 31, 900), 'savanna'],
    ['开罗（副热带荒漠）', c(22.5, 28, 25), 'tropical-desert'],
    ['广州', c(22.4, 29, 1800), 'subtropical-evergreen'],
    ['上海', c(16.5, 28, 1200), 'subtropical-evergreen'],
    ['雅典', c(18.5, 28, 400), 'sclerophyll'],
    ['北京', c(12.5, 26, 570), 'temperate-deciduous'],
    ['包头', c(7.2, 23, 310), 'temperate-steppe'],
    ['和田', c(12.5, 26, 35), 'temperate-desert'],
    ['雅库茨克', c(-8.8, 19.5, 240), 'taiga'],
    ['巴罗', c(-11, 4.7, 120), 'tundra'],
    ['格陵兰冰盖', c(-29, -10, 200), 'ice'],
  ])('%s → %s', (_, climate, belt) => {
    expect(beltOf(climate)).toBe(belt);
  });

  it('a wetter place of the same heat never gets a drier belt', () => {
    for (const annualC of [-5, 0, 5, 10, 16, 20, 25]) {
      let last = -1;
      for (let p = 0; p <= 3000; p += 50) {
        const rank = WETNESS[beltOf(c(annualC, annualC + 15, p))];
        expect(rank).toBeGreaterThanOrEqual(last);
        last = rank;
      }
    }
  });

  it('no tree belt where the warmest month stays under 10 °C', () => {
    for (const p of [100, 800, 2500]) {
      expect(['tundra', 'ice']).toContain(beltOf(c(-2, 9.9, p)));
      expect(heatClass(c(-30, -0.1, p))).toBe('ice');
    }
  });
});

describe('sea-level temperatures by latitude', () => {
  it('cool from the equator to the pole and with height, and are the same in both hemispheres', () => {
    let last = temperaturesAt(0);
    for (let lat = 5; lat <= 90; lat += 5) {
      const t = temperaturesAt(lat);
      if (lat > 10) expect(t.annualC).toBeLessThan(last.annualC);
      expect(t.warmestC).toBeGreaterThanOrEqual(t.annualC);
      expect(temperaturesAt(-lat)).toEqual(t);
      last = t;
    }
    expect(temperaturesAt(40, 1000).annualC).toBeCloseTo(temperaturesAt(40).annualC - 6);
  });

  it('interpolates inside the table and clamps outside it', () => {
    const table = [
      [0, 10],
      [10, 20],
    ] as const;
    expect(interpolate(table, 5)).toBe(15);
    expect(interpolate(table, -5)).toBe(10);
    expect(interpolate(table, 50)).toBe(20);
  });
});

describe('beltRuns', () => {
  it('covers the whole range with adjacent runs of different belts', () => {
    const runs = beltRuns(0, 90, 180, (lat) => beltOf({ ...temperaturesAt(lat), precipitationMm: 800 }));
    expect(runs[0].from).toBe(0);
    expect(runs[runs.length - 1].to).toBe(90);
    runs.slice(1).forEach((run, i) => {
      expect(run.from).toBeCloseTo(runs[i].to);
      expect(run.belt).not.toBe(runs[i].belt);
    });
  });
});

describe('labels', () => {
  it.each([
    [0, '0°'],
    [23.5, '23.5°N'],
    [-12, '12°S'],
  ])('latitude %s → %s', (lat, text) => expect(latitudeText(lat)).toBe(text));

  it('keeps main labels at 14 px or more on a lesson page, larger on a wide stage, 12 px on a phone', () => {
    expect(sceneText(960).main).toBeGreaterThanOrEqual(14);
    expect(sceneText(1200).main).toBeGreaterThan(sceneText(900).main);
    expect(sceneText(340)).toMatchObject({ main: 12, compact: true });
    expect(sceneText(340).small).toBeGreaterThanOrEqual(10);
  });
});

describe('label layout', () => {
  it('rows labels along a line without overlaps in a row', () => {
    const slots = [0, 30, 60, 90, 120].map((center) => ({ center, width: 50 }));
    const rows = labelRows(slots, 4);
    for (let i = 0; i < slots.length; i++)
      for (let j = i + 1; j < slots.length; j++)
        if (rows[i] === rows[j]) expect(Math.abs(slots[i].center - slots[j].center)).toBeGreaterThanOrEqual(54);
  });

  it('stacks a column of labels apart, in their order, inside the column', () => {
    const ys = spreadLabels([100, 102, 104, 300, 299], 20, 0, 310);
    const sorted = [...ys].sort((a, b) => a - b);
    sorted.slice(1).forEach((y, i) => expect(y - sorted[i]).toBeGreaterThanOrEqual(20 - 1e-9));
    expect(Math.max(...ys)).toBeLessThanOrEqual(300);
    expect(ys[0]).toBeLessThan(ys[1]);
  });
});
