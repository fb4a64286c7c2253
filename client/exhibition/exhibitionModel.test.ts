import { describe, expect, it } from 'vitest';
import { exhibitionRoutes, getExhibitionById } from '../data/exhibitions';
import { hallDiscs, resolveRoute, stopHref, themeFor, withAlpha } from './exhibitionModel';
import { riverPath } from './ThemeIllustration';

describe('theme styles', () => {
  it.each([
    ['river-life', 'river', '河流导览', '#38bdf8'],
    ['urban-storm', 'city', '城市导览', '#22c55e'],
    ['warming-chain', 'warming', '气候导览', '#f97316'],
    ['sand-and-wind', 'sand', '风沙导览', '#f59e0b'],
    ['urbanization-story', 'river', '河流导览', '#38bdf8'],
    ['industry-transfer', 'river', '河流导览', '#38bdf8'],
    ['belt-and-road', 'river', '河流导览', '#38bdf8'],
  ])('%s draws the %s scene labelled %s', (id, scene, label, glow) => {
    expect(themeFor(id)).toMatchObject({ scene, label, glow });
  });
});

describe('resolveRoute', () => {
  it.each([
    ['sand-and-wind', 'sand-and-wind'],
    ['no-such-route', 'river-life'],
    [undefined, 'river-life'],
  ])('%s shows %s', (id, shown) => {
    expect(resolveRoute(id, exhibitionRoutes, getExhibitionById)?.id).toBe(shown);
  });

  it('has nothing to show without routes', () => {
    expect(resolveRoute('x', [], () => undefined)).toBeUndefined();
  });
});

describe('links and numbering', () => {
  it('links a stop to its point in exhibition mode', () => {
    expect(stopHref('river-life', { knowledgeId: 'alluvial-fan-lab' })).toBe('/knowledge/alluvial-fan-lab?exhibition=river-life');
  });

  it.each([
    [7, [1, 2, 3, 4, 5]],
    [5, [1, 2, 3, 4, 5]],
    [3, [1, 2, 3]],
    [0, []],
  ])('%d stops give discs %o', (count, discs) => expect(hallDiscs(count)).toEqual(discs));

  it.each([
    ['#38bdf8', '60', '#38bdf860'],
    ['#ABCDEF', '18', '#ABCDEF18'],
    ['rgb(1,2,3)', '60', 'rgb(1,2,3)'],
  ])('%s with alpha %s is %s', (color, alpha, out) => expect(withAlpha(color, alpha)).toBe(out));
});

describe('riverPath', () => {
  it('raises the first point and lowers every later one', () => {
    const still = riverPath(0, 0).match(/-?\d+(\.\d+)?/g)!.map(Number);
    const moved = riverPath(-6, 6).match(/-?\d+(\.\d+)?/g)!.map(Number);
    expect(moved).toHaveLength(still.length);
    const dy = moved.map((v, i) => v - still[i]).filter((_, i) => i % 2 === 1);
    expect(dy).toEqual([-6, ...Array(dy.length - 1).fill(6)]);
  });
});
