import type { ReactNode } from 'react';

/** Backdrops of the dark scene cards; full class strings so the stylesheet build sees them. */
const BACKDROPS = {
  'sky-emerald': 'from-slate-950 via-sky-950 to-emerald-950',
  'cyan-emerald': 'from-slate-950 via-cyan-950 to-emerald-950',
  sky: 'from-slate-950 via-slate-900 to-sky-950',
} as const;

const MIN_HEIGHTS = {
  300: 'min-h-[300px]',
  350: 'min-h-[350px]',
} as const;

export interface SceneCardProps {
  backdrop: keyof typeof BACKDROPS;
  minHeight?: keyof typeof MIN_HEIGHTS;
  children: ReactNode;
}

/** A rounded dark card with a gradient, a cyan rim and a shadow, holding a centred SVG scene. */
export function SceneCard({ backdrop, minHeight = 300, children }: SceneCardProps) {
  return (
    <div
      className={`flex items-center justify-center overflow-hidden rounded-2xl border border-cyan-400/30 bg-gradient-to-br p-2 shadow-lg shadow-cyan-950/40 ${BACKDROPS[backdrop]} ${MIN_HEIGHTS[minHeight]}`}
    >
      {children}
    </div>
  );
}
