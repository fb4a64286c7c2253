import { memo, useMemo, useState } from 'react';
import { CartesianGrid, Line, LineChart, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChartBox } from '../../shared/ChartBox';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { HORIZON, STRATEGIES, STRATEGY_FRAME, TRANSFER_RANGE, YANGTZE, YELLOW_RIVER, gapSeries, mapCells, strategyOf, type LonLat, type Strategy, type StrategyKey, type Zone } from './model';

export const RegionalStrategySimulation = framedView('RegionalStrategySimulation', STRATEGY_FRAME, StrategyContent);
export default RegionalStrategySimulation;

function StrategyContent() {
  const [key, setKey] = useState<StrategyKey>('west');
  const [transfer, setTransfer] = useState(2);
  const strategy = strategyOf(key);
  const series = useMemo(() => gapSeries(strategy, transfer), [strategy, transfer]);
  const without = useMemo(() => gapSeries(strategy, 0), [strategy]);
  const end = series.at(-1)!.ratio;
  return (
    <>
      <ChoiceButtons label="区域发展战略" choices={STRATEGIES.map((s) => ({ key: s.key, label: s.name, detail: `${s.since}年起` }))} value={key} onChange={setKey} className="grid grid-cols-2 gap-2 sm:grid-cols-4" />
      <div className="grid gap-3 lg:grid-cols-[minmax(0,1.7fr)_minmax(0,1fr)]">
        <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
          <StrategyMap strategy={strategy} />
        </div>
        <div className="space-y-3">
          <InfoCard title="主要问题" value={<span data-testid="problem">{strategy.problem}</span>} kind="text" />
          <InfoCard title="主要措施" value={<span data-testid="measures">{strategy.measures}</span>} kind="text" />
        </div>
      </div>
      <div className="control-panel">
        <SliderControl label={`对${strategy.periphery}的转移支付与投资（占${strategy.core}GDP的%）`} {...TRANSFER_RANGE} value={transfer} display={`${formatFixed(transfer, 1)}%`} onChange={setTransfer} />
      </div>
      <div className="grid grid-cols-2 gap-3 md:grid-cols-3">
        <InfoCard title={`${strategy.since}年人均GDP之比`} value={formatFixed(strategy.startRatio, 2)} unit={`${strategy.core}：${strategy.periphery}`} />
        <InfoCard title={`${HORIZON}年人均GDP之比`} value={<span data-testid="end-ratio">{formatFixed(end, 2)}</span>} unit={`${strategy.core}：${strategy.periphery}`} note={`不投入时：${formatFixed(without.at(-1)!.ratio, 2)}`} />
        <InfoCard title="区域差距" value={<span data-testid="trend">{end < strategy.startRatio - 0.005 ? '缩小' : end > strategy.startRatio + 0.005 ? '扩大' : '基本不变'}</span>} kind="text" />
      </div>
      <GapChart strategy={strategy} series={series} without={without} />
      <p className="text-sm text-[var(--text-secondary)]">
        观察：不加干预时，资金和人才流向发达的核心区，差距扩大；投入越多，{strategy.periphery}增长越快，差距缩小，但差距越小，追赶越慢。
      </p>
    </>
  );
}

/** Degrees to view units: equirectangular, longitudes shortened by cos 35° so the country keeps its shape. */
const K = 14;
const COS = Math.cos((35 * Math.PI) / 180);
const project = ([lon, lat]: LonLat): [number, number] => [(lon - 73) * K * COS + 10, (54 - lat) * K + 10];
const MAP_W = Math.ceil(62 * K * COS + 20);
const MAP_H = 36 * K + 20;

const ZONE_FILL: Record<Zone, string> = { east: '#bfdbfe', centre: '#fde68a', west: '#d9f99d', northeast: '#fecaca' };
const ZONE_NAMES: Record<Zone, string> = { east: '东部', centre: '中部', west: '西部', northeast: '东北' };
const ZONE_LABELS: [Zone, LonLat][] = [['west', [92, 36]], ['centre', [112.6, 31.5]], ['east', [119.6, 33.4]], ['northeast', [127, 46.5]]];
const path = (line: readonly LonLat[]) => line.map((p, k) => `${k ? 'L' : 'M'}${project(p).join(' ')}`).join(' ');

function StrategyMap({ strategy }: { strategy: Strategy }) {
  const cells = useMemo(() => mapCells(), []);
  const cw = K * COS;
  return (
    <svg viewBox={`0 0 ${MAP_W} ${MAP_H}`} className="block h-auto w-full" role="img" aria-label={`${strategy.name}的范围示意`}>
      <rect width={MAP_W} height={MAP_H} fill="#f8fafc" />
      <g data-testid="map-cells">
        {cells.map((c) => {
          const [x, y] = project([c.lon, c.lat]);
          const on = strategy.covers([c.lon, c.lat]);
          return <rect key={`${c.lon},${c.lat}`} x={x - cw / 2} y={y - K / 2} width={cw + 0.3} height={K + 0.3} fill={on ? '#dc2626' : ZONE_FILL[c.zone]} fillOpacity={on ? 0.75 : 1} data-on={on || undefined} />;
        })}
      </g>
      <path d={path(YELLOW_RIVER)} fill="none" stroke="#a16207" strokeWidth={3} />
      <path d={path(YANGTZE)} fill="none" stroke="#0284c7" strokeWidth={3} />
      {ZONE_LABELS.map(([zone, p]) => {
        const [x, y] = project(p);
        return (
          <text key={zone} x={x} y={y} textAnchor="middle" fontSize={26} fontWeight={700} fill="#0f172a" stroke="#f8fafc" strokeWidth={4} paintOrder="stroke" className="max-sm:text-[34px]">
            {ZONE_NAMES[zone]}
          </text>
        );
      })}
      <text x={12} y={MAP_H - 14} fontSize={22} fill="#334155" className="max-sm:text-[30px]">
        红色：{strategy.name}范围（示意）
      </text>
    </svg>
  );
}

const GapChart = memo(function GapChart({ strategy, series, without }: { strategy: Strategy; series: { year: number; ratio: number }[]; without: { year: number; ratio: number }[] }) {
  const data = series.map((p, k) => ({ year: p.year, ratio: p.ratio, without: without[k].ratio }));
  return (
    <TopicPanel title={`${strategy.core}与${strategy.periphery}人均GDP之比（倍）`}>
      <div className="h-56">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={data} margin={{ top: 8, right: 16, bottom: 0, left: -4 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="year" type="number" domain={[strategy.since, HORIZON]} {...chartAxis(12)} />
            <YAxis domain={[1, 'auto']} width={48} tickFormatter={(v: number) => v.toFixed(1)} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} formatter={(v) => formatFixed(Number(v), 2)} />
            <ReferenceLine y={strategy.startRatio} stroke="#64748b" strokeDasharray="4 4" />
            <Line type="monotone" dataKey="without" name="不投入" stroke="#94a3b8" strokeDasharray="6 4" strokeWidth={2} dot={false} isAnimationActive={false} />
            <Line type="monotone" dataKey="ratio" name="按当前投入" stroke="#dc2626" strokeWidth={3} dot={false} isAnimationActive={false} />
          </LineChart>
        </ChartBox>
      </div>
      <p className="text-xs text-[var(--text-secondary)]">红线：按当前投入；灰色虚线：不投入；水平虚线：战略开始时的差距。</p>
    </TopicPanel>
  );
});
