import { describe, expect, it } from 'vitest';
import { pageAt, routeAt } from './pageModules';

describe('pageAt', () => {
  it.each([
    ['/platform', 'home'],
    ['/platform/', 'home'],
    ['/platform/resources', 'resources'],
    ['/platform/resources/', 'resources'],
    ['/platform/Resources', 'resources'],
    ['/platform/exhibitions', 'exhibitions'],
    ['/platform/exhibitions/earth-motion', 'exhibition'],
    ['/platform/category/required1', 'category'],
    ['/platform/knowledge/earth-rotation', 'knowledge'],
    ['/platform/star', 'star'],
    ['/platform/star/galaxy', 'galaxy'],
    ['/platform/star/earth', 'earth'],
    ['/platform/tools', 'tools'],
  ])('%s shows the %s page', (path, page) => {
    expect(pageAt(path)).toBe(page);
  });

  it.each([
    '/platformx/resources',
    '/elsewhere/resources',
    '/platform/no-such-page',
    '/platform/category',
    '/platform/category/required1/extra',
    '/platform/star/pluto',
    '/',
  ])('shows no page at %s', (path) => {
    expect(pageAt(path)).toBeNull();
  });
});

describe('routeAt', () => {
  it.each([
    ['/platform/knowledge/earth-rotation', { page: 'knowledge', params: { knowledgeId: 'earth-rotation' } }],
    ['/platform/Knowledge/tides/', { page: 'knowledge', params: { knowledgeId: 'tides' } }],
    ['/platform/exhibitions/river-life', { page: 'exhibition', params: { exhibitionId: 'river-life' } }],
    ['/platform/', { page: 'home', params: {} }],
  ])('%s gives the page and its parameters as written', (path, route) => {
    expect(routeAt(path)).toEqual(route);
  });
});
