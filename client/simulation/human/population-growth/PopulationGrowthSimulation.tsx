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
import { AccentBullets, TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  DEFAULT_STATE,
  KEY_POINTS,
  PATTERNS,
  POPULATION_GROWTH_FRAME,
  RATE_RANGE,
  barHeight,
  growthType,
  pattern,
  populationCurve,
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
  const caption = state.custom ? growthType(current) : pattern(state.pattern).features;

  return (
    <>
      <SceneCard backdrop="sky-emerald">
        <GrowthScene rates={current} title={title} caption={caption} />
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

      <GrowthCharts birth={birth} death={death} />
      <AccentBullets items={KEY_POINTS} />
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

interface GrowthSceneProps {
  rates: Rates;
  title: string;
  caption: string;
}

const GrowthScene = memo(function GrowthScene({ rates: { birth, death, increase }, title, caption }: GrowthSceneProps) {
  const ids = useSvgIds('birthFill');
  const halfWidths = schematicHalfWidths(birth, death);
  const birthHeight = barHeight(birth);
  const shortBirth = roundHalfUp(0.85 * birthHeight, 2);
  const deathHeight = barHeight(death);
  const increaseHeight = barHeight(Math.max(0, increase));
  return (
    <SmilSvg viewBox="0 0 600 280" className="h-auto w-full max-w-3xl" role="img" aria-label="出生率、死亡率、自然增长率与年龄结构示意">
      <defs>
        <linearGradient id={ids.birthFill} x1="0" y1="1" x2="0" y2="0">
          <stop offset="0%" stopColor="#22c55e" />
          <stop offset="100%" stopColor="#a7f3d0" />
        </linearGradient>
      </defs>
      <text x={300} y={25} fontSize={16} fontWeight={700} fill="#e0f2fe" textAnchor="middle">
        {title}
      </text>

      <g transform="translate(64 54)">
        <text x={PYRAMID_CENTRE} y={0} fontSize={11} fill="#cbd5e1" textAnchor="middle">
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
        <circle cx={30} cy={180 - increaseHeight} r={6} fill="none" stroke="#bae6fd" strokeWidth={2} opacity={0.8}>
          <Animate attributeName="r" values="6;14;6" dur="1.4s" />
          <Animate attributeName="opacity" values="0.8;0.15;0.8" dur="1.4s" />
        </circle>
        <BarLabels label="自然增长率" value={rateText(increase)} valueY={175 - increaseHeight} color="#3b82f6" />
      </g>

      {/* Below the bar labels, which stand at y 260. */}
      <text x={300} y={276} fontSize={12} fill="#cbd5e1" textAnchor="middle">
        {caption}
      </text>
    </SmilSvg>
  );
});

function BarLabels({ label, value, valueY, color }: { label: string; value: string; valueY: number; color: string }) {
  return (
    <>
      <text x={30} y={200} fontSize={12} fill="#e0f2fe" textAnchor="middle">
        {label}
      </text>
      <text x={30} y={valueY} fontSize={14} fontWeight={700} fill={color} textAnchor="middle">
        {value}
      </text>
    </>
  );
}

const GrowthCharts = memo(function GrowthCharts({ birth, death }: { birth: number; death: number }) {
  const curve = useMemo(() => populationCurve(birth - death), [birth, death]);
  // Back to back, men to the left: the chart's male bars run towards negative values.
  const pyramid = useMemo(() => pyramidRows(birth, death).map((row) => ({ ...row, male: -row.male })), [birth, death]);
  const animate = !prefersReducedMotion();
  return (
    <div className="grid gap-4 lg:grid-cols-2">
      <TopicPanel title={`人口增长模拟曲线（出生${birth}‰ 死亡${death}‰）`}>
        <div className="h-48">
          <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
            <LineChart data={curve} margin={{ top: 8, right: 12, bottom: 0, left: -8 }}>
              <CartesianGrid {...CHART_GRID} />
              <XAxis dataKey="year" {...chartAxis(12)} />
              <YAxis {...chartAxis(12)} />
              <Tooltip contentStyle={CHART_TOOLTIP} />
              <Legend />
              <Line type="monotone" dataKey="population" name="人口(亿)" stroke="#22c55e" strokeWidth={2} dot={{ r: 4 }} isAnimationActive={animate} />
            </LineChart>
          </ChartBox>
        </div>
      </TopicPanel>
      <TopicPanel title="人口年龄金字塔">
        <div className="h-48">
          <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
            <BarChart data={pyramid} layout="vertical" stackOffset="sign" barCategoryGap={1} margin={{ top: 4, right: 12, bottom: 0, left: 0 }}>
              <CartesianGrid {...CHART_GRID} />
              <XAxis type="number" tickFormatter={absoluteText} {...chartAxis(10)} />
              {/* "0-9" is the first row and sits at the foot of the pyramid. */}
              <YAxis type="category" dataKey="age" width={40} reversed interval={0} {...chartAxis(10)} />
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
