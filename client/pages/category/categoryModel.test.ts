import { describe, expect, it } from 'vitest';
import { getAllKnowledgePoints, getCategoryById, getKnowledgePointById, type Category } from '../../data/catalogue';
import { ALL, categoryStyle, countPoints, firstPoints, matchesQuery, topicCaption, visibleGroups } from './categoryModel';

const category = (id: string): Category => {
  const c = getCategoryById(id);
  if (!c) throw new Error(`missing category ${id}`);
  return c;
};

describe('topicCaption', () => {
  it.each([
    ['heat-balance', 'Space'], // 太阳辐射
    ['earth-rotation', 'Space'], // 昼夜交替
    ['weather-systems', 'Region'], // 气旋, 冷锋, ... match no rule
    ['transport-modes', 'Hydro'], // 水运 comes before the Industry term 交通
    ['urban-structure', 'Industry'], // 工业区: no Urban term, but the Industry term 工业
    ['population-growth', 'Pop'],
  ])('of %s is %s', (id, caption) => {
    const point = getKnowledgePointById(id);
    expect(point).toBeDefined();
    expect(topicCaption(point?.keywords ?? [])).toBe(caption);
  });

  it.each([
    [['月相'], 'Space'],
    [['季风'], 'Atmos'],
    [['洋流分布'], 'Hydro'],
    [['喀斯特'], 'Land'],
    [['推拉理论', '迁移'], 'Pop'],
    [['城镇'], 'Urban'],
    [['粮食'], 'Agri'],
    [['能源战略'], 'Industry'],
    [['碳汇'], 'Security'],
    [['CBD', '功能分区'], 'Region'],
    [[], 'Region'],
    // the first rule in table order wins, whatever the keyword order
    [['人口', '气候'], 'Atmos'],
    [['灾害', '地球'], 'Space'],
  ])('%o reads %s', (keywords, caption) => {
    expect(topicCaption(keywords)).toBe(caption);
  });

  it('matches across keyword boundaries of the joined text', () => {
    // "地" + "球" would only meet when joined without a separator; a space keeps them apart.
    expect(topicCaption(['高地', '球场'])).toBe('Region');
  });
});

describe('matchesQuery', () => {
  const p = { title: 'V形谷 Study', description: '河流下切形成峡谷', keywords: ['Canyon', '侵蚀'] };
  it.each([
    ['', true],
    ['   ', true],
    ['v形谷', true],
    ['  study ', true],
    ['峡谷', true],
    ['canyon', true],
    ['冲积', false],
  ])('%j → %s', (q, expected) => expect(matchesQuery(p, q)).toBe(expected));
});

describe('visibleGroups', () => {
  it('lists seven groups and every point of required1', () => {
    const groups = visibleGroups(category('required1'), ALL, '');
    expect(groups).toHaveLength(7);
    expect(countPoints(groups)).toBe(getAllKnowledgePoints().filter((p) => p.category === 'required1').length);
  });

  it('keeps one group of five for the chip 地球上的水', () => {
    const groups = visibleGroups(category('required1'), 'hydrosphere', '');
    expect(groups.map((g) => [g.subcategory.name, g.points.length])).toEqual([['地球上的水', 5]]);
  });

  it('drops groups without a match and keeps catalogue order', () => {
    const groups = visibleGroups(category('required1'), ALL, ' 潮汐 ');
    expect(groups.map((g) => g.subcategory.id)).toEqual(['hydrosphere']);
    expect(groups[0].points.map((p) => p.id)).toEqual(['tides']);
  });

  it('combines chip and query', () => {
    expect(visibleGroups(category('required1'), 'atmosphere', '潮汐')).toEqual([]);
  });

  it('lists the six experiment groups', () => {
    expect(visibleGroups(category('experiments'), ALL, '')).toHaveLength(6);
  });

  it('finds nothing for a subcategory id of another category', () => {
    expect(visibleGroups(category('required2'), 'hydrosphere', '')).toEqual([]);
  });
});

describe('styles', () => {
  it('falls back to the required1 style', () => {
    expect(categoryStyle('oceans')).toEqual(categoryStyle('required1'));
    expect(categoryStyle('experiments')).toMatchObject({ icon: 'Flame', scene: 'lab' });
  });
});

describe('firstPoints', () => {
  const group = (id: string, n: number) => ({
    subcategory: { id, name: id, knowledgePoints: [] },
    points: Array.from({ length: n }, (_, i) => ({ id: `${id}${i}` })),
  });
  const groups = [group('a', 3), group('b', 5), group('c', 2)] as unknown as Parameters<typeof firstPoints>[0];
  const shape = (limit: number) => firstPoints(groups, limit).map((g) => `${g.subcategory.id}${g.points.length}`);

  it.each([
    [0, []],
    [2, ['a2']],
    [3, ['a3']],
    [4, ['a3', 'b1']],
    [10, ['a3', 'b5', 'c2']],
    [99, ['a3', 'b5', 'c2']],
  ])('cut to %i points gives %j', (limit, expected) => {
    expect(shape(limit)).toEqual(expected);
  });

  it('keeps whole groups as they are and the points in order', () => {
    const cut = firstPoints(groups, 4);
    expect(cut[0]).toBe(groups[0]);
    expect(cut[1].points.map((p) => p.id)).toEqual(['b0']);
  });
});
