import type { ReactElement } from 'react';
import { ResponsiveContainer } from 'recharts';
import { useFirstPaintDone } from '../../lib/useFirstPaint';

interface ChartBoxProps {
  height: number | '100%';
  /** Size the chart has before its box is measured. */
  initialDimension?: { width: number; height: number };
  children: ReactElement;
}

/**
 * A chart as wide as its box. On a lesson page opened cold it is drawn right
 * after the first screen has been painted: building a chart takes longer than
 * the rest of the page, and would hold the page's text back.
 */
export function ChartBox({ height, initialDimension, children }: ChartBoxProps) {
  const painted = useFirstPaintDone();
  if (!painted) return <div style={{ width: '100%', height }} aria-hidden="true" />;
  return (
    <ResponsiveContainer width="100%" height={height} initialDimension={initialDimension}>
      {children}
    </ResponsiveContainer>
  );
}
