import type { ExhibitionRoute, ExhibitionStop } from '../data/exhibitions';

export type ThemeScene = 'river' | 'city' | 'warming' | 'sand';

export interface ThemeStyle {
  glow: string;
  label: string;
  /** Utility classes of the very light background wash. */
  wash: string;
  scene: ThemeScene;
}

export const THEME_STYLES: Record<string, ThemeStyle> = {
  'river-life': { glow: '#38bdf8', label: '河流导览', wash: 'from-sky-100 via-cyan-50 to-blue-100', scene: 'river' },
  'urban-storm': { glow: '#22c55e', label: '城市导览', wash: 'from-emerald-100 via-green-50 to-teal-100', scene: 'city' },
  'warming-chain': { glow: '#f97316', label: '气候导览', wash: 'from-orange-100 via-amber-50 to-rose-100', scene: 'warming' },
  'sand-and-wind': { glow: '#f59e0b', label: '风沙导览', wash: 'from-amber-100 via-yellow-50 to-orange-100', scene: 'sand' },
};

/** Routes without their own row borrow the river look. */
export function themeFor(routeId: string): ThemeStyle {
  return THEME_STYLES[routeId] ?? THEME_STYLES['river-life'];
}

/** The route named by the path, or the first route when the id matches none. */
export function resolveRoute(
  routeId: string | undefined,
  routes: readonly ExhibitionRoute[],
  lookup: (id: string) => ExhibitionRoute | undefined,
): ExhibitionRoute | undefined {
  return (routeId !== undefined ? lookup(routeId) : undefined) ?? routes[0];
}

/** Address of a stop: its knowledge point in exhibition mode for this route. */
export function stopHref(routeId: string, stop: Pick<ExhibitionStop, 'knowledgeId'>): string {
  return `/knowledge/${encodeURIComponent(stop.knowledgeId)}?exhibition=${encodeURIComponent(routeId)}`;
}

export const HALL_DISC_LIMIT = 5;

/** Stop numbers shown as discs on a hall card. */
export function hallDiscs(stopCount: number): number[] {
  return Array.from({ length: Math.min(HALL_DISC_LIMIT, Math.max(0, stopCount)) }, (_, k) => k + 1);
}

/** A six-digit hex colour with two hex digits of alpha appended. */
export function withAlpha(color: string, alpha: string): string {
  return /^#[0-9a-f]{6}$/i.test(color) ? `${color}${alpha}` : color;
}
