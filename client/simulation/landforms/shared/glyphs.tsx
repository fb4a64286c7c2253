import { memo, type CSSProperties, type ReactNode } from 'react';
import { Animate, AnimateTransform, DashFlow, SmilSvg } from '../../shared/smil';
import { CARRIED_KEY_TIMES, carriedOpacity, type Drifter, type Point } from './geometry';

export interface StageProps {
  /** View-box width and height. */
  width: number;
  height: number;
  /** Tailwind classes of the box's background gradient. */
  background: string;
  /** Smallest height of the box in px. */
  minHeight: number;
  /** What the picture shows, for assistive technology. */
  label: string;
  children: ReactNode;
  /** Moving particles, drawn on a layer of their own over the picture. */
  overlay?: ReactNode;
  /**
   * Narrowest the picture is drawn, in px; a narrower screen scrolls it
   * sideways. By default a 12-unit label stays 10 px tall.
   */
  minWidth?: number;
}

/**
 * The picture and its moving particles each get a compositing layer of their
 * own, so that a frame of animation re-rasters only the layer that changed,
 * not the box's gradient under it or the still picture under the particles.
 */
const OWN_LAYER: CSSProperties = { willChange: 'transform' };

/** A landform picture: an SVG scaled to fit and centred in a box on a gradient. */
export function Stage({ width, height, background, minHeight, label, children, overlay, minWidth = Math.round((width * 10) / 12) }: StageProps) {
  const style: CSSProperties = { minHeight };
  return (
    <div className={`flex items-center overflow-x-auto overflow-y-hidden rounded-2xl border border-[var(--border-color)] ${background}`} style={style}>
      <div className="relative w-full" style={{ minWidth }}>
        <SmilSvg
          viewBox={`0 0 ${width} ${height}`}
          className="block h-auto w-full"
          style={OWN_LAYER}
          role="img"
          aria-label={label}
          preserveAspectRatio="xMidYMid meet"
        >
          {children}
        </SmilSvg>
        {overlay ? (
          <SmilSvg viewBox={`0 0 ${width} ${height}`} className="pointer-events-none absolute inset-0 h-full w-full" style={OWN_LAYER} aria-hidden="true">
            {overlay}
          </SmilSvg>
        ) : null}
      </div>
    </div>
  );
}

export interface CarriedDotsProps {
  dots: readonly Drifter[];
  r: number;
  fill: string;
  opacity: number;
  /** How far each dot is carried per run. */
  dx: number;
  /** Rise or fall of every dot over a run, unless a dot has its own. */
  dy?: number;
  dur: string;
}

/**
 * Grains carried one way by water or wind: each fades in, travels and fades
 * out, then starts again from its place. Never drawn moving upstream.
 */
export const CarriedDots = memo(function CarriedDots({ dots, r, fill, opacity, dx, dy = 0, dur }: CarriedDotsProps) {
  return (
    <g fill={fill} data-anim="carried">
      {dots.map((d, k) => (
        <circle key={k} cx={d.x} cy={d.y} r={r} opacity={opacity}>
          <AnimateTransform attributeName="transform" type="translate" values={`0 0;${dx} ${d.dy ?? dy}`} dur={dur} begin={`${d.delay}s`} />
          <Animate attributeName="opacity" values={carriedOpacity(opacity)} keyTimes={CARRIED_KEY_TIMES} dur={dur} begin={`${d.delay}s`} />
        </circle>
      ))}
    </g>
  );
});

export interface FlowArrowProps {
  from: Point;
  to: Point;
  color: string;
  width: number;
  /** Id of the arrow-head marker. */
  marker?: string;
  dash?: string;
  /** Dash offset the flow starts from, and its period. */
  flow?: { from: number; dur: string };
}

/** A dashed line whose dashes run toward its head: wind, water or a push. */
export function FlowArrow({ from, to, color, width, marker, dash = '8 8', flow }: FlowArrowProps) {
  return (
    <line
      x1={from.x}
      y1={from.y}
      x2={to.x}
      y2={to.y}
      stroke={color}
      strokeWidth={width}
      strokeDasharray={dash}
      markerEnd={marker ? `url(#${marker})` : undefined}
    >
      {flow ? <DashFlow from={flow.from} dur={flow.dur} /> : null}
    </line>
  );
}
