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

/**
 * Text colour for a label filled with `color` (six-digit hex). White stays
 * unless it falls below 3:1 against the fill, the floor for bold small print;
 * bright fills (sky, amber, green) then take dark ink.
 */
export function inkOn(color: string): string {
  if (!/^#[0-9a-f]{6}$/i.test(color)) return LIGHT_INK;
  const contrastWithWhite = 1.05 / (luminance(color) + 0.05);
  return contrastWithWhite < 3 ? DARK_INK : LIGHT_INK;
}
