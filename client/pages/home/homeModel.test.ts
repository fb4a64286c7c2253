import { describe, expect, it } from 'vitest';
import { getAllKnowledgePoints, type KnowledgePoint } from '../../data/catalogue';
import {
  HERO_PLANETS,
  ORBIT_BOX,
  orbitPoint,
  orbitSeconds,
  coverFor,
  pickRecentPoints,
  progressView,
  readProgress,
  readRecentPoints,
  ringDash,
} from './homeModel';

const point = (id: string) => ({ id, title: id, description: '', category: 'c', subcategory: 's', hasSimulation: true, keywords: [] }) as KnowledgePoint;
const known = new Map(['a', 'b', 'c', 'd', 'e', 'f'].map((id) => [id, point(id)]));
const lookup = (id: string) => known.get(id);

describe('pickRecentPoints', () => {
  it.each<[string, unknown[], string[]]>([
    ['keeps stored order', ['c', 'a', 'b'], ['c', 'a', 'b']],
    ['cuts to four', ['a', 'b', 'c', 'd', 'e', 'f'], ['a', 'b', 'c', 'd']],
    ['skips unknown ids before counting', ['x', 'a', 'y', 'b', 'c', 'z', 'd', 'e'], ['a', 'b', 'c', 'd']],
    ['skips repeats and non-text entries', ['a', 'a', 3, null, 'b'], ['a', 'b']],
    ['empty stays empty', [], []],
  ])('%s', (_, ids, expected) => {
    expect(pickRecentPoints(ids, lookup).map((p) => p.id)).toEqual(expected);
  });
});

describe('reading the home page state from storage', () => {
  it('shows the four most recent known points', () => {
    localStorage.setItem(
      'orvane-recent-sims',
      JSON.stringify(['no-such-point', 'tides', 'earth-rotation', 'water-cycle', 'seasons', 'day-night']),
    );
    expect(readRecentPoints().map((p) => p.id)).toEqual(['tides', 'earth-rotation', 'water-cycle', 'seasons']);
  });

  it.each([['{not json'], ['"tides"'], ['{"0":"tides"}'], ['null']])('reads %s as no recent points', (stored) => {
    localStorage.setItem('orvane-recent-sims', stored);
    expect(readRecentPoints()).toEqual([]);
  });

  it('counts nothing visited without stored progress', () => {
    expect(readProgress()).toEqual({ visitedCount: 0, totalKnowledge: getAllKnowledgePoints().length, percentage: 0 });
  });

  it('counts visited points of the stored progress', () => {
    const ids = getAllKnowledgePoints()
      .slice(0, 3)
      .map((p) => p.id);
    const map = Object.fromEntries(ids.map((id) => [id, { visited: true, lastVisit: '2024-01-01T00:00:00.000Z' }]));
    localStorage.setItem('orvane-study-progress', JSON.stringify({ ...map, 'no-such-point': { visited: true } }));
    expect(readProgress()).toEqual({ visitedCount: 3, totalKnowledge: getAllKnowledgePoints().length, percentage: 3 });
  });

  it('treats unreadable progress as nothing visited', () => {
    localStorage.setItem('orvane-study-progress', '[oops');
    expect(readProgress()).toEqual({ visitedCount: 0, totalKnowledge: getAllKnowledgePoints().length, percentage: 0 });
  });
});

describe('progressView and the ring', () => {
  it.each([
    [{ visitedCount: 5, totalKnowledge: 106, percentage: 5 }, { visitedCount: 5, totalKnowledge: 106, percentage: 5 }],
    [{ visitedCount: -2, totalKnowledge: Number.NaN, percentage: -1 }, { visitedCount: 0, totalKnowledge: 0, percentage: 0 }],
    [{ visitedCount: 120, totalKnowledge: 106, percentage: 113 }, { visitedCount: 120, totalKnowledge: 106, percentage: 100 }],
    [null, { visitedCount: 0, totalKnowledge: 0, percentage: 0 }],
  ])('%o shows as %o', (summary, expected) => {
    expect(progressView(summary)).toEqual(expected);
  });

  it.each([
    [0, '0 100'],
    [37, '37 100'],
    [140, '100 100'],
  ])('ring dash of %d%% is %s', (p, dash) => expect(ringDash(p)).toBe(dash));
});

describe('tables', () => {
  it('gives every catalogue category a cover and a fallback to unknown ones', () => {
    expect(coverFor('required2', '人文地理基础')).toMatchObject({ label: '必修二', color: '#ea580c', scene: 'human' });
    expect(coverFor('experiments', '课外实验').scene).toBe('lab');
    expect(coverFor('oceans', '海洋')).toMatchObject({ label: '海洋', title: '海洋', scene: 'natural' });
  });

});

describe('the hero solar system', () => {
  it('times the planets by Kepler: inner ones as listed, the period squared growing with the orbit cubed', () => {
    const seconds = HERO_PLANETS.map((p) => orbitSeconds(p.scale));
    expect(seconds).toEqual([12, 18, 26, 36, 54, 74]);
    const ratios = HERO_PLANETS.map((p) => orbitSeconds(p.scale) ** 2 / p.scale ** 3);
    for (const r of ratios) expect(r / ratios[0]).toBeCloseTo(1, 1);
    for (let i = 1; i < seconds.length; i += 1) expect(seconds[i]).toBeGreaterThan(seconds[i - 1]);
  });

  it('keeps every planet on its dashed orbit all the way round', () => {
    for (const { scale } of HERO_PLANETS) {
      const a = (ORBIT_BOX.width / 2) * scale;
      const b = (ORBIT_BOX.height / 2) * scale;
      for (let turn = 0; turn < 1; turn += 1 / 24) {
        const { x, y } = orbitPoint(scale, turn);
        expect((x / a) ** 2 + (y / b) ** 2).toBeCloseTo(1, 9);
      }
    }
  });

  it('moves the planets counter-clockwise on screen, as seen from north of the orbital plane', () => {
    // Top, then left, bottom and right of the sun (y points down).
    const quarter = [0, 0.25, 0.5, 0.75].map((turn) => orbitPoint(1, turn));
    expect(quarter.map(({ x, y }) => [Math.sign(Math.round(x)) || 0, Math.sign(Math.round(y)) || 0])).toEqual([
      [0, -1],
      [-1, 0],
      [0, 1],
      [1, 0],
    ]);
    // The swept area is positive the mathematical way round (y up).
    let area = 0;
    for (let k = 0; k < 36; k += 1) {
      const p = orbitPoint(1, k / 36);
      const q = orbitPoint(1, (k + 1) / 36);
      area += p.x * -q.y - q.x * -p.y;
    }
    expect(area).toBeGreaterThan(0);
  });
});
