import type { CSSProperties, ReactNode } from 'react';

export interface LayeredSceneProps {
  /** The view box both layers share, e.g. "0 0 700 400". */
  viewBox: string;
  /** Names the picture; with `interactive` the scene is a group, else an image. */
  label: string;
  /** The still part: backdrop, land, fixed labels. It sets the scene's size. */
  still: ReactNode;
  /** The moving part, drawn over the still one in the same coordinates. */
  children: ReactNode;
  /** The moving layer holds controls (clickable lines or dots). */
  interactive?: boolean;
  className?: string;
  style?: CSSProperties;
}

/** Promotes the moving layer to a compositing layer of its own. */
const MOVING_STYLE: CSSProperties = { willChange: 'transform' };

/**
 * A picture drawn as two stacked SVGs of the same view box: a still layer and
 * a moving one on its own compositing layer. A frame of animation then
 * repaints only the moving shapes, never the large gradients, land and
 * filters under them.
 */
export function LayeredScene({ viewBox, label, still, children, interactive = false, className, style }: LayeredSceneProps) {
  return (
    <div className={`relative ${className ?? ''}`} style={style} role={interactive ? 'group' : 'img'} aria-label={label}>
      <svg viewBox={viewBox} className="block h-auto w-full" aria-hidden="true">
        {still}
      </svg>
      <svg viewBox={viewBox} className="absolute inset-0 h-full w-full" style={MOVING_STYLE} aria-hidden={interactive ? undefined : true}>
        {children}
      </svg>
    </div>
  );
}
