import type { CSSProperties } from 'react';

/**
 * The dark theme's tokens, set on a dark panel so that a view drawn inside it
 * (its frame, the shared control classes) reads as on a dark page whatever the
 * page theme is. Pair it with the class "dark" so utility dark variants apply.
 */
export const darkStageStyle = {
  '--bg-primary': '#0b1727',
  '--bg-secondary': 'rgba(17, 36, 60, .9)',
  '--bg-tertiary': '#173f5f',
  '--text-primary': '#f1f5f9',
  '--text-secondary': '#a3b1c4',
  '--text-tertiary': '#8191a6',
  '--border-color': '#475569',
  '--accent': '#4ade80',
  '--accent-light': '#86efac',
  '--ocean': '#38bdf8',
  '--land': '#4ade80',
  '--mountain': '#a8a29e',
  '--accent-soft': 'rgba(74, 222, 128, .14)',
  '--shadow-soft': '0 10px 30px -12px rgba(0, 0, 0, .55)',
  '--shadow-card': '0 4px 18px -8px rgba(0, 0, 0, .5)',
  '--highlight-bg': 'rgba(250, 204, 21, .3)',
  '--slider-thumb-ring': '#0b1727',
  colorScheme: 'dark',
} as CSSProperties;

export const darkStageClass = 'dark';
