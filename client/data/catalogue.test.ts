import { describe, expect, it } from 'vitest';
import {
  categories,
  getAllKnowledgePoints,
  getCategoryById,
  getKnowledgePointById,
  searchKnowledgePoints,
} from './catalogue';

const ids = (points: { id: string }[]) => points.map((point) => point.id);

describe('catalogue structure', () => {
  // The curriculum modules list their units; every unit the module holds is named there.
  it.each(['required1', 'elective1'])('%s names each of its units in its description', (id) => {
    const category = getCategoryById(id)!;
    const segments = category.description.split(/[：、；]/);
    for (const sub of category.subcategories) {
      expect(segments.some((segment) => segment.includes(sub.name) || (segment.length >= 2 && sub.name.startsWith(segment))), sub.name).toBe(true);
    }
  });


  it('holds the six categories with their point counts in order', () => {
    expect(
      categories.map((category) => [
        category.id,
        category.subcategories.reduce((sum, sub) => sum + sub.knowledgePoints.length, 0),
      ]),
    ).toEqual([
      ['required1', 34],
      ['required2', 19],
      ['elective1', 10],
      ['elective2', 11],
      ['elective3', 10],
      ['experiments', 22],
    ]);
    expect(categories.map((category) => category.icon)).toEqual([
      'globe',
      'users',
      'mountain',
      'map',
      'shield',
      'lab',
    ]);
  });

  it('flattens 106 unique points in catalogue order', () => {
    const all = getAllKnowledgePoints();
    expect(all).toHaveLength(106);
    expect(all[0].id).toBe('earth-rotation');
    expect(all[105].id).toBe('groundwater-cone-lab');
    expect(new Set(ids(all)).size).toBe(106);
    expect(all.every((point) => /^[a-z0-9]+(-[a-z0-9]+)*$/.test(point.id))).toBe(true);
  });

  it('returns a fresh list each call', () => {
    const first = getAllKnowledgePoints();
    first.pop();
    expect(getAllKnowledgePoints()).toHaveLength(106);
    expect(getAllKnowledgePoints()).not.toBe(getAllKnowledgePoints());
  });

  it('keeps subcategory ids unique', () => {
    const subIds = categories.flatMap((category) => category.subcategories.map((sub) => sub.id));
    expect(new Set(subIds).size).toBe(subIds.length);
  });

  it('gives every point matching back-references, a description and 3 to 6 keywords', () => {
    for (const category of categories) {
      for (const sub of category.subcategories) {
        for (const point of sub.knowledgePoints) {
          expect(point.category, point.id).toBe(category.id);
          expect(point.subcategory, point.id).toBe(sub.id);
          expect(point.hasSimulation, point.id).toBe(true);
          expect(point.title.trim(), point.id).not.toBe('');
          expect(point.description.trim(), point.id).not.toBe('');
          expect(point.description.endsWith('。'), point.id).toBe(false);
          expect(point.keywords.length, point.id).toBeGreaterThanOrEqual(3);
          expect(point.keywords.length, point.id).toBeLessThanOrEqual(6);
        }
      }
    }
  });
});

describe('lookups', () => {
  it('finds points and categories by id', () => {
    expect(getKnowledgePointById('tides')?.title).toBe('潮汐与月相');
    expect(getKnowledgePointById('regional-culture')?.subcategory).toBe('regional-culture');
    expect(getCategoryById('experiments')?.name).toBe('课外实验');
  });

  it.each(['no-such-point', 'regional-development', ''])('has no point %j', (id) => {
    expect(getKnowledgePointById(id)).toBeUndefined();
  });

  it('has no category for an unknown id', () => {
    expect(getCategoryById('oceans')).toBeUndefined();
  });
});

describe('searchKnowledgePoints', () => {
  it.each<[string, string[]]>([
    ['地下水', ['groundwater', 'groundwater-pollution-lab', 'groundwater-cone-lab']],
    ['沙丘', ['wind-landforms', 'dune-migration-lab']],
    ['V形谷', ['river-landforms']],
    ['v形谷', ['river-landforms']],
    ['cbd', ['urban-structure']],
    ['潮汐', ['tides']],
    ['没有这个词', []],
  ])('%j finds %j in catalogue order', (query, expected) => {
    expect(ids(searchKnowledgePoints(query))).toEqual(expected);
  });

  it('matches every point with an empty query', () => {
    expect(ids(searchKnowledgePoints(''))).toEqual(ids(getAllKnowledgePoints()));
  });

  it('searches descriptions too', () => {
    expect(ids(searchKnowledgePoints('岛弧'))).toEqual(['plate-tectonics']);
  });
});
