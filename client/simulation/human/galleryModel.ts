import type { LabGradient, LabTone } from '../shared/lab/model';

/** Header of a gallery scene card. */
export interface GalleryHeader {
  badge: string;
  title: string;
  subtitle: string;
  tone: LabTone;
  background: LabGradient;
  /** A radial glow over the gradient, centred at (x %, y %). */
  glow?: { color: string; x: number; y: number };
}

export interface IndicatorRow {
  label: string;
  full: number;
  low: number;
  color: string;
}

/** Fixed indicator bars; with a box, rows are placed inside it (first row 36 below its top). */
export interface IndicatorPanel {
  x: number;
  y: number;
  gap: number;
  barX: number;
  track: number;
  /** Seconds added per row to the pulse period. */
  step: number;
  box?: { width: number; height: number };
  /** Rows side by side instead of one under another. */
  across?: boolean;
  height?: number;
  rows: readonly IndicatorRow[];
}
