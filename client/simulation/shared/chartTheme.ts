import type { CSSProperties } from 'react';

// The charts follow the page theme through its custom properties, so they need no re-render when it changes.

/** Dashed grid of the charts. */
export const CHART_GRID = { strokeDasharray: '3 3', stroke: 'var(--border-color)' } as const;

/** Axis line and tick text in the secondary text colour. */
export function chartAxis(fontSize: number) {
  return { stroke: 'var(--text-secondary)', tick: { fill: 'var(--text-secondary)', fontSize } } as const;
}

/** Tooltip box on the page background. */
export const CHART_TOOLTIP: CSSProperties = {
  backgroundColor: 'var(--bg-primary)',
  border: '1px solid var(--border-color)',
  borderRadius: 8,
  color: 'var(--text-primary)',
};

/** Size a chart has before its container is measured (and in tests, where nothing is). */
export const CHART_INITIAL_SIZE = { width: 480, height: 192 } as const;
