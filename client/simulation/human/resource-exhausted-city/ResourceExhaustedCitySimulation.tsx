import { memo, useMemo, useState } from 'react';
import { Area, CartesianGrid, ComposedChart, Legend, Line, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChartBox } from '../../shared/ChartBox';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import {
  INITIAL_CITY,
  LIFE_STAGE_NAMES,
  RESOURCE_CITY_FRAME,
  START_RANGE,
  STRATEGIES,
  YEAR_RANGE,
  cityReadout,
  citySeries,
  lifeStage,
  type CityReadout,
  type CityState,
  type StrategyKey,
} from './model';

export const ResourceExhaustedCitySimulation = framedView('ResourceExhaustedCitySimulation', RESOURCE_CITY_FRAME, ResourceCityContent);
export default ResourceExhaustedCitySimulation;

function ResourceCityContent() {
  const [state, setState] = useState<CityState>(INITIAL_CITY);
  const r = cityReadout(state);
  const bare = cityReadout({ ...state, strategy: 'none' });
  return (
    <>
      <ChoiceButtons
        label="转型策略"
        choices={STRATEGIES.map((s) => ({ key: s.key, label: s.name, detail: s.example }))}
        value={state.strategy}
        onChange={(k: StrategyKey) => setState((s) => ({ ...s, strategy: k }))}
        className="grid grid-cols-2 gap-2 sm:grid-cols-5"
      />
      <div className="overflow-x-auto rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <CityScene state={state} r={r} />
      </div>
      <div className="grid gap-3 md:grid-cols-2">
        <div className="control-panel">
          <SliderControl label="年份" {...YEAR_RANGE} value={state.year} display={`${state.year} 年`} onChange={(v) => setState((s) => ({ ...s, year: v }))} />
        </div>
        <div className="control-panel">
          <SliderControl
            label="转型起步年份"
            {...START_RANGE}
            value={state.start}
            display={`${state.start} 年`}
            onChange={(v) => setState((s) => ({ ...s, start: v }))}
            disabled={state.strategy === 'none'}
          />
        </div>
      </div>
      <div className="grid grid-cols-2 gap-3 md:grid-cols-5">
        <InfoCard title="矿山阶段" value={<span data-testid="life-stage">{LIFE_STAGE_NAMES[lifeStage(state.year)]}</span>} kind="text" />
        <InfoCard title="采矿业占GDP" value={<span data-testid="mining-share">{formatFixed(r.miningShare)}</span>} unit="%" />
        <InfoCard title="GDP" value={<span data-testid="gdp">{formatFixed(r.gdp)}</span>} unit="亿元" note={state.strategy === 'none' ? undefined : `不转型：${formatFixed(bare.gdp)} 亿元`} />
        <InfoCard title="就业" value={<span data-testid="employment">{formatFixed(r.employment, 1)}</span>} unit="万人" note={`其中采矿 ${formatFixed(r.miningJobs, 1)} 万人`} />
        <InfoCard title="人口" value={<span data-testid="population">{formatFixed(r.population)}</span>} unit="万人" note={state.strategy === 'none' ? undefined : `不转型：${formatFixed(bare.population)} 万人`} />
      </div>
      <GdpChart state={state} />
      <p className="text-sm text-[var(--text-secondary)]">
        观察：矿产枯竭后采矿业和依附于它的服务业一起萎缩，不转型的城市GDP、就业和人口随之下降；转型越早、新产业越强，衰退越小。
      </p>
    </>
  );
}

const W = 960;
const H = 300;
const GROUND = 236;
const LABEL = { fontWeight: 700, fill: '#0f172a' } as const;
/** Residents one house stands for, 万人. */
const PEOPLE_PER_HOUSE = 3;

/** The mine at the left, the town in the middle (one house per 3 万 residents), the new industries at the right. */
function CityScene({ state, r }: { state: CityState; r: CityReadout }) {
  const houses = Math.round(r.population / PEOPLE_PER_HOUSE);
  const oreHeight = 4 + 0.9 * r.mining;
  const kinds = iconKinds(state.strategy);
  const icons = Math.round(r.fresh / 12);
  return (
    <svg viewBox={`0 0 ${W} ${H}`} className="block h-auto w-full min-w-[640px] rounded-xl" role="img" aria-label="资源型城市：矿山、城区和新产业">
      <rect width={W} height={H} fill="#e0f2fe" />
      <rect y={GROUND} width={W} height={H - GROUND} fill="#a8a29e" />
      {/* Mine: headframe with its wheel, and this year's ore beside it. */}
      <g data-testid="mine">
        <path d={`M60 ${GROUND} L95 ${GROUND - 130} L130 ${GROUND}`} fill="none" stroke="#334155" strokeWidth={7} />
        <circle cx={95} cy={GROUND - 130} r={18} fill="none" stroke="#334155" strokeWidth={6} />
        <path data-testid="ore" d={`M140 ${GROUND} Q195 ${GROUND - 2 * oreHeight} 250 ${GROUND} Z`} fill="#1c1917" />
      </g>
      <text x={30} y={32} fontSize={20} {...LABEL}>
        矿山 {formatFixed(r.mining)} 亿元
      </text>
      <g data-testid="houses">
        {Array.from({ length: houses }, (_, k) => {
          const x = 290 + (k % 8) * 40;
          const y = GROUND - Math.floor(k / 8) * 58;
          return <path key={k} d={`M${x} ${y} v-34 l16 -16 l16 16 v34 Z`} fill={k % 2 ? '#f97316' : '#fb923c'} stroke="#7c2d12" strokeWidth={1.5} />;
        })}
      </g>
      <text x={290} y={32} fontSize={20} {...LABEL}>
        城区 {formatFixed(r.population)} 万人
      </text>
      <g data-testid="new-industries">
        {Array.from({ length: icons }, (_, k) => (
          <NewIcon key={k} kind={kinds[k % kinds.length]} x={640 + (k % 6) * 50} y={GROUND - Math.floor(k / 6) * 70} />
        ))}
      </g>
      <text x={640} y={32} fontSize={20} {...LABEL}>
        新产业 {formatFixed(r.fresh)} 亿元
      </text>
      <text x={W / 2} y={H - 20} textAnchor="middle" fontSize={20} {...LABEL} fill="#1e293b">
        {state.year} 年 · {LIFE_STAGE_NAMES[lifeStage(state.year)]}
      </text>
    </svg>
  );
}

type IconKind = 'factory' | 'tourism' | 'tree';

function iconKinds(strategy: StrategyKey): IconKind[] {
  if (strategy === 'successor') return ['factory'];
  if (strategy === 'tourism') return ['tourism'];
  if (strategy === 'ecology') return ['tree'];
  return ['factory', 'tourism', 'tree'];
}

function NewIcon({ kind, x, y }: { kind: IconKind; x: number; y: number }) {
  if (kind === 'factory') return <path d={`M${x} ${y} v-30 l12 8 v-8 l12 8 v-8 l12 8 v-24 h6 v46 Z`} fill="#2563eb" />;
  if (kind === 'tourism')
    return (
      <g>
        <line x1={x + 4} y1={y} x2={x + 4} y2={y - 48} stroke="#7c3aed" strokeWidth={3} />
        <path d={`M${x + 4} ${y - 48} l28 8 l-28 8 Z`} fill="#a855f7" />
      </g>
    );
  return (
    <g>
      <rect x={x + 16} y={y - 16} width={6} height={16} fill="#78350f" />
      <circle cx={x + 19} cy={y - 30} r={17} fill="#16a34a" />
    </g>
  );
}

const PARTS = [
  { key: 'mining', name: '采矿业', colour: '#44403c' },
  { key: 'services', name: '依附采矿的服务业', colour: '#a8a29e' },
  { key: 'other', name: '其他产业', colour: '#fb923c' },
  { key: 'fresh', name: '转型新产业', colour: '#2563eb' },
] as const;

const GdpChart = memo(function GdpChart({ state }: { state: CityState }) {
  const data = useMemo(() => citySeries(state), [state.strategy, state.start]); // eslint-disable-line react-hooks/exhaustive-deps
  return (
    <TopicPanel title="城市GDP构成（亿元）">
      <div className="h-64">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <ComposedChart data={data} margin={{ top: 8, right: 16, bottom: 0, left: -4 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="year" type="number" domain={[YEAR_RANGE.min, YEAR_RANGE.max]} ticks={[1950, 1970, 1990, 2010, 2030, 2050]} {...chartAxis(12)} />
            <YAxis width={48} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} formatter={(v) => `${formatFixed(Number(v))} 亿元`} />
            <Legend wrapperStyle={{ fontSize: 12 }} />
            {PARTS.map((p) => (
              <Area key={p.key} type="monotone" dataKey={p.key} name={p.name} stackId="gdp" stroke={p.colour} fill={p.colour} fillOpacity={0.6} isAnimationActive={false} />
            ))}
            {state.strategy === 'none' ? null : <Line type="monotone" dataKey="without" name="不转型时的GDP" stroke="#dc2626" strokeDasharray="6 4" strokeWidth={2} dot={false} isAnimationActive={false} />}
            <ReferenceLine x={state.year} stroke="#0f172a" strokeWidth={2} strokeDasharray="4 4" />
          </ComposedChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
});

