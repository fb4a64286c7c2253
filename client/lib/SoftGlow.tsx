import type { CSSProperties } from 'react';

/**
 * Alpha stops (fraction of the glow's alpha, at a fraction of the radius) of a
 * disc blurred by a quarter of the glow's outer radius: close enough to a
 * Gaussian blur to pass for one.
 */
const FALLOFF: ReadonlyArray<[number, number]> = [
  [1, 0],
  [0.93, 0.3],
  [0.5, 0.56],
  [0.14, 0.78],
  [0, 1],
];

const hexAlpha = (alpha: number) =>
  Math.round(Math.min(1, Math.max(0, alpha)) * 255)
    .toString(16)
    .padStart(2, '0');

/**
 * A soft glow of `color` ("#rrggbb") at `alpha`, painted as a radial gradient
 * over its box. A CSS blur filter would look the same, but the compositor redoes
 * a filter whenever anything moves over it, which software-rendered classroom
 * PCs cannot afford every frame.
 */
export function softGlow(color: string, alpha: number): CSSProperties {
  const stops = FALLOFF.map(([k, at]) => `${color}${hexAlpha(alpha * k)} ${Math.round(at * 100)}%`).join(', ');
  return { backgroundImage: `radial-gradient(closest-side, ${stops})` };
}

/**
 * Stands where a blurred disc would: `className` places and sizes the disc,
 * `spread` (an inset class) how far the glow reaches beyond it, twice the blur.
 */
export function SoftGlow({
  className,
  color,
  alpha,
  spread = '-inset-32',
}: {
  className: string;
  color: string;
  alpha: number;
  spread?: string;
}) {
  return (
    <div aria-hidden="true" className={`pointer-events-none absolute ${className}`}>
      <div className={`absolute ${spread}`} style={softGlow(color, alpha)} />
    </div>
  );
}
