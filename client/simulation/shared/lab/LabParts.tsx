// The visible pieces every parametric lab is built from: the header, the
// sliders, the scene card and the two in-scene readouts (panel and meter).

import { memo, useId, type ReactNode } from 'react';
import { Pulse } from './animation';
import { LAB_SLIDER_MAX, LAB_SLIDER_MIN, gradientCss, meterWidth, type LabGradient, type LabTone, type ReadoutLine } from './model';
import { LAB_TONES } from './tones';

export interface LabHeaderProps {
  /** English badge text, shown upper case. */
  label: string;
  title: string;
  subtitle: string;
  tone: LabTone;
}

/** Badge, heading and one line of explanation at the top of a lab card. */
export const LabHeader = memo(function LabHeader({ label, title, subtitle, tone }: LabHeaderProps) {
  return (
    <div className="p-5 sm:p-6">
      <span
        className={`inline-flex rounded-full border px-3 py-1 text-[11px] font-extrabold uppercase tracking-[0.2em] ${LAB_TONES[tone].badge}`}
      >
        {label}
      </span>
      <h3 className="mt-3 text-2xl font-extrabold tracking-tight text-white">{title}</h3>
      <p className="mt-1 text-sm leading-relaxed text-slate-400">{subtitle}</p>
    </div>
  );
});

export interface LabSliderProps {
  label: string;
  value: number;
  onChange: (value: number) => void;
  min?: number;
  max?: number;
}

/** A labelled range input, 10 to 90 in steps of 1 unless told otherwise; the line above reads "label：value". */
export const LabSlider = memo(function LabSlider({ label, value, onChange, min = LAB_SLIDER_MIN, max = LAB_SLIDER_MAX }: LabSliderProps) {
  const id = useId();
  return (
    <label className="control-panel" htmlFor={id}>
      <span className="control-label">
        {label}：<span className="tabular-nums">{value}</span>
      </span>
      <input
        id={id}
        type="range"
        className="control-slider"
        min={min}
        max={max}
        step={1}
        value={value}
        aria-label={label}
        onChange={(e) => onChange(Number(e.target.value))}
      />
    </label>
  );
});

/** Three sliders side by side from medium width up, stacked below it. */
export function LabSliderGrid({ children }: { children: ReactNode }) {
  return <div className="grid gap-4 md:grid-cols-3">{children}</div>;
}

export const SCENE_WIDTH = 920;
export const SCENE_HEIGHT = 430;

export interface LabSceneProps {
  background: LabGradient;
  /** What the picture shows, for assistive technology. */
  label: string;
  /**
   * Still shapes drawn under the scene in a layer of their own, so the moving
   * parts above them repaint without repainting these (large fills, terrain).
   */
  backdrop?: ReactNode;
  children: ReactNode;
}

const sceneBox = `0 0 ${SCENE_WIDTH} ${SCENE_HEIGHT}`;

/**
 * The 920 × 430 scene on its gradient. Full width and at most 430 px high; on
 * narrow screens it keeps its proportions instead of letterboxing a tiny picture.
 */
export function LabScene({ background, label, backdrop, children }: LabSceneProps) {
  const style = { background: gradientCss(background), maxHeight: SCENE_HEIGHT };
  if (backdrop === undefined || backdrop === null) {
    return (
      <svg viewBox={sceneBox} className="block h-auto w-full" style={style} role="img" aria-label={label}>
        {children}
      </svg>
    );
  }
  return (
    <div className="relative" role="img" aria-label={label}>
      <svg viewBox={sceneBox} className="block h-auto w-full" style={style} aria-hidden="true">
        {backdrop}
      </svg>
      {/* Its own compositing layer: the animation repaints this layer only. */}
      <svg viewBox={sceneBox} className="absolute inset-0 h-full w-full" style={{ willChange: 'transform' }} aria-hidden="true">
        {children}
      </svg>
    </div>
  );
}

export interface LabCardProps {
  tone: LabTone;
  header: ReactNode;
  children: ReactNode;
}

/** The dark lab card: 2rem corners, a light border and a shadow tinted with the tone; header above the scene. */
export function LabCard({ tone, header, children }: LabCardProps) {
  return (
    <div className={`overflow-hidden rounded-[2rem] border bg-slate-950 shadow-2xl ${LAB_TONES[tone].card}`}>
      {header}
      {children}
    </div>
  );
}

export interface ReadoutPanelProps {
  x: number;
  y: number;
  width: number;
  height: number;
  /** Outline colour. */
  stroke: string;
  /** Up to three lines, each in its own colour. */
  lines: readonly ReadoutLine[];
  /** Baselines of the lines inside the panel. */
  lineY?: readonly number[];
}

const DEFAULT_LINE_Y = [34, 64, 94] as const;

/** A dark rounded panel in the scene with up to three coloured lines of readings. */
export function ReadoutPanel({ x, y, width, height, stroke, lines, lineY = DEFAULT_LINE_Y }: ReadoutPanelProps) {
  return (
    <g transform={`translate(${x} ${y})`}>
      <rect width={width} height={height} rx={24} fill="#020617" fillOpacity={0.72} stroke={stroke} strokeWidth={1} />
      {lines.map((line, i) => (
        <text key={i} x={22} y={lineY[i] ?? DEFAULT_LINE_Y[i]} fill={line.color} fontSize={13} fontWeight={900}>
          {line.text}
        </text>
      ))}
    </g>
  );
}

export interface LabMeterProps {
  x: number;
  y: number;
  label: string;
  value: number;
  color: string;
}

/**
 * A meter in the scene: label and a bar over a 78-wide track, the bar's width
 * pulsing between 0.55 × value and 0.78 × value (never below 6). No number is printed;
 * values above 100 run past the track.
 */
export function LabMeter({ x, y, label, value, color }: LabMeterProps) {
  const full = meterWidth(value);
  return (
    <g transform={`translate(${x} ${y})`}>
      <rect width={180} height={42} rx={16} fill="#020617" fillOpacity={0.72} stroke="#334155" />
      <text x={18} y={26} fill="#cbd5e1" fontSize={12} fontWeight={900}>
        {label}
      </text>
      <rect x={82} y={16} width={78} height={9} rx={5} fill="#1e293b" />
      <rect x={82} y={16} width={full} height={9} rx={5} fill={color} data-meter-value={value}>
        <Pulse attr="width" from={meterWidth(value, 0.55)} to={full} dur={2} />
      </rect>
    </g>
  );
}
