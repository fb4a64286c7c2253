import { describe, expect, it } from 'vitest';
import { pageAt } from './pageModules';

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
