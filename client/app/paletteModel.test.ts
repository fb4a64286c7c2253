import { describe, expect, it } from 'vitest';
import { modifierKeyLabel, moveSelection, paletteResults, paletteRows, quickPages } from './paletteModel';

const ids = (query: string) => paletteResults(query).map((item) => `${item.type}:${item.id}`);

describe('paletteResults', () => {
  it.each([
    ['工具', 'page:tools'],
    ['首页', 'page:home'],
    ['展厅', 'page:exhibitions'],
  ])('puts the matching quick page first for %s', (query, first) => {
    expect(ids(query)[0]).toBe(first);
  });

  it('lists the matching routes after the pages and before at most 8 points', () => {
    const items = paletteResults('城市');
    const exhibitions = items.filter((i) => i.type === 'exhibition');
    expect(exhibitions.map((i) => i.id)).toEqual(['urban-storm', 'urbanization-story']);
    expect(exhibitions[0]).toMatchObject({ subtitle: '城市水文', icon: 'route', route: '/exhibitions/urban-storm' });
    const points = items.filter((i) => i.type === 'knowledge');
    expect(points.length).toBeGreaterThan(0);
    expect(points.length).toBeLessThanOrEqual(8);
    // Types come in blocks: pages, exhibitions, knowledge.
    const order = items.map((i) => ['page', 'exhibition', 'knowledge'].indexOf(i.type));
    expect(order).toEqual([...order].sort((a, b) => a - b));
  });

  it('keeps the first 3 routes even when more match', () => {
    // Every route description lists its steps separated by "、".
    const routes = paletteResults('、').filter((i) => i.type === 'exhibition');
    expect(routes.map((i) => i.id)).toEqual(['river-life', 'urban-storm', 'warming-chain']);
  });

  it('maps points to their category name, icon and route', () => {
    const items = paletteResults('地下水');
    expect(items.map((i) => i.id)).toEqual(['groundwater', 'groundwater-pollution-lab', 'groundwater-cone-lab']);
    expect(items[0]).toMatchObject({ type: 'knowledge', icon: 'book', route: '/knowledge/groundwater' });
    expect(items[2]).toMatchObject({ icon: 'flask', subtitle: '课外实验', route: '/knowledge/groundwater-cone-lab' });
  });

  it('ignores surrounding white space', () => {
    expect(ids('  地下水 \t')).toEqual(ids('地下水'));
  });

  it.each(['', '   ', '\n'])('gives nothing for the blank query %j', (query) => {
    expect(paletteResults(query)).toEqual([]);
  });

  it('gives nothing for a query that matches nothing', () => {
    expect(paletteResults('zzzz-无此内容')).toEqual([]);
  });

  it('matches Latin letters in either case', () => {
    expect(ids('v形谷')).toEqual(ids('V形谷'));
    expect(ids('V形谷')).toContain('knowledge:river-landforms');
  });
});

describe('paletteRows', () => {
  it('offers the quick pages for a blank query and the results otherwise', () => {
    expect(paletteRows('')).toEqual(quickPages);
    expect(paletteRows('  ')).toEqual(quickPages);
    expect(paletteRows('工具')[0].id).toBe('tools');
  });
});

describe('moveSelection', () => {
  it.each([
    [0, 'ArrowDown', 5, 1],
    [4, 'ArrowDown', 5, 4],
    [0, 'ArrowUp', 5, 0],
    [3, 'ArrowUp', 5, 2],
    [0, 'ArrowDown', 0, 0],
  ] as const)('from %i with %s over %i rows goes to %i', (index, key, count, expected) => {
    expect(moveSelection(index, key, count)).toBe(expected);
  });
});

describe('modifierKeyLabel', () => {
  it.each([
    ['MacIntel', '⌘'],
    ['macOS', '⌘'],
    ['iPhone', '⌘'],
    ['Win32', 'Ctrl'],
    ['Windows', 'Ctrl'],
    ['Linux x86_64', 'Ctrl'],
    ['', 'Ctrl'],
  ])('labels the shortcut on %j with %s', (platform, label) => expect(modifierKeyLabel(platform)).toBe(label));
});
