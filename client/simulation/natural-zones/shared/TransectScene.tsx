import { memo, type ReactNode } from 'react';
import { inkOn } from '../../../lib/display';
import { BELTS, type BeltRun } from './belts';
import { BeltGlyph } from './Glyphs';
import { keepInside, labelRows, sceneText, textWidth } from './layout';
import { useSceneWidth } from './useSceneWidth';

export interface TransectCurve {
  /** Name with unit ("年均温 °C"). */
  label: string;
  colour: string;
  /** [position, value] in model units. */
  points: readonly (readonly [number, number])[];
  min: number;
  max: number;
  /** Values to mark with a dashed level and its text ("0°C"). */
  levels?: readonly { value: number; text: string }[];
}

export interface TransectTick {
  at: number;
  text: string;
}

export interface TransectSceneProps {
  /** Describes the picture for assistive technology. */
  label: string;
  /** Model range of the transect, drawn left to right. */
  from: number;
  to: number;
  runs: readonly BeltRun[];
  curves: readonly TransectCurve[];
  ticks: readonly TransectTick[];
  /** The learner's position and the lines of its callout. */
  marker: { at: number; lines: readonly string[] };
  /** Drawn behind the rest (a sea, winds), given the model-to-screen map and the ground line. */
  decor?: (xOf: (v: number) => number, groundY: number, size: number) => ReactNode;
}

/**
 * A transect: curves of the climate above, the belts on the ground with their
 * plants, names below and the marker across all. One unit per pixel, so the
 * texts keep their size on any screen.
 */
export function TransectScene(props: TransectSceneProps) {
  const [ref, width] = useSceneWidth<HTMLDivElement>();
  return (
    <div ref={ref} className="w-full overflow-hidden rounded-2xl border border-[var(--border-color)] bg-gradient-to-b from-sky-50 to-white dark:from-slate-900 dark:to-slate-950">
      <TransectSvg {...props} width={width} />
    </div>
  );
}

const TransectSvg = memo(function TransectSvg({
  label,
  from,
  to,
  runs,
  curves,
  ticks,
  marker,
  decor,
  width,
}: TransectSceneProps & { width: number }) {
  const text = sceneText(width);
  const pad = text.compact ? 14 : 28;
  const xOf = (v: number) => pad + ((v - from) / (to - from)) * (width - 2 * pad);
  const lineH = text.main + 6;
  const calloutH = marker.lines.length * lineH + 12;
  const curveTop = calloutH + 10 + curves.length * (text.small + 6) + 6;
  const curveH = text.compact ? 90 : 130;
  const glyph = text.compact ? 26 : 40;
  const groundY = curveTop + curveH + glyph + 10;
  const stripH = text.compact ? 14 : 18;

  const labelFont = text.small;
  const slots = runs.map((run) => {
    const w = textWidth(BELTS[run.belt].vegetation, labelFont) + 8;
    return { center: keepInside((xOf(run.from) + xOf(run.to)) / 2, w, width), width: w };
  });
  const rows = labelRows(slots, 4);
  const rowH = labelFont + 8;
  const labelTop = groundY + stripH + 10;
  const nRows = Math.max(1, ...rows.map((r) => r + 1));
  const tickY = labelTop + nRows * rowH + 8;
  const height = tickY + text.small + 14;

  const mx = xOf(marker.at);
  const calloutW = Math.max(...marker.lines.map((l) => textWidth(l, text.main))) + 20;
  const calloutX = keepInside(mx, calloutW, width) - calloutW / 2;

  return (
    <svg width={width} height={height} viewBox={`0 0 ${width} ${height}`} role="img" aria-label={label} className="block" data-testid="transect">
      {decor?.(xOf, groundY, glyph)}
      {curves.map((curve, i) => {
        const yOf = (v: number) => curveTop + ((curve.max - v) / (curve.max - curve.min)) * curveH;
        const d = curve.points.map(([x, v], k) => `${k ? 'L' : 'M'} ${xOf(x).toFixed(1)} ${yOf(v).toFixed(1)}`).join(' ');
        return (
          <g key={curve.label}>
            {curve.levels?.map((level) => (
              <g key={level.text}>
                <line x1={pad} x2={width - pad} y1={yOf(level.value)} y2={yOf(level.value)} stroke="#94a3b8" strokeDasharray="4 4" />
                <text x={width - pad} y={yOf(level.value) - 4} textAnchor="end" fontSize={text.small} fill="#475569" className="dark:fill-slate-300">
                  {level.text}
                </text>
              </g>
            ))}
            <path d={d} fill="none" stroke={curve.colour} strokeWidth={3} strokeLinejoin="round" />
            <text x={pad} y={calloutH + 10 + text.small + i * (text.small + 6)} fontSize={text.small} fontWeight={700} fill={curve.colour}>
              {curve.label}
            </text>
          </g>
        );
      })}

      {runs.map((run) => {
        const x0 = xOf(run.from);
        const x1 = xOf(run.to);
        const n = Math.max(0, Math.floor((x1 - x0) / (glyph * 0.8)));
        const step = (x1 - x0) / Math.max(1, n);
        return (
          <g key={`${run.belt}-${run.from}`} data-belt={run.belt}>
            <rect x={x0} y={groundY} width={Math.max(0, x1 - x0)} height={stripH} fill={BELTS[run.belt].colour} />
            {Array.from({ length: n }, (_, k) => (
              <BeltGlyph key={k} belt={run.belt} x={x0 + step * (k + 0.5)} y={groundY} size={glyph} />
            ))}
          </g>
        );
      })}
      <line x1={pad} x2={width - pad} y1={groundY} y2={groundY} stroke="#57534e" strokeWidth={1.5} />

      {runs.map((run, i) => {
        const slot = slots[i];
        const y = labelTop + rows[i] * rowH;
        const cx = (xOf(run.from) + xOf(run.to)) / 2;
        const colour = BELTS[run.belt].colour;
        return (
          <g key={`label-${run.belt}-${run.from}`}>
            <line x1={cx} x2={slot.center} y1={groundY + stripH} y2={y} stroke="#94a3b8" />
            <rect x={slot.center - slot.width / 2} y={y} width={slot.width} height={rowH - 4} rx={4} fill={colour} />
            <text x={slot.center} y={y + labelFont} textAnchor="middle" fontSize={labelFont} fontWeight={600} fill={inkOn(colour)}>
              {BELTS[run.belt].vegetation}
            </text>
          </g>
        );
      })}

      {ticks.map((tick) => (
        <text
          key={tick.text}
          x={keepInside(xOf(tick.at), textWidth(tick.text, text.small), width)}
          y={tickY + text.small}
          textAnchor="middle"
          fontSize={text.small}
          fill="#475569"
          className="dark:fill-slate-300"
        >
          {tick.text}
        </text>
      ))}

      <line x1={mx} x2={mx} y1={calloutH} y2={tickY} stroke="#dc2626" strokeWidth={2} strokeDasharray="6 4" data-testid="transect-marker" />
      <circle cx={mx} cy={groundY} r={6} fill="#dc2626" stroke="#fff" strokeWidth={2} />
      <g>
        <rect x={calloutX} y={2} width={calloutW} height={calloutH - 4} rx={8} fill="#0f172a" opacity={0.9} />
        {marker.lines.map((line, k) => (
          <text key={k} x={calloutX + 10} y={2 + 6 + (k + 1) * lineH - 6} fontSize={text.main} fontWeight={k === 0 ? 700 : 500} fill="#ffffff">
            {line}
          </text>
        ))}
      </g>
    </svg>
  );
});
