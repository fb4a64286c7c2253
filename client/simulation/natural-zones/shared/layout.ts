import { clamp } from '../../../lib/format';

/** Text sizes (px) of a scene drawn one unit per pixel at `width` px. */
export interface SceneText {
  /** Main labels. */
  main: number;
  /** Secondary labels and scale ticks. */
  small: number;
  /** Narrow screens draw a simpler, taller layout. */
  compact: boolean;
}

/** Width a scene assumes before it is measured (and in tests). */
export const DEFAULT_SCENE_WIDTH = 960;

/**
 * 14 px main and 12 px secondary labels on a lesson page; they grow with a
 * wider stage (presentation), and phones keep 12 and 11 px, drawn at 1:1.
 */
export function sceneText(width: number): SceneText {
  if (width < 600) return { main: 12, small: 11, compact: true };
  const grow = clamp(width / 900, 1, 1.45);
  return { main: Math.round(14 * grow), small: Math.round(12 * grow), compact: false };
}

/** A label to be placed along a line: centred at `center`, `width` wide (scene units). */
export interface LabelSlot {
  center: number;
  width: number;
}

/**
 * Rows for labels along a line so that no two in one row overlap: each goes
 * into the first row where it clears the last label by `gap`.
 */
export function labelRows(slots: readonly LabelSlot[], gap = 6): number[] {
  const rowEnds: number[] = [];
  return slots.map(({ center, width }) => {
    const left = center - width / 2;
    let row = rowEnds.findIndex((end) => left >= end + gap);
    if (row < 0) {
      row = rowEnds.length;
      rowEnds.push(-Infinity);
    }
    rowEnds[row] = center + width / 2;
    return row;
  });
}

/** Width of a label of CJK and Latin text at `fontSize` px (a CJK glyph is one em, others about 0.6). */
export function textWidth(text: string, fontSize: number): number {
  let em = 0;
  for (const ch of text) em += /[\u2e80-\uffff]/.test(ch) ? 1 : 0.6;
  return em * fontSize;
}

/** Keeps a label of `width` centred at `center` inside [0, extent]. */
export function keepInside(center: number, width: number, extent: number): number {
  return clamp(center, width / 2, Math.max(width / 2, extent - width / 2));
}

/**
 * Centres for labels `rowHeight` tall stacked in a column: each as near its
 * wish as it can be without overlapping, kept within [min, max].
 */
export function spreadLabels(wishes: readonly number[], rowHeight: number, min: number, max: number): number[] {
  const order = wishes.map((y, i) => [y, i] as const).sort((a, b) => a[0] - b[0]);
  const placed = order.map(([y]) => y);
  for (let k = 0; k < placed.length; k++) placed[k] = Math.max(placed[k], k ? placed[k - 1] + rowHeight : min + rowHeight / 2);
  for (let k = placed.length - 1; k >= 0; k--)
    placed[k] = Math.min(placed[k], k < placed.length - 1 ? placed[k + 1] - rowHeight : max - rowHeight / 2);
  const out = new Array<number>(wishes.length);
  order.forEach(([, i], k) => (out[i] = placed[k]));
  return out;
}
