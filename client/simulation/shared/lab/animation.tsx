// Declarative SVG motion of the labs: flowing dashes, pulses and particles.
// Nothing here runs a timer; the browser repeats each animation on its own,
// and every component takes its numbers from the current render. With reduced
// motion asked for, each draws its still picture instead.

import type { SVGProps } from 'react';
import { useReducedMotion } from 'framer-motion';
import { dashSteps, particleBegin, particleRestFraction, pulseValues, seconds } from './model';

/** True while the scene may move (the learner has not asked for reduced motion). */
export function useLabMotion(): boolean {
  return !useReducedMotion();
}

export interface FlowingDashesProps extends Omit<SVGProps<SVGPathElement>, 'from' | 'to' | 'd'> {
  d: string;
  /** Dash and gap lengths. */
  dash: readonly [number, number];
  /** Seconds for the dash offset to run from `from` to 0. */
  dur: number;
  /** Start of the dash offset; by default two dash periods, so the loop is seamless. */
  from?: number;
  /**
   * Steps per cycle. The dashes advance in small steps rather than on every
   * frame: repainting a long dashed path is the costliest part of a lab scene.
   */
  steps?: number;
}

/** A dashed stroke whose dashes run along the path, from its start towards its end. */
export function FlowingDashes({ d, dash, dur, from, steps = 16, fill = 'none', strokeLinecap = 'round', ...rest }: FlowingDashesProps) {
  const moving = useLabMotion();
  const start = from ?? 2 * (dash[0] + dash[1]);
  return (
    <path d={d} fill={fill} strokeLinecap={strokeLinecap} strokeDasharray={`${dash[0]} ${dash[1]}`} {...rest}>
      {moving ? <animate attributeName="stroke-dashoffset" values={dashSteps(start, steps)} calcMode="discrete" dur={seconds(dur)} repeatCount="indefinite" /> : null}
    </path>
  );
}

export interface PulseProps {
  /** The attribute to animate ("height", "r", "opacity", "y1", ...). */
  attr: string;
  /** The drawn value, where each cycle starts and ends. */
  from: number | string;
  /** The turning value. */
  to: number | string;
  /** Seconds of one full cycle (from → to → from). */
  dur: number;
  /** Seconds before the first cycle. */
  begin?: number;
  /**
   * False for one-way motion that starts over each cycle (falling rain, a
   * rising wisp): from → to, then a jump back to `from`.
   */
  returns?: boolean;
}

/** Put inside an element: runs one of its attributes from `from` to `to` and back, forever. */
export function Pulse({ attr, from, to, dur, begin, returns = true }: PulseProps) {
  const moving = useLabMotion();
  if (!moving) return null;
  return (
    <animate
      attributeName={attr}
      values={returns ? pulseValues(from, to) : `${from};${to}`}
      dur={seconds(dur)}
      begin={begin ? seconds(begin) : undefined}
      repeatCount="indefinite"
    />
  );
}

export interface PulseTransformProps {
  type?: 'translate' | 'scale' | 'rotate';
  /** Transform values as SVG writes them ("0 0", "18 12"). */
  from: string;
  to: string;
  dur: number;
  /** Seconds before the first cycle. */
  begin?: number;
  /** False for one-way motion that starts over each cycle (a falling streak). */
  returns?: boolean;
}

/** Put inside a group: moves it from one transform to another and back, forever (a shake, a sway). */
export function PulseTransform({ type = 'translate', from, to, dur, begin, returns = true }: PulseTransformProps) {
  const moving = useLabMotion();
  if (!moving) return null;
  return (
    <animateTransform
      attributeName="transform"
      type={type}
      values={returns ? pulseValues(from, to) : `${from};${to}`}
      dur={seconds(dur)}
      begin={begin ? seconds(begin) : undefined}
      additive="sum"
      repeatCount="indefinite"
    />
  );
}

export interface StandingColumnProps extends Omit<SVGProps<SVGRectElement>, 'x' | 'y' | 'width' | 'height'> {
  x: number;
  /** The line the column stands on; its top moves while its foot stays. */
  baseY: number;
  width: number;
  /** Drawn height, where each pulse starts and ends. */
  height: number;
  /** Height at the turn of the pulse; no pulse when left out. */
  low?: number;
  dur?: number;
}

/** A bar standing on a base line whose height pulses: a water level, a heat column, a liquid in a bottle. */
export function StandingColumn({ x, baseY, width, height, low, dur = 2, ...rest }: StandingColumnProps) {
  const h = Math.max(0, height);
  return (
    <rect x={x} y={baseY - h} width={width} height={h} {...rest}>
      {low !== undefined ? (
        <>
          <Pulse attr="height" from={h} to={Math.max(0, low)} dur={dur} />
          <Pulse attr="y" from={baseY - h} to={baseY - Math.max(0, low)} dur={dur} />
        </>
      ) : null}
    </rect>
  );
}

export interface ParticlesProps {
  /** The path every particle travels, start to end. */
  path: string;
  count: number;
  /** Seconds for one particle to travel the path. */
  dur: number;
  /** Seconds between two particles. */
  delay: number;
  /** Seconds the whole stream is shifted by (streams that interleave). */
  phase?: number;
  radius: number | ((k: number) => number);
  fill: string | ((k: number) => string);
  opacity?: number | ((k: number) => number);
}

/** A stream of small circles along a path; with reduced motion they rest spread along it. */
export function Particles({ path, count, dur, delay, phase = 0, radius, fill, opacity }: ParticlesProps) {
  const moving = useLabMotion();
  const at = <T,>(v: T | ((k: number) => T), k: number): T => (typeof v === 'function' ? (v as (k: number) => T)(k) : v);
  return (
    <g>
      {Array.from({ length: count }, (_, k) => {
        const rest = particleRestFraction(k, count);
        return (
          // Keyed by the path, so a new route restarts the stream instead of jumping mid-way.
          <circle key={`${path}-${k}`} r={at(radius, k)} fill={at(fill, k)} opacity={opacity === undefined ? undefined : at(opacity, k)}>
            {moving ? (
              <animateMotion path={path} dur={seconds(dur)} begin={particleBegin(k, delay, phase)} repeatCount="indefinite" />
            ) : (
              <animateMotion path={path} dur="1s" keyPoints={`${rest};${rest}`} keyTimes="0;1" calcMode="linear" fill="freeze" />
            )}
          </circle>
        );
      })}
    </g>
  );
}
