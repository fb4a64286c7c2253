/**
 * Display rounding, half up, to `decimals` places. Goes through the decimal
 * exponent so that values like 1.005 (stored as 1.00499...) still round up.
 */
export function roundHalfUp(value: number, decimals = 0): number {
  if (!Number.isFinite(value)) return value;
  const shifted = Number(`${value}e${decimals}`);
  const rounded = Math.round(Number.isFinite(shifted) ? shifted : value * 10 ** decimals);
  const result = Number(`${rounded}e-${decimals}`);
  return Object.is(result, -0) ? 0 : result;
}

/** Fixed-decimal text of a half-up rounded value ("12.0", "3.46"). */
export function formatFixed(value: number, decimals = 0): string {
  return roundHalfUp(value, decimals).toFixed(decimals);
}

export function clamp(value: number, min: number, max: number): number {
  return Math.min(max, Math.max(min, value));
}

/** Angle brought into [0, 360). */
export function wrapDegrees(deg: number): number {
  const r = deg % 360;
  return r < 0 ? r + 360 : r === 0 ? 0 : r;
}

/** Angle brought into [-180, 180). */
export function wrapSignedDegrees(deg: number): number {
  const r = wrapDegrees(deg + 180) - 180;
  return r === 0 ? 0 : r;
}

/** Hours brought into [0, 24). */
export function wrapHours(hours: number): number {
  const r = hours % 24;
  return r < 0 ? r + 24 : r === 0 ? 0 : r;
}

/**
 * Local time as HH:MM: minutes rounded to the nearest whole minute, 60 minutes
 * carried into the hour, 24:00 wrapped to 00:00.
 */
export function formatClock(hours: number): string {
  const totalMinutes = Math.round(wrapHours(hours) * 60) % (24 * 60);
  const h = Math.floor(totalMinutes / 60);
  const m = totalMinutes % 60;
  return `${String(h).padStart(2, '0')}:${String(m).padStart(2, '0')}`;
}

/** Whole-percent text of a 0..1 ratio. */
export function formatPercent(ratio: number, decimals = 0): string {
  return `${formatFixed(ratio * 100, decimals)}%`;
}
