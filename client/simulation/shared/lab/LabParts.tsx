// The visible pieces every parametric lab is built from: the header, the
// sliders, the scene card and the two in-scene readouts (panel and meter).

import { memo, useId, type ReactNode } from 'react';
import { roundHalfUp } from '../../../lib/format';
import { Pulse } from './animation';
import { LAB_SLIDER_MAX, LAB_SLIDER_MIN, METER_TRACK, gradientCss, meterWidth, withUnit, type LabGradient, type LabTone, type ReadoutLine } from './model';
import { LAB_TONES } from './tones';

export interface LabHeaderProps {
  /** English badge text, shown upper case. */
  label: string;
  /** One line on what the scene shows; left out where the page around already says it. */
  subtitle?: string;
  tone: LabTone;
}

/**
 * Badge and, where asked, one line of explanation at the top of a lab card.
 * The lab's title is not repeated here: the frame or the page above names it.
 */
export const LabHeader = memo(function LabHeader({ label, subtitle, tone }: LabHeaderProps) {
  return (
    <div className="flex flex-wrap items-center gap-x-3 gap-y-1 px-5 py-3 sm:px-6">
      <span
        className={`inline-flex rounded-full border px-3 py-1 text-[11px] font-extrabold uppercase tracking-[0.2em] ${LAB_TONES[tone].badge}`}
      >
        {label}
      </span>
      {subtitle ? <p className="min-w-[14rem] flex-1 text-sm leading-relaxed text-slate-300">{subtitle}</p> : null}
    </div>
  );
});

export interface LabSliderProps {
  label: string;
  value: number;
  onChange: (value: number) => void;
  min?: number;
  max?: number;
  unit?: string;
}

/** A labelled range input, 10 to 90 in steps of 1 unless told otherwise; the line above reads "label：value unit". */
export const LabSlider = memo(function LabSlider({ label, value, onChange, min = LAB_SLIDER_MIN, max = LAB_SLIDER_MAX, unit }: LabSliderProps) {
  const id = useId();
  return (
    <label className="control-panel min-w-0" htmlFor={id}>
      <span className="control-label">
        {label}：<span className="tabular-nums">{withUnit(value, unit)}</span>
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
        aria-valuetext={withUnit(value, unit)}
        onChange={(e) => onChange(Number(e.target.value))}
      />
    </label>
  );
});

/** Sliders side by side where each gets at least 13rem, stacked below that (follows the lab's own width, not the window's). */
export function LabSliderGrid({ children }: { children: ReactNode }) {
  return <div className="grid gap-4 [grid-template-columns:repeat(auto-fit,minmax(13rem,1fr))]">{children}</div>;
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
 * Narrowest the scene is drawn, in CSS px. Scene text is 15 units or more, so
 * it stays about 10 px or more on a phone; narrower screens scroll the scene
 * sideways instead of shrinking its labels out of reading.
 */
export const SCENE_MIN_WIDTH = 640;

/**
 * The 920 × 430 scene on its gradient. Full width and at most 430 px high; on
 * narrow screens it keeps its proportions and scrolls sideways.
 */
export function LabScene({ background, label, backdrop, children }: LabSceneProps) {
  const style = { background: gradientCss(background), maxHeight: SCENE_HEIGHT };
  const hasBackdrop = backdrop !== undefined && backdrop !== null;
  return (
    <div className="overflow-x-auto" data-lab-scene="">
      <div className="relative" style={{ minWidth: SCENE_MIN_WIDTH }} role="img" aria-label={label}>
        <svg viewBox={sceneBox} className="block h-auto w-full" style={style} aria-hidden="true">
          {hasBackdrop ? backdrop : children}
        </svg>
        {hasBackdrop ? (
          // Its own compositing layer: the animation repaints this layer only.
          <svg viewBox={sceneBox} className="absolute inset-0 h-full w-full" style={{ willChange: 'transform' }} aria-hidden="true">
            {children}
          </svg>
        ) : null}
      </div>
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

/** Size of scene text a learner reads, in scene units (about 13 px at full width, 10 px on a phone). */
export const SCENE_TEXT = 15;

/** A dark rounded panel in the scene with up to three coloured lines of readings. */
export function ReadoutPanel({ x, y, width, height, stroke, lines, lineY = DEFAULT_LINE_Y }: ReadoutPanelProps) {
  return (
    <g transform={`translate(${x} ${y})`}>
      <rect width={width} height={height} rx={24} fill="#020617" fillOpacity={0.72} stroke={stroke} strokeWidth={1} />
      {lines.map((line, i) => (
        <text key={i} x={22} y={lineY[i] ?? DEFAULT_LINE_Y[i]} fill={line.color} fontSize={SCENE_TEXT} fontWeight={900}>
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
  /** 0 to 100. */
  value: number;
  /** What is printed beside the bar; the rounded value by default. */
  text?: string;
  color: string;
}

export const METER_WIDTH = 200;
export const METER_HEIGHT = 48;

/**
 * A meter in the scene: label above, a bar over its track and the value
 * printed beside it. The bar pulses between 0.7 of its width and its width;
 * it never runs past the track.
 */
export function LabMeter({ x, y, label, value, text, color }: LabMeterProps) {
  const full = meterWidth(value);
  return (
    <g transform={`translate(${x} ${y})`}>
      <rect width={METER_WIDTH} height={METER_HEIGHT} rx={14} fill="#020617" fillOpacity={0.78} stroke="#334155" />
      <text x={14} y={20} fill="#e2e8f0" fontSize={SCENE_TEXT} fontWeight={900}>
        {label}
      </text>
      <rect x={14} y={29} width={METER_TRACK} height={9} rx={5} fill="#1e293b" />
      <rect x={14} y={29} width={full} height={9} rx={5} fill={color} data-meter-value={value}>
        <Pulse attr="width" from={meterWidth(value, 0.7)} to={full} dur={2} />
      </rect>
      <text x={METER_WIDTH - 14} y={39} textAnchor="end" fill="#f8fafc" fontSize={SCENE_TEXT} fontWeight={900} className="tabular-nums">
        {text ?? roundHalfUp(value)}
      </text>
    </g>
  );
}
