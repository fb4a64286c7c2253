import { memo, useCallback, useMemo, useState } from 'react';
import { Bar, BarChart, CartesianGrid, Legend, Line, LineChart, Tooltip, XAxis, YAxis } from 'recharts';
import { ChartBox } from '../../shared/ChartBox';
import { roundHalfUp } from '../../../lib/format';
import { prefersReducedMotion } from '../../../lib/hooks';
import { ChoiceButtons, IDLE, SELECTED } from '../../shared/ChoiceButtons';
import { EndMarkSlider } from '../../shared/EndMarkSlider';
import { framedView } from '../../shared/SceneFrame';
import { SceneCard } from '../../shared/SceneCard';
import { Animate, SmilSvg } from '../../shared/smil';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  DEFAULT_STATE,
  PATTERNS,
  POPULATION_GROWTH_FRAME,
  RATE_RANGE,
  ageShares,
  barHeight,
  growthType,
  historyOf,
  pattern,
  populationCurve,
  populationText,
  pyramidRows,
  rateText,
  rates,
  schematicHalfWidths,
  type GrowthState,
  type PatternKey,
  type Rates,
} from './model';

export const PopulationGrowthSimulation = framedView('PopulationGrowthSimulation', POPULATION_GROWTH_FRAME, PopulationGrowthContent);

export default PopulationGrowthSimulation;

const PATTERN_CHOICES = PATTERNS.map((p) => ({ key: p.key, label: p.name, detail: `出生${p.birth}‰ 死亡${p.death}‰` }));

function PopulationGrowthContent() {
  const [state, setState] = useState<GrowthState>(DEFAULT_STATE);
  const current = rates(state);
  const { birth, death } = current;

  const choose = useCallback((key: PatternKey) => setState((s) => ({ ...s, pattern: key, custom: false })), []);
  const toggleCustom = useCallback(() => setState((s) => ({ ...s, custom: !s.custom })), []);
  const setBirth = useCallback((v: number) => setState((s) => ({ ...s, customBirth: v, custom: true })), []);
  const setDeath = useCallback((v: number) => setState((s) => ({ ...s, customDeath: v, custom: true })), []);

  const title = `${state.custom ? '自定义模式' : pattern(state.pattern).name}人口增长模式`;
  const shares = useMemo(() => ageShares(historyOf(state), birth, death), [state, birth, death]);
  const caption = state.custom ? growthType(current) : pattern(state.pattern).features;

  return (
    <>
      <SceneCard backdrop="sky-emerald">
        <GrowthScene rates={current} shares={shares} title={title} caption={caption} />
      </SceneCard>

      <ChoiceButtons
        label="人口增长模式"
        choices={PATTERN_CHOICES}
        value={state.custom ? null : state.pattern}
        onChange={choose}
        className="grid grid-cols-3 gap-2"
      />

      <section className="control-panel">
        <div className="flex flex-wrap items-center justify-between gap-2">
          <h3 className="text-sm font-bold">自定义出生率和死亡率</h3>
          <button
            type="button"
            aria-pressed={state.custom}
            onClick={toggleCustom}
            className={`rounded-xl border px-3 py-1 text-sm font-semibold transition ${state.custom ? SELECTED : IDLE}`}
          >
            {state.custom ? '已启用自定义' : '启用自定义'}
          </button>
        </div>
        <div className="grid gap-4 sm:grid-cols-2">
          <RateSlider label="出生率：" value={state.customBirth} onChange={setBirth} />
          <RateSlider label="死亡率：" value={state.customDeath} onChange={setDeath} />
        </div>
      </section>

      <GrowthCharts birth={birth} death={death} shares={shares} />
    </>
  );
}

const RATE_ENDS = [rateText(RATE_RANGE.min), rateText(RATE_RANGE.max)] as const;

const RateSlider = memo(function RateSlider({ label, value, onChange }: { label: string; value: number; onChange: (v: number) => void }) {
  return (
    <EndMarkSlider label={`${label}${rateText(value)}`} value={value} min={RATE_RANGE.min} max={RATE_RANGE.max} step={RATE_RANGE.step} ends={RATE_ENDS} onChange={onChange} />
  );
});

const PYRAMID_CENTRE = 72;

// A phone shows the 600-wide scene at about half size: its labels are set larger there.
const PHONE_LABEL = 'max-sm:text-[21px]';
const PHONE_TITLE = 'max-sm:text-[25px]';

interface GrowthSceneProps {
  rates: Rates;
  shares: readonly number[];
  title: string;
  caption: string;
}

const GrowthScene = memo(function GrowthScene({ rates: { birth, death, increase }, shares, title, caption }: GrowthSceneProps) {
  const ids = useSvgIds('birthFill');
  const halfWidths = schematicHalfWidths(shares);
  const birthHeight = barHeight(birth);
  const shortBirth = roundHalfUp(0.85 * birthHeight, 2);
  const deathHeight = barHeight(death);
  const increaseHeight = barHeight(Math.max(0, increase));
  return (
    <SmilSvg viewBox="0 0 600 290" className="h-auto w-full max-w-3xl" role="img" aria-label="出生率、死亡率、自然增长率与年龄结构示意">
      <defs>
        <linearGradient id={ids.birthFill} x1="0" y1="1" x2="0" y2="0">
          <stop offset="0%" stopColor="#22c55e" />
          <stop offset="100%" stopColor="#a7f3d0" />
        </linearGradient>
      </defs>
      <text x={300} y={25} fontSize={16} fontWeight={700} fill="#e0f2fe" textAnchor="middle" className={PHONE_TITLE}>
        {title}
      </text>

      <g transform="translate(64 54)">
        <text x={PYRAMID_CENTRE} y={0} fontSize={13} fill="#cbd5e1" textAnchor="middle" className={PHONE_LABEL}>
          年龄结构示意
        </text>
        <line x1={PYRAMID_CENTRE} y1={16} x2={PYRAMID_CENTRE} y2={176} stroke="#64748b" />
        {halfWidths.map((h, k) => (
          <g key={k} opacity={0.75}>
            <Animate attributeName="opacity" values="0.55;0.9;0.55" dur={`${(1.6 + 0.08 * k).toFixed(2)}s`} />
            <rect x={PYRAMID_CENTRE - h} y={166 - 18 * k} width={h} height={12} rx={4} fill="#38bdf8" />
            <rect x={PYRAMID_CENTRE} y={166 - 18 * k} width={h} height={12} rx={4} fill="#f472b6" />
          </g>
        ))}
      </g>

      <g transform="translate(260 60)">
        <rect x={0} y={180 - birthHeight} width={60} height={birthHeight} rx={8} fill={`url(#${ids.birthFill})`} data-pulse="birth">
          <Animate attributeName="height" values={`${birthHeight};${shortBirth};${birthHeight}`} dur="1.8s" />
          <Animate attributeName="y" values={`${180 - birthHeight};${180 - shortBirth};${180 - birthHeight}`} dur="1.8s" />
        </rect>
        <BarLabels label="出生率" value={rateText(birth)} valueY={175 - birthHeight} color="#22c55e" />
      </g>

      <g transform="translate(380 60)">
        <rect x={0} y={180 - deathHeight} width={60} height={deathHeight} rx={8} fill="#ef4444" />
        <BarLabels label="死亡率" value={rateText(death)} valueY={175 - deathHeight} color="#ef4444" />
      </g>

      <g transform="translate(500 60)">
        <rect x={0} y={180 - increaseHeight} width={60} height={increaseHeight} rx={8} fill="#38bdf8" />
        {/* Below the value label; left out where it would run into the bar's name under the axis. */}
        {increaseHeight >= 12 ? (
          <circle cx={30} cy={180 - increaseHeight} r={6} fill="none" stroke="#bae6fd" strokeWidth={2} opacity={0.8}>
            <Animate attributeName="r" values="6;12;6" dur="1.4s" />
            <Animate attributeName="opacity" values="0.8;0.15;0.8" dur="1.4s" />
          </circle>
        ) : null}
        <BarLabels label="自然增长率" value={rateText(increase)} valueY={160 - increaseHeight} color={increase < 0 ? '#f87171' : '#7dd3fc'} />
      </g>

      {/* Below the bar labels, which stand at y 260. */}
      <text x={300} y={284} fontSize={13} fill="#cbd5e1" textAnchor="middle" className={PHONE_LABEL}>
        {caption}
      </text>
    </SmilSvg>
  );
});

function BarLabels({ label, value, valueY, color }: { label: string; value: string; valueY: number; color: string }) {
  return (
    <>
      <text x={30} y={200} fontSize={13} fill="#e0f2fe" textAnchor="middle" className={PHONE_LABEL}>
        {label}
      </text>
      <text x={30} y={valueY} fontSize={14} fontWeight={700} fill={color} textAnchor="middle" className={PHONE_LABEL}>
        {value}
      </text>
    </>
  );
}

const GrowthCharts = memo(function GrowthCharts({ birth, death, shares }: { birth: number; death: number; shares: readonly number[] }) {
  const curve = useMemo(() => populationCurve(birth - death), [birth, death]);
  // Back to back, men to the left: the chart's male bars run towards negative values.
  const pyramid = useMemo(() => pyramidRows(shares).map((row) => ({ ...row, male: -row.male })), [shares]);
  const animate = !prefersReducedMotion();
  return (
    <div className="grid gap-4 lg:grid-cols-2">
      <TopicPanel title={`人口增长模拟曲线（出生${birth}‰ 死亡${death}‰）`}>
        <p className="mb-1 text-xs text-[var(--text-secondary)]">起点 10 亿，出生率和死亡率保持不变，按年复利增长；横轴为距起点的年数</p>
        <div className="h-48">
          <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
            <LineChart data={curve} margin={{ top: 8, right: 12, bottom: 0, left: -8 }}>
              <CartesianGrid {...CHART_GRID} />
              <XAxis dataKey="label" {...chartAxis(12)} />
              <YAxis width={64} tickFormatter={populationText} {...chartAxis(12)} />
              <Tooltip contentStyle={CHART_TOOLTIP} formatter={populationTooltip} />
              <Legend />
              <Line type="monotone" dataKey="population" name="人口" stroke="#22c55e" strokeWidth={2} dot={{ r: 3 }} isAnimationActive={animate} />
            </LineChart>
          </ChartBox>
        </div>
      </TopicPanel>
      <TopicPanel title="人口年龄金字塔（各年龄组占总人口 %）">
        <div className="h-48">
          <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
            <BarChart data={pyramid} layout="vertical" stackOffset="sign" barCategoryGap={1} margin={{ top: 4, right: 12, bottom: 0, left: 0 }}>
              <CartesianGrid {...CHART_GRID} />
              <XAxis type="number" tickFormatter={absoluteText} {...chartAxis(12)} />
              {/* "0-9" is the first row and sits at the foot of the pyramid. */}
              <YAxis type="category" dataKey="age" width={48} reversed interval={0} {...chartAxis(12)} />
              <Tooltip contentStyle={CHART_TOOLTIP} formatter={absoluteText} />
              <Legend />
              <Bar dataKey="male" name="男" stackId="pyramid" fill="#38bdf8" radius={[4, 0, 0, 4]} isAnimationActive={animate} />
              <Bar dataKey="female" name="女" stackId="pyramid" fill="#f472b6" radius={[0, 4, 4, 0]} isAnimationActive={animate} />
            </BarChart>
          </ChartBox>
        </div>
      </TopicPanel>
    </div>
  );
});

function absoluteText(value: unknown): string {
  return String(Math.abs(Number(value)));
}

function populationTooltip(value: unknown): string {
  return populationText(Number(value));
}
