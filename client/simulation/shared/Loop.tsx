import { prefersReducedMotion } from '../../lib/hooks';

export interface LoopProps {
  /** The attribute the loop animates ("r", "opacity", "stroke-dashoffset"). */
  attr: string;
  /** Semicolon-separated keyframe values, e.g. "0.55;0.9;0.55". */
  values: string;
  /** Seconds per cycle. */
  dur: number;
  /** Seconds before the first cycle. */
  begin?: number;
}

/**
 * An endlessly repeating declarative animation of its parent's attribute. The
 * browser runs it without re-rendering anything; with reduced motion asked for
 * it is left out and the parent keeps its static attribute.
 */
export function Loop({ attr, values, dur, begin = 0 }: LoopProps) {
  if (prefersReducedMotion()) return null;
  return <animate attributeName={attr} values={values} dur={`${dur}s`} begin={`${begin}s`} repeatCount="indefinite" />;
}

export interface LoopAlongProps {
  /** The SVG path the parent travels. */
  path: string;
  dur: number;
  begin?: number;
}

/** Moves its parent along a path, endlessly; left out under reduced motion. */
export function LoopAlong({ path, dur, begin = 0 }: LoopAlongProps) {
  if (prefersReducedMotion()) return null;
  return <animateMotion path={path} dur={`${dur}s`} begin={`${begin}s`} repeatCount="indefinite" />;
}
