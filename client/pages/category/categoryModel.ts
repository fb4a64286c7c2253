import { pointMatches, type Category, type KnowledgePoint, type Subcategory } from '../../data/catalogue';

export type CategoryScene = 'earth' | 'human' | 'deep' | 'region' | 'risk' | 'lab';
export type CategoryIconName = 'Globe' | 'Users' | 'Mountain' | 'Map' | 'Shield' | 'Flame';

export interface CategoryStyle {
  icon: CategoryIconName;
  /** Utility classes of the icon tile's gradient. */
  tile: string;
  /** Utility class of the dot beside a group heading. */
  dot: string;
  scene: CategoryScene;
}

export const CATEGORY_STYLES: Record<string, CategoryStyle> = {
  required1: { icon: 'Globe', tile: 'from-cyan-500 via-teal-500 to-emerald-500', dot: 'bg-cyan-500', scene: 'earth' },
  required2: { icon: 'Users', tile: 'from-orange-500 via-amber-500 to-yellow-500', dot: 'bg-orange-500', scene: 'human' },
  elective1: { icon: 'Mountain', tile: 'from-indigo-500 via-violet-500 to-purple-500', dot: 'bg-indigo-500', scene: 'deep' },
  elective2: { icon: 'Map', tile: 'from-emerald-500 via-green-500 to-lime-500', dot: 'bg-emerald-500', scene: 'region' },
  elective3: { icon: 'Shield', tile: 'from-rose-500 via-red-500 to-orange-500', dot: 'bg-rose-500', scene: 'risk' },
  experiments: { icon: 'Flame', tile: 'from-lime-500 via-green-500 to-emerald-500', dot: 'bg-lime-500', scene: 'lab' },
};

export function categoryStyle(categoryId: string): CategoryStyle {
  return CATEGORY_STYLES[categoryId] ?? CATEGORY_STYLES.required1;
}

/** Ordered rules of the course card's topic caption; the first whose term occurs wins. */
export const TOPIC_RULES: ReadonlyArray<{ caption: string; terms: readonly string[] }> = [
  { caption: 'Space', terms: ['地球', '太阳', '月', '昼夜'] },
  { caption: 'Atmos', terms: ['大气', '气候', '天气', '季风', '气压'] },
  { caption: 'Hydro', terms: ['水', '河', '洋流', '潮汐', '湖'] },
  { caption: 'Land', terms: ['地貌', '板块', '内力', '外力', '喀斯特'] },
  { caption: 'Pop', terms: ['人口', '迁移', '分布'] },
  { caption: 'Urban', terms: ['城市', '城镇'] },
  { caption: 'Agri', terms: ['农业', '粮食'] },
  { caption: 'Industry', terms: ['工业', '交通', '资源', '能源'] },
  { caption: 'Security', terms: ['灾害', '环境', '碳', '安全'] },
];

export const DEFAULT_TOPIC = 'Region';

export function topicCaption(keywords: readonly string[]): string {
  const text = keywords.join(' ').toLowerCase();
  const rule = TOPIC_RULES.find((r) => r.terms.some((term) => text.includes(term)));
  return rule ? rule.caption : DEFAULT_TOPIC;
}

/**
 * Whether a point matches a free-text query: the trimmed, lower-cased query
 * occurs in the title, the description or one of the keywords. An empty query
 * matches everything.
 */
export function matchesQuery(point: Pick<KnowledgePoint, 'title' | 'description' | 'keywords'>, query: string): boolean {
  return pointMatches(point, query.trim());
}

export const ALL = 'all';

export interface VisibleGroup {
  subcategory: Subcategory;
  points: KnowledgePoint[];
}

/** The subcategories that pass the chip filter, each with its matching points; empty groups dropped. */
export function visibleGroups(category: Category, subcategoryFilter: string, query: string): VisibleGroup[] {
  return category.subcategories
    .filter((s) => subcategoryFilter === ALL || s.id === subcategoryFilter)
    .map((subcategory) => ({ subcategory, points: subcategory.knowledgePoints.filter((p) => matchesQuery(p, query)) }))
    .filter((g) => g.points.length > 0);
}

export function countPoints(groups: readonly VisibleGroup[]): number {
  return groups.reduce((n, g) => n + g.points.length, 0);
}

/** The groups cut to their first `limit` points in order; groups left empty are dropped. */
export function firstPoints(groups: readonly VisibleGroup[], limit: number): VisibleGroup[] {
  const cut: VisibleGroup[] = [];
  let left = limit;
  for (const group of groups) {
    if (left <= 0) break;
    const points = group.points.slice(0, left);
    cut.push(points.length === group.points.length ? group : { ...group, points });
    left -= points.length;
  }
  return cut;
}
