import { useMemo, useState } from 'react';
import { inkOn } from '../../../lib/display';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { latitudeText } from '../shared/belts';
import { sceneText, textWidth } from '../shared/layout';
import { useSceneWidth } from '../shared/useSceneWidth';
import {
  CASES,
  FACTOR_ORDER,
  NON_ZONALITY_FRAME,
  NON_ZONALITY_KEY_POINTS,
  NON_ZONALITY_OBSERVE,
  SHOWN_COLOURS,
  SHOWN_NAMES,
  nonZonalReadout,
  strips,
  type Factor,
  type ShownRun,
} from './model';

export const NonZonalitySimulation = framedView('NonZonalitySimulation', NON_ZONALITY_FRAME, NonZonalityScene);
export default NonZonalitySimulation;

const FACTOR_CHOICES = FACTOR_ORDER.map((key) => ({ key, label: CASES[key].label, detail: CASES[key].place }));

function NonZonalityScene() {
  const [factor, setFactor] = useState<Factor>('warm-current');
  const [amounts, setAmounts] = useState<Record<Factor, number>>(() => ({
    'warm-current': CASES['warm-current'].slider.initial,
    'cold-current': CASES['cold-current'].slider.initial,
    plateau: CASES.plateau.slider.initial,
  }));
  const c = CASES[factor];
  const amount = amounts[factor];
  const s = useMemo(() => strips(factor, amount), [factor, amount]);
  const r = nonZonalReadout(factor, amount);
  const edge = (lat: number | null) => (lat === null ? '无' : latitudeText(Math.round(lat)));
  return (
    <>
      <p className="text-sm leading-relaxed text-[var(--text-secondary)]">{NON_ZONALITY_OBSERVE}</p>
      <ChoiceButtons label="非地带性因素" choices={FACTOR_CHOICES} value={factor} onChange={setFactor} className="grid grid-cols-1 gap-2 sm:grid-cols-3" />
      <StripScene factor={factor} zonal={s.zonal} actual={s.actual} amount={amount} />
      <div className="control-panel">
        <SliderControl
          label={c.slider.label}
          value={amount}
          min={c.slider.min}
          max={c.slider.max}
          step={c.slider.step}
          display={`${amount} ${c.slider.unit}`}
          onChange={(v) => setAmounts((a) => ({ ...a, [factor]: v }))}
        />
        <p className="text-sm leading-relaxed text-[var(--text-secondary)]">{c.explain}</p>
      </div>
      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        <InfoCard title="案例" value={c.place} kind="text" />
        <InfoCard title={`${c.watch.name}（按纬度）`} value={edge(r.zonalEdge)} kind="text" />
        <InfoCard title={`${c.watch.name}（实际）`} value={edge(r.actualEdge)} kind="text" />
        <InfoCard title="偏离" value={r.shiftText} kind="text" />
      </div>
      <KeyPointList items={NON_ZONALITY_KEY_POINTS} />
    </>
  );
}

function StripScene({ factor, zonal, actual, amount }: { factor: Factor; zonal: ShownRun[]; actual: ShownRun[]; amount: number }) {
  const [ref, width] = useSceneWidth<HTMLDivElement>();
  const text = sceneText(width);
  const c = CASES[factor];
  const top = text.main + 20;
  const plotH = text.compact ? 320 : 380;
  const height = top + plotH + 16;
  const axisW = text.compact ? 42 : 60;
  const gap = text.compact ? 44 : Math.min(160, width * 0.16);
  const stripW = (width - axisW - gap - 12) / 2;
  const x0 = axisW;
  const x1 = axisW + stripW + gap;
  // Model → screen: latitude to y, north at the top.
  const yOf = (lat: number) => top + ((c.north - lat) / (c.north - c.south)) * plotH;
  const ticks = Array.from({ length: Math.floor((c.north - c.south) / 5) + 1 }, (_, k) => c.north - k * 5);
  const mid = x0 + stripW + gap / 2;
  const r = nonZonalReadout(factor, amount);
  return (
    <div ref={ref} className="w-full overflow-hidden rounded-2xl border border-[var(--border-color)] bg-gradient-to-b from-sky-50 to-white dark:from-slate-900 dark:to-slate-950">
      <svg width={width} height={height} viewBox={`0 0 ${width} ${height}`} role="img" aria-label={`${c.place}：按纬度推测与实际的自然带对比`} className="block" data-testid="non-zonal">
        <text x={x0 + stripW / 2} y={text.main + 4} textAnchor="middle" fontSize={text.main} fontWeight={700} className="fill-[var(--text-primary)]">
          只按纬度推测
        </text>
        <text x={x1 + stripW / 2} y={text.main + 4} textAnchor="middle" fontSize={text.main} fontWeight={700} className="fill-[var(--text-primary)]">
          实际（受{c.label}影响）
        </text>
        {ticks.map((lat) => (
          <g key={lat}>
            <line x1={x0 - 4} x2={x1 + stripW} y1={yOf(lat)} y2={yOf(lat)} stroke="#94a3b8" strokeDasharray="2 6" opacity={0.6} />
            <text x={x0 - 6} y={yOf(lat) + text.small * 0.35} textAnchor="end" fontSize={text.small} className="fill-[var(--text-secondary)]">
              {latitudeText(lat)}
            </text>
          </g>
        ))}
        <Strip runs={zonal} x={x0} w={stripW} yOf={yOf} font={text.small} testId="strip-zonal" />
        <Strip runs={actual} x={x1} w={stripW} yOf={yOf} font={text.small} testId="strip-actual" />
        <FactorGlyph factor={factor} x={mid} top={top} h={plotH} font={text.small} />
        {r.zonalEdge !== null && r.actualEdge !== null && Math.abs(r.zonalEdge - r.actualEdge) >= 1 ? (
          <g data-testid="edge-shift">
            <line x1={x0} x2={x0 + stripW} y1={yOf(r.zonalEdge)} y2={yOf(r.zonalEdge)} stroke="#dc2626" strokeWidth={2.5} strokeDasharray="6 3" />
            <line x1={x1} x2={x1 + stripW} y1={yOf(r.actualEdge)} y2={yOf(r.actualEdge)} stroke="#dc2626" strokeWidth={2.5} />
            <path
              d={`M ${x0 + stripW} ${yOf(r.zonalEdge)} C ${mid} ${yOf(r.zonalEdge)} ${mid} ${yOf(r.actualEdge)} ${x1 - 6} ${yOf(r.actualEdge)}`}
              stroke="#dc2626"
              strokeWidth={2}
              fill="none"
            />
            <path d={`M ${x1 - 14} ${yOf(r.actualEdge) - 6} L ${x1 - 4} ${yOf(r.actualEdge)} L ${x1 - 14} ${yOf(r.actualEdge) + 6}`} stroke="#dc2626" strokeWidth={2} fill="none" />
          </g>
        ) : null}
      </svg>
    </div>
  );
}

function Strip({ runs, x, w, yOf, font, testId }: { runs: ShownRun[]; x: number; w: number; yOf: (lat: number) => number; font: number; testId: string }) {
  return (
    <g data-testid={testId}>
      {runs.map((run) => {
        const y0 = yOf(Math.max(run.from, run.to));
        const y1 = yOf(Math.min(run.from, run.to));
        const name = SHOWN_NAMES[run.belt];
        const colour = SHOWN_COLOURS[run.belt];
        const fits = y1 - y0 >= font + 6 && textWidth(name, font) <= w - 8;
        return (
          <g key={`${run.belt}-${run.from}`} data-belt={run.belt}>
            <rect x={x} y={y0} width={w} height={y1 - y0} fill={colour} stroke="#ffffff" strokeWidth={1} />
            {fits ? (
              <text x={x + w / 2} y={(y0 + y1) / 2 + font * 0.35} textAnchor="middle" fontSize={font} fontWeight={600} fill={inkOn(colour)}>
                {name}
              </text>
            ) : null}
          </g>
        );
      })}
    </g>
  );
}

/** Between the strips: the current (red warm, blue cold) running along the coast, or the plateau. */
function FactorGlyph({ factor, x, top, h, font }: { factor: Factor; x: number; top: number; h: number; font: number }) {
  if (factor === 'plateau') {
    return (
      <g>
        <path d={`M ${x - 26} ${top + h * 0.7} L ${x - 12} ${top + h * 0.45} L ${x + 12} ${top + h * 0.45} L ${x + 26} ${top + h * 0.7} Z`} fill="#a8a29e" stroke="#57534e" />
        <text x={x} y={top + h * 0.7 + font + 6} textAnchor="middle" fontSize={font} fontWeight={600} className="fill-[var(--text-primary)]">
          高原
        </text>
      </g>
    );
  }
  const warm = factor === 'warm-current';
  const colour = warm ? '#dc2626' : '#2563eb';
  // The North Atlantic Drift flows poleward (up); the Peru Current toward the equator (up on a southern strip too).
  const y0 = top + h * 0.85;
  const y1 = top + h * 0.15;
  return (
    <g>
      <path d={`M ${x} ${y0} C ${x - 14} ${(y0 + y1) / 2} ${x + 14} ${(y0 + y1) / 2} ${x} ${y1}`} stroke={colour} strokeWidth={4} fill="none" />
      <path d={`M ${x - 8} ${y1 + 12} L ${x} ${y1} L ${x + 8} ${y1 + 12}`} stroke={colour} strokeWidth={4} fill="none" />
      <text x={x} y={y0 + font + 8} textAnchor="middle" fontSize={font} fontWeight={700} fill={colour}>
        {warm ? '暖流' : '寒流'}
      </text>
    </g>
  );
}
