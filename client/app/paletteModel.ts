// What the command palette lists for a query. Kept free of React so the
// ordering and limits can be checked with plain tables.
import { getCategoryById, searchKnowledgePoints } from '../data/catalogue';
import { exhibitionRoutes } from '../data/exhibitions';

export type PaletteItemType = 'page' | 'exhibition' | 'knowledge';

/** Named icons; the view maps them to icon components. */
export type PaletteIcon = 'globe' | 'calculator' | 'library' | 'star' | 'route' | 'flask' | 'book';

export interface PaletteItem {
  type: PaletteItemType;
  id: string;
  title: string;
  subtitle?: string;
  icon: PaletteIcon;
  /** Client route, relative to the router's base. */
  route: string;
}

export const MAX_EXHIBITION_RESULTS = 3;
export const MAX_KNOWLEDGE_RESULTS = 8;

export const quickPages: readonly PaletteItem[] = [
  { type: 'page', id: 'home', title: '首页', icon: 'globe', route: '/' },
  { type: 'page', id: 'tools', title: '工具箱', icon: 'calculator', route: '/tools' },
  { type: 'page', id: 'resources', title: '资源索引', icon: 'library', route: '/resources' },
  { type: 'page', id: 'star', title: '数字星球', icon: 'star', route: '/star' },
  { type: 'page', id: 'exhibitions', title: '专题展厅', icon: 'route', route: '/exhibitions' },
];

/** True when the query holds nothing but white space: the palette then offers the quick pages. */
export function isBlankQuery(query: string): boolean {
  return query.trim() === '';
}

/** Matching pages, then at most 3 exhibition routes, then at most 8 knowledge points. */
export function paletteResults(query: string): PaletteItem[] {
  const q = query.trim();
  if (q === '') return [];
  const needle = q.toLowerCase();
  const has = (text: string) => text.toLowerCase().includes(needle);

  const pages = quickPages.filter((page) => has(page.title));

  const routes: PaletteItem[] = exhibitionRoutes
    .filter((route) => has(route.title) || has(route.theme) || has(route.description))
    .slice(0, MAX_EXHIBITION_RESULTS)
    .map((route) => ({
      type: 'exhibition',
      id: route.id,
      title: route.title,
      subtitle: route.theme,
      icon: 'route',
      route: `/exhibitions/${route.id}`,
    }));

  const points: PaletteItem[] = searchKnowledgePoints(q)
    .slice(0, MAX_KNOWLEDGE_RESULTS)
    .map((point) => ({
      type: 'knowledge',
      id: point.id,
      title: point.title,
      subtitle: getCategoryById(point.category)?.name,
      icon: point.category === 'experiments' ? 'flask' : 'book',
      route: `/knowledge/${point.id}`,
    }));

  return [...pages, ...routes, ...points];
}

/** The rows the keys act on: the quick pages for a blank query, otherwise the results. */
export function paletteRows(query: string): readonly PaletteItem[] {
  return isBlankQuery(query) ? quickPages : paletteResults(query);
}

/** The highlight after an arrow key, kept within the rows. */
export function moveSelection(index: number, key: 'ArrowDown' | 'ArrowUp', rowCount: number): number {
  if (rowCount <= 0) return 0;
  const next = key === 'ArrowDown' ? index + 1 : index - 1;
  return Math.min(Math.max(next, 0), rowCount - 1);
}

/**
 * The modifier of the palette shortcut as the keyboard labels it: "⌘" on
 * Apple's platforms, "Ctrl" everywhere else (Windows classroom PCs included).
 */
export function modifierKeyLabel(platform: string): string {
  return /mac|iphone|ipad|ipod/i.test(platform) ? '⌘' : 'Ctrl';
}
