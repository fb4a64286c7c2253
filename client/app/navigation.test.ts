import { FlaskConical, Globe2, Map as MapIcon, Shield, Users } from 'lucide-react';
import { describe, expect, it } from 'vitest';
import { categoryIcon, courseEntries, isHomeActive, navGroups } from './navigation';

function activeAt(path: string) {
  const groups = navGroups.filter((g) => g.isActive(path)).map((g) => g.id);
  const entries = navGroups.flatMap((g) => g.entries.filter((e) => g.isEntryActive(e, path)).map((e) => e.label));
  return { home: isHomeActive(path), groups, entries };
}

describe('navigation tables', () => {
  it('offers the five course categories in catalogue order, never the experiments', () => {
    expect(courseEntries.map((e) => [e.label, e.to])).toEqual([
      ['自然地理基础', '/category/required1'],
      ['人文地理基础', '/category/required2'],
      ['自然地理深化', '/category/elective1'],
      ['区域发展', '/category/elective2'],
      ['资源环境与安全', '/category/elective3'],
    ]);
  });

  it.each([
    ['globe', Globe2],
    ['users', Users],
    ['map', MapIcon],
    ['shield', Shield],
    ['lab', FlaskConical],
    ['unknown', Globe2],
    ['toString', Globe2],
  ])('maps the icon key %s', (key, icon) => {
    expect(categoryIcon(key)).toBe(icon);
  });
});

describe('active highlighting', () => {
  it.each([
    ['/', { home: true, groups: [], entries: [] }],
    ['/star', { home: false, groups: ['star'], entries: [] }],
    ['/star/solar', { home: false, groups: ['star'], entries: ['太阳系'] }],
    ['/star/earth/extra', { home: false, groups: ['star'], entries: [] }],
    ['/category/required2', { home: false, groups: ['courses'], entries: ['人文地理基础'] }],
    ['/category/experiments', { home: false, groups: ['experiments'], entries: ['课外实验'] }],
    ['/category/unknown', { home: false, groups: [], entries: [] }],
    ['/exhibitions', { home: false, groups: ['experiments'], entries: ['专题展厅'] }],
    ['/exhibitions/river-life', { home: false, groups: ['experiments'], entries: ['专题展厅'] }],
    ['/tools', { home: false, groups: ['tools'], entries: ['工具箱'] }],
    ['/resources', { home: false, groups: ['tools'], entries: ['资源索引'] }],
    ['/knowledge/earth-rotation', { home: false, groups: [], entries: [] }],
  ])('at %s', (path, expected) => {
    expect(activeAt(path)).toEqual(expected);
  });
});
