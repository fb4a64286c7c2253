import { memo, useState } from 'react';
import { KeyPointList } from '../../shared/KeyPointList';
import { ChoiceButton } from '../../shared/ChoiceButton';
import { framedView } from '../../shared/SceneFrame';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  FEATURES,
  FLOW_ARROWS,
  GAUGE,
  RIVERS,
  RIVER_COLUMNS,
  RIVER_FRAME,
  RIVER_KEY_POINTS,
  SEDIMENT_SPECKS,
  bankPath,
  channelPath,
  feature,
  type FeatureKey,
} from './model';

const SKETCH_STYLE = { aspectRatio: '600 / 250' } as const;
const CHANNEL = channelPath();
const BANK = bankPath();

/** The view looks the same in every mode; the selection changes only the button and the definition. */
export const RiverFeaturesSimulation = framedView('RiverFeaturesSimulation', RIVER_FRAME, RiverFeaturesContent);

export default RiverFeaturesSimulation;

function RiverFeaturesContent() {
  const [selected, setSelected] = useState<FeatureKey>('flow');
  const current = feature(selected);
  return (
    <>
      <RiverSketch />

      <div className="grid grid-cols-2 gap-2 sm:grid-cols-4" role="group" aria-label="水文特征">
        {FEATURES.map((f) => {
          return (
            <ChoiceButton
              key={f.key}
              selected={f.key === selected}
              onClick={() => setSelected(f.key)}
              title={f.name}
              caption={f.unit}
              className="rounded-xl px-3 py-2 text-center"
            />
          );
        })}
      </div>

      <section className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4" aria-live="polite">
        <h3 className="text-base font-bold">{current.name}</h3>
        <p className="mt-1 text-sm text-[var(--text-secondary)]">{current.definition}</p>
      </section>

      <RiverTable />

      <KeyPointList items={RIVER_KEY_POINTS} />
    </>
  );
}

const RiverTable = memo(function RiverTable() {
  return (
    <div className="overflow-x-auto rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)]">
      <table className="w-full min-w-[420px] text-sm">
        <thead>
          <tr className="border-b border-[var(--border-color)] text-left text-[var(--text-secondary)]">
            {RIVER_COLUMNS.map((c) => (
              <th key={c} scope="col" className="px-3 py-2 font-semibold">
                {c}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {RIVERS.map(([name, ...cells]) => (
            <tr key={name} className="border-b border-[var(--border-color)] last:border-0">
              <th scope="row" className="px-3 py-2 text-left font-bold">
                {name}
              </th>
              {cells.map((cell, i) => (
                <td key={i} className="px-3 py-2 text-[var(--text-secondary)]">
                  {cell}
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
});

const RiverSketch = memo(function RiverSketch() {
  const ids = useSvgIds('sky', 'arrowWhite');
  const tick = GAUGE.length / (GAUGE.labels.length - 1);
  return (
    <div className="flex min-h-[300px] items-center overflow-hidden rounded-2xl bg-gradient-to-b from-sky-100 to-blue-200 dark:from-sky-900 dark:to-blue-950">
      <svg viewBox="0 0 600 250" className="mx-auto block h-auto w-full" style={SKETCH_STYLE} role="img" aria-label="河流水文特征示意图">
        <defs>
          <linearGradient id={ids.sky} x1="0" y1="0" x2="0" y2="1">
            <stop offset="0%" stopColor="#e0f2fe" />
            <stop offset="100%" stopColor="#93c5fd" />
          </linearGradient>
          <marker id={ids.arrowWhite} markerWidth={10} markerHeight={7} refX={9} refY={3.5} orient="auto">
            <polygon points="0 0, 10 3.5, 0 7" fill="#ffffff" />
          </marker>
        </defs>
        <rect width={600} height={250} fill={`url(#${ids.sky})`} />
        <path d={CHANNEL} fill="#0ea5e9" />
        <path d={BANK} fill="#22c55e" fillOpacity={0.7} />
        {FLOW_ARROWS.map(([from, to]) => (
          <line key={from} x1={from} y1={125} x2={to} y2={125} stroke="#ffffff" strokeWidth={2} markerEnd={`url(#${ids.arrowWhite})`} />
        ))}
        <text x={300} y={145} fill="#ffffff" fontSize={12} textAnchor="middle">
          水流方向 →
        </text>
        <g className="text-slate-800 dark:text-slate-100">
          <line x1={GAUGE.x} y1={GAUGE.top} x2={GAUGE.x} y2={GAUGE.top + GAUGE.length} stroke="currentColor" strokeWidth={2} />
          {GAUGE.labels.map((label, i) => (
            <g key={label}>
              <line x1={GAUGE.x - 5} y1={GAUGE.top + tick * i} x2={GAUGE.x + 5} y2={GAUGE.top + tick * i} stroke="currentColor" strokeWidth={2} />
              <text x={GAUGE.x - 15} y={GAUGE.top + tick * i + 3.5} fill="currentColor" fontSize={10} textAnchor="end">
                {label}
              </text>
            </g>
          ))}
          <text x={GAUGE.x} y={GAUGE.top - 10} fill="currentColor" fontSize={11} fontWeight={700} textAnchor="middle">
            水位
          </text>
        </g>
        <g fill="#92400e" opacity={0.6}>
          {SEDIMENT_SPECKS.map((s, k) => (
            <circle key={k} cx={s.x} cy={s.y} r={s.r} />
          ))}
        </g>
      </svg>
    </div>
  );
});
