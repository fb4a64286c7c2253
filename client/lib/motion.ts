import type { CSSProperties } from 'react';
import type { MotionProps, Target } from 'framer-motion';

type Entrance = Pick<MotionProps, 'initial' | 'animate' | 'whileInView' | 'viewport' | 'transition'>;
interface Offset {
  x?: number;
  y?: number;
  scale?: number;
}

const IN_PLACE: Target = { x: 0, y: 0, scale: 1 };
const SETTLED: Target = { opacity: 1, ...IN_PLACE };

function moved(offset: Offset): Target {
  return { x: offset.x ?? 0, y: offset.y ?? 0, scale: offset.scale ?? 1 };
}

function start(offset: Offset): Target {
  return { opacity: 0, ...moved(offset) };
}

/** Fade in while sliding a few pixels into place; nothing moves under reduced motion. */
export function fadeIn(reduced: boolean | null, delay = 0, offset: Offset = { y: 16 }): Entrance {
  if (reduced) return { initial: false };
  return { initial: start(offset), animate: SETTLED, transition: { duration: 0.45, delay, ease: 'easeOut' } };
}

/**
 * Slide a few pixels into place without fading: for a page's main text, which
 * must be painted in the very first frame rather than after an entrance.
 */
export function riseIn(reduced: boolean | null, delay = 0, offset: Offset = { y: 16 }): Entrance {
  if (reduced) return { initial: false };
  return { initial: moved(offset), animate: IN_PLACE, transition: { duration: 0.45, delay, ease: 'easeOut' } };
}

/** Like fadeIn, but waits until the element scrolls into view (once). */
export function fadeInOnView(reduced: boolean | null, delay = 0, offset: Offset = { y: 16 }): Entrance {
  if (reduced) return { initial: false };
  return {
    initial: start(offset),
    whileInView: SETTLED,
    viewport: { once: true, margin: '0px 0px -40px 0px' },
    transition: { duration: 0.45, delay, ease: 'easeOut' },
  };
}

/**
 * riseIn for the items of a long list, in CSS (the `rise-in` class): the
 * compositor runs it, with no animation object per item, and it stands still
 * under reduced motion by a media query.
 */
export function riseInCss(delay = 0, offset: Offset = { y: 16 }): { className: string; style: CSSProperties } {
  return {
    className: 'rise-in',
    style: {
      '--rise-delay': `${delay}s`,
      '--rise-x': `${offset.x ?? 0}px`,
      '--rise-y': `${offset.y ?? 0}px`,
      '--rise-scale': offset.scale ?? 1,
    } as CSSProperties,
  };
}
