import { useState } from 'react';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { BASIN_FRAME, COVER_RANGE, DOWNSTREAM_USE, INITIAL_BASIN, STORAGE_RANGE, WITHDRAWAL_RANGE, basinReadout, floodLevel, waterLevel, type BasinReadout, type BasinState } from './model';

export const RiverBasinGovernanceSimulation = framedView('RiverBasinGovernanceSimulation', BASIN_FRAME, BasinContent);
export default RiverBasinGovernanceSimulation;

function BasinContent() {
  const [state, setState] = useState<BasinState>(INITIAL_BASIN);
  const r = basinReadout(state);
  const set = (patch: Partial<BasinState>) => setState((s) => ({ ...s, ...patch }));
  return (
    <>
      <div className="overflow-x-auto rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <BasinScene state={state} r={r} />
      </div>
      <div className="grid gap-3 md:grid-cols-3">
        <div className="control-panel">
          <SliderControl label="上中游植被覆盖率（水土保持）" {...COVER_RANGE} value={state.cover} display={`${state.cover}%`} onChange={(v) => set({ cover: v })} />
        </div>
        <div className="control-panel">
          <SliderControl label="干流水库库容" {...STORAGE_RANGE} value={state.storage} display={`${state.storage} 亿m³`} onChange={(v) => set({ storage: v })} />
        </div>
        <div className="control-panel">
          <SliderControl label="上中游引水量" {...WITHDRAWAL_RANGE} value={state.withdrawal} display={`${state.withdrawal} 亿m³/年`} onChange={(v) => set({ withdrawal: v })} />
        </div>
      </div>
      <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
        <InfoCard title="下游输沙量" value={<span data-testid="sediment">{formatFixed(r.sediment, 1)}</span>} unit="亿t/年" note="治理前约16亿t/年" />
        <InfoCard title="下游洪峰流量" value={<span data-testid="flood-peak">{Math.round(r.floodPeak / 100) * 100}</span>} unit="m³/s" note={floodLevel(r.floodPeak)} />
        <InfoCard title="下游来水量" value={<span data-testid="downstream-flow">{formatFixed(r.downstreamFlow)}</span>} unit="亿m³/年" note={`下游用水 ${DOWNSTREAM_USE} 亿m³/年`} />
        <InfoCard title="入海水量" value={<span data-testid="sea-flow">{formatFixed(r.seaFlow)}</span>} unit="亿m³/年" note={waterLevel(r)} />
      </div>
      <p className="text-sm text-[var(--text-secondary)]">
        观察：上中游植被越多，冲进河里的泥沙越少；水库削减洪峰、拦截泥沙；上中游多引一方水，下游就少一方水，引水过多下游会断流。流域要上中下游统筹治理。
      </p>
    </>
  );
}

const W = 960;
const H = 330;
const Y = 190;
const LABEL = { fontWeight: 700, fill: '#0f172a' } as const;
/** River width in view units for a flow in 亿m³ a year. */
const width = (flow: number) => (flow <= 0 ? 0 : 3 + flow / 18);
/** Clear blue water to yellow-brown as the load rises to its untreated 16 亿t. */
function waterColour(sediment: number): string {
  const t = Math.min(1, sediment / 16);
  const mix = (a: number, b: number) => Math.round(a + (b - a) * t);
  return `rgb(${mix(56, 161)}, ${mix(189, 98)}, ${mix(248, 7)})`;
}
const TREE_SPOTS = Array.from({ length: 14 }, (_, k) => [40 + ((k * 97) % 520), k % 2 ? 96 : 262] as const);

/** Plan of the basin from the source (left) to the sea (right): the band's width is the flow in each reach. */
function BasinScene({ state, r }: { state: BasinState; r: BasinReadout }) {
  const trees = Math.round((state.cover / COVER_RANGE.max) * TREE_SPOTS.length);
  const upper = r.runoff;
  const middle = Math.max(0, r.runoff - state.withdrawal);
  const lake = 10 + state.storage / 12;
  const muddy = waterColour(r.sediment);
  return (
    <svg viewBox={`0 0 ${W} ${H}`} className="block h-auto w-full min-w-[640px] rounded-xl" role="img" aria-label="流域上中下游示意">
      <rect width={300} height={H} fill="#bbf7d0" />
      <rect x={300} width={330} height={H} fill="#fde68a" />
      <rect x={630} width={260} height={H} fill="#e7e5e4" />
      <rect x={890} width={70} height={H} fill="#7dd3fc" />
      <text x={150} y={36} textAnchor="middle" fontSize={22} {...LABEL}>上游：水源涵养</text>
      <text x={465} y={36} textAnchor="middle" fontSize={22} {...LABEL}>中游：水土保持</text>
      <text x={760} y={36} textAnchor="middle" fontSize={22} {...LABEL}>下游：防洪</text>
      <text x={925} y={36} textAnchor="middle" fontSize={20} {...LABEL}>海</text>
      {/* Gullies of bare loess fade as the cover grows. */}
      <g opacity={1 - (state.cover - COVER_RANGE.min) / (COVER_RANGE.max - COVER_RANGE.min)} stroke="#b45309" strokeWidth={3} data-testid="gullies">
        {[330, 400, 470].map((x) => (
          <path key={x} d={`M${x} 250 l14 30 l-8 20 M${x + 30} 120 l10 -26 l-12 -18`} fill="none" />
        ))}
      </g>
      <g data-testid="trees">
        {TREE_SPOTS.slice(0, trees).map(([x, y]) => (
          <g key={`${x},${y}`}>
            <rect x={x - 2} y={y} width={4} height={12} fill="#78350f" />
            <circle cx={x} cy={y - 6} r={11} fill="#15803d" />
          </g>
        ))}
      </g>
      <line x1={20} y1={Y} x2={340} y2={Y} stroke="#38bdf8" strokeWidth={width(upper)} />
      <line x1={340} y1={Y} x2={560} y2={Y} stroke={muddy} strokeWidth={width(middle)} data-testid="middle-river" />
      <line x1={560} y1={Y} x2={780} y2={Y} stroke={muddy} strokeWidth={width(r.downstreamFlow)} data-testid="lower-river" />
      <line x1={780} y1={Y} x2={890} y2={Y} stroke={muddy} strokeWidth={width(r.seaFlow)} data-testid="estuary" />
      {/* Withdrawal canal off the upper reach. */}
      <path d={`M330 ${Y - 4} L300 ${Y - 70}`} stroke="#0284c7" strokeWidth={width(state.withdrawal)} fill="none" strokeLinecap="round" />
      <text x={284} y={Y - 40} textAnchor="end" fontSize={18} {...LABEL}>
        引水 {state.withdrawal} 亿m³
      </text>
      <ellipse cx={545} cy={Y} rx={lake * 1.3} ry={lake * 0.6} fill="#0ea5e9" opacity={state.storage > 0 ? 0.85 : 0} data-testid="reservoir" />
      {state.storage > 0 ? <line x1={560} y1={Y - lake * 0.7 - 6} x2={560} y2={Y + lake * 0.7 + 6} stroke="#334155" strokeWidth={7} /> : null}
      <text x={560} y={Y + 90} textAnchor="middle" fontSize={18} {...LABEL}>
        水库 {state.storage} 亿m³
      </text>
      <path d={`M780 ${Y + 4} L810 ${Y + 60}`} stroke="#0284c7" strokeWidth={width(Math.min(DOWNSTREAM_USE, r.downstreamFlow))} fill="none" strokeLinecap="round" />
      <text x={780} y={Y + 90} textAnchor="middle" fontSize={18} {...LABEL}>
        下游用水
      </text>
      <text x={700} y={Y - 60} textAnchor="middle" fontSize={18} {...LABEL}>
        泥沙 {formatFixed(r.sediment, 1)} 亿t
      </text>
      {r.seaFlow <= 0 ? (
        <text x={835} y={Y - 30} textAnchor="middle" fontSize={20} {...LABEL} fill="#b91c1c" data-testid="dry">
          断流
        </text>
      ) : null}
    </svg>
  );
}
