// Pure pieces of the parametric labs: the configuration every lab is made of,
// slider defaults, the scene background and the numbers of the shared
// animations. No React here, so lab models can import it and stay pure.

import { clamp } from '../../../lib/format';
import type { SimulationReading } from '../../SimulationContext';

export { clamp };

/** Colour family of a lab: its header badge, its card's border and shadow. */
export type LabTone =
  | 'amber'
  | 'blue'
  | 'cyan'
  | 'emerald'
  | 'green'
  | 'indigo'
  | 'lime'
  | 'orange'
  | 'red'
  | 'rose'
  | 'sky'
  | 'slate'
  | 'stone'
  | 'teal'
  | 'violet'
  | 'yellow';

/** One colour stop of a scene background; an unlisted offset sits at 0 % (first) or 100 % (last). */
export type GradientStop = readonly [color: string, offset?: number];

/** A linear scene background: CSS angle in degrees and its colour stops. */
export interface LabGradient {
  angle: number;
  stops: readonly GradientStop[];
}

/**
 * One slider of a lab. Values are integers, 10 to 90 unless the lab says
 * otherwise. A slider with a physical name carries its unit and real range
 * ("水温" 0 to 30 °C); one without a unit is a relative index and says so in
 * its label ("降雨强度指数").
 */
export interface LabParam<K extends string = string> {
  key: K;
  label: string;
  defaultValue: number;
  min?: number;
  max?: number;
  /** Unit printed after the value ("°C", "%", "‰"); none for an index. */
  unit?: string;
}

/** The fixed texts and looks of a lab: the frame texts, the header and the three sliders. */
export interface LabConfig<K extends string = string> {
  /** The knowledge id the lab serves. */
  id: string;
  /** Frame title, also the header title. */
  title: string;
  /** Frame description, also the header subtitle. */
  description: string;
  facts: readonly string[];
  tip: string;
  /** Header badge (English, shown upper case). */
  badge: string;
  tone: LabTone;
  background: LabGradient;
  params: readonly LabParam<K>[];
}

/** The current slider values of a lab, by parameter key. */
export type LabValues<K extends string = string> = Readonly<Record<K, number>>;

/** One current reading of a lab ("颈部宽度" "79"), for the experiment report. */
export type LabReading = SimulationReading;

/** A readout line of a panel: its text and its colour. */
export interface ReadoutLine {
  text: string;
  color: string;
}

export const LAB_SLIDER_MIN = 10;
export const LAB_SLIDER_MAX = 90;

/** Every slider at its default: the state a lab mounts with. */
export function labDefaults<K extends string>(params: readonly LabParam<K>[]): LabValues<K> {
  const values = {} as Record<K, number>;
  for (const p of params) values[p.key] = p.defaultValue;
  return values;
}

/** A value with its unit as printed: "58", "20 °C", "35 ‰", "45%", "30°". */
export function withUnit(value: number | string, unit?: string): string {
  if (!unit) return String(value);
  return unit === '%' || unit === '°' ? `${value}${unit}` : `${value} ${unit}`;
}

/** The slider values as report readings, in slider order ("流量指数" "58", "水温" "20 °C"). */
export function paramReadings<K extends string>(params: readonly LabParam<K>[], values: LabValues<K>): LabReading[] {
  return params.map((p) => ({ label: p.label, value: withUnit(values[p.key], p.unit) }));
}

/** A readout line's text, as the panel prints it: label, full-width colon, value. */
export function readingText(reading: LabReading): string {
  return `${reading.label}：${reading.value}`;
}

/** Panel lines of readings, each in its colour (a reading without a colour takes the last one). */
export function readoutLines(readings: readonly LabReading[], colors: readonly string[]): ReadoutLine[] {
  return readings.map((r, i) => ({ text: readingText(r), color: colors[Math.min(i, colors.length - 1)] }));
}

/** CSS of a scene background, e.g. "linear-gradient(135deg, #082f49 0%, #0f172a 48%, #451a03 100%)". */
export function gradientCss({ angle, stops }: LabGradient): string {
  const last = stops.length - 1;
  const parts = stops.map(([color, offset], i) => `${color} ${offset ?? (i === last ? 100 : 0)}%`);
  return `linear-gradient(${angle}deg, ${parts.join(', ')})`;
}

/** Track length of a meter, in scene units. */
export const METER_TRACK = 120;

/** Bar width of a meter reading 0 to 100: its share of the track (× `scale` of full), kept between 6 and the track. */
export function meterWidth(value: number, scale = 1): number {
  return Math.min(METER_TRACK, Math.max(6, (scale * METER_TRACK * value) / 100));
}

/** `values` text of a pulse: from a to b and back to a. */
export function pulseValues(a: number | string, b: number | string): string {
  return `${a};${b};${a}`;
}

/** `values` of a dash offset running from `from` towards 0 in `steps` even steps (0 itself is `from` again, a whole period on). */
export function dashSteps(from: number, steps: number): string {
  const n = Math.max(1, Math.round(steps));
  return Array.from({ length: n }, (_, i) => Number((from - (from * i) / n).toFixed(3))).join(';');
}

/** Seconds as an SVG clock value ("1.8s"); durations below 0.05 s are lifted to it. */
export function seconds(value: number): string {
  return `${Math.max(0.05, Number(value.toFixed(4)))}s`;
}

/**
 * Begin time of particle k of a stream that releases one every `delay`
 * seconds, `phase` seconds into the stream. Negative, so the stream is already flowing when the scene appears
 * instead of every particle waiting at the origin for its start.
 */
export function particleBegin(k: number, delay: number, phase = 0): string {
  const lead = Number((k * delay + phase).toFixed(4));
  return lead === 0 ? '0s' : `${-lead}s`;
}

/** Where particle k of `count` rests along its path when motion is reduced: spread evenly. */
export function particleRestFraction(k: number, count: number): number {
  return count <= 1 ? 0 : Number(((k % count) / count).toFixed(4));
}
