// The page modules and the paths they serve, with nothing else imported: the
// start-up module uses this table to fetch the page the browser opened on
// while the shell's libraries are still loading and running.
import type { ComponentType } from 'react';

export const BASENAME = '/platform';

type PageModule = Promise<{ default: ComponentType }>;

export const PAGE_MODULES = {
  home: () => import('../pages/HomePage'),
  exhibitions: () => import('../exhibition/ExhibitionPages'),
  exhibition: () => import('../exhibition/ExhibitionPages').then((m) => ({ default: m.ExhibitionDetailPage })),
  resources: () => import('../pages/ResourceIndexPage'),
  tools: () => import('../toolbox/ToolsPage'),
  star: () => import('../planet/StarPage'),
  galaxy: () => import('../planet/GalaxyPage'),
  solar: () => import('../planet/SolarSystemPage'),
  earth: () => import('../planet/EarthPage'),
  category: () => import('../pages/CategoryPage'),
  knowledge: () => import('../pages/knowledge/KnowledgePage'),
} satisfies Record<string, () => PageModule>;

export type PageName = keyof typeof PAGE_MODULES;

/** The eleven pages under the layout route, in the router's terms ("/" is the index route). */
export const PAGE_PATHS: ReadonlyArray<{ path: string; page: PageName }> = [
  { path: '/', page: 'home' },
  { path: 'exhibitions', page: 'exhibitions' },
  { path: 'exhibitions/:exhibitionId', page: 'exhibition' },
  { path: 'resources', page: 'resources' },
  { path: 'tools', page: 'tools' },
  { path: 'star', page: 'star' },
  { path: 'star/galaxy', page: 'galaxy' },
  { path: 'star/solar', page: 'solar' },
  { path: 'star/earth', page: 'earth' },
  { path: 'category/:categoryId', page: 'category' },
  { path: 'knowledge/:knowledgeId', page: 'knowledge' },
];

function segments(path: string): string[] {
  return path.split('/').filter(Boolean);
}

/**
 * The page shown at `pathname` (a full path under the base name) and its
 * parameters (as they stand in the path), or null. Matches as the router does
 * for these paths: case-insensitive static segments, one non-empty segment per
 * parameter, trailing slashes ignored.
 */
export function routeAt(pathname: string): { page: PageName; params: Record<string, string> } | null {
  const lower = pathname.toLowerCase();
  if (lower !== BASENAME && !lower.startsWith(`${BASENAME}/`)) return null;
  const actual = segments(pathname.slice(BASENAME.length));
  for (const { path, page } of PAGE_PATHS) {
    const pattern = segments(path);
    if (pattern.length !== actual.length) continue;
    if (pattern.every((part, i) => part.startsWith(':') || part.toLowerCase() === actual[i].toLowerCase())) {
      const params: Record<string, string> = {};
      pattern.forEach((part, i) => {
        if (part.startsWith(':')) params[part.slice(1)] = actual[i];
      });
      return { page, params };
    }
  }
  return null;
}

/** The page shown at `pathname`, or null (see routeAt). */
export function pageAt(pathname: string): PageName | null {
  return routeAt(pathname)?.page ?? null;
}
