import type { CSSProperties } from 'react';

/** A position from 1 as two digits: 1 → "01", 12 → "12". */
export function twoDigits(position: number): string {
  return String(position).padStart(2, '0');
}

function channel(hex: string, at: number): number {
  const v = parseInt(hex.slice(at, at + 2), 16) / 255;
  return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
}

function luminance(hex: string): number {
  return 0.2126 * channel(hex, 1) + 0.7152 * channel(hex, 3) + 0.0722 * channel(hex, 5);
}

export const LIGHT_INK = '#ffffff';
export const DARK_INK = '#0f172a';

/** Normal-size text needs this much contrast against what it stands on. */
export const TEXT_CONTRAST = 4.5;

/** The page surfaces text in a data colour stands on: the light page and the dark theme's card. */
export const LIGHT_SURFACE = '#f5fbff';
export const DARK_SURFACE = '#11243c';

const HEX = /^#[0-9a-f]{6}$/i;

/** Contrast ratio of two six-digit hex colours, from 1 to 21. */
export function contrastRatio(a: string, b: string): number {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

function mix(color: string, toward: string, share: number): string {
  const c = (hex: string, at: number) => parseInt(hex.slice(at, at + 2), 16);
  const part = (at: number) => Math.round(c(color, at) * (1 - share) + c(toward, at) * share);
  return `#${[1, 3, 5].map((at) => part(at).toString(16).padStart(2, '0')).join('')}`;
}

/**
 * `color` shaded just enough to read as text on `background`: towards black on
 * a light background, towards white on a dark one, in small steps so the hue
 * stays recognisable. A colour that already reads is returned as it is.
 */
export function readableOn(color: string, background: string, minimum = TEXT_CONTRAST): string {
  if (!HEX.test(color) || !HEX.test(background)) return color;
  const toward = luminance(background) > 0.18 ? '#000000' : '#ffffff';
  let shaded = color.toLowerCase();
  for (let share = 0.05; contrastRatio(shaded, background) < minimum && share <= 1; share += 0.05) {
    shaded = mix(color, toward, share);
  }
  return shaded;
}

/**
 * Text colour for a label filled with `color` (six-digit hex): white where it
 * reads, else dark ink where that reads better (sky, amber, green fills).
 */
export function inkOn(color: string): string {
  if (!HEX.test(color)) return LIGHT_INK;
  const white = contrastRatio(color, LIGHT_INK);
  return white >= TEXT_CONTRAST || white >= contrastRatio(color, DARK_INK) ? LIGHT_INK : DARK_INK;
}

/**
 * Fill and text colour of a label in `color`. A mid-tone that neither ink
 * reads on (violet) is darkened until white text does.
 */
export function labelColors(color: string): { backgroundColor: string; color: string } {
  const ink = inkOn(color);
  if (!HEX.test(color) || contrastRatio(color, ink) >= TEXT_CONTRAST) return { backgroundColor: color, color: ink };
  return { backgroundColor: readableOn(color, LIGHT_INK), color: LIGHT_INK };
}

type DataInkStyle = CSSProperties & Record<'--ink-light' | '--ink-dark', string>;

/**
 * Style for text written in a data colour on the page's surfaces: custom
 * properties with a shade for each theme, read by `DATA_INK_CLASS`.
 */
export function dataInkStyle(color: string): DataInkStyle {
  return { '--ink-light': readableOn(color, LIGHT_SURFACE), '--ink-dark': readableOn(color, DARK_SURFACE) } as DataInkStyle;
}

export const DATA_INK_CLASS = 'text-[color:var(--ink-light)] dark:text-[color:var(--ink-dark)]';
