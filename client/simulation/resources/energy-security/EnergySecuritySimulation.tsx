import { useCallback, useMemo, useState } from 'react';
import { Bar, BarChart, CartesianGrid, Legend, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { ChartBox } from '../../shared/ChartBox';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { ObserveNote, Readout, SliderPanel, type SliderDef } from '../common';
import { DEFAULT_ENERGY, ENERGY_FRAME, RESERVE_BENCHMARK_DAYS, energyBalance, securityLevel, type EnergyBalance, type EnergyKey, type EnergyState } from './model';

export const EnergySecuritySimulation = framedView('EnergySecuritySimulation', ENERGY_FRAME, EnergySecurityContent);
export default EnergySecuritySimulation;

const tons = (v: number) => `${formatFixed(v, 1)} 亿吨`;

const SLIDERS: readonly SliderDef<EnergyKey>[] = [
  { key: 'production', label: '国内原油产量', min: 0, max: 8, step: 0.1, display: (v) => `${tons(v)}/年` },
  { key: 'demand', label: '原油需求量', min: 3, max: 9, step: 0.1, display: (v) => `${tons(v)}/年` },
  { key: 'substitution', label: '新能源替代石油', min: 0, max: 40, step: 5, display: (v) => `${v}% 需求` },
  { key: 'straitShare', label: '经马六甲海峡的进口占比', min: 0, max: 100, step: 5, display: (v) => `${v}%` },
  { key: 'reserveDays', label: '石油储备（按进口量计）', min: 0, max: 150, step: 10, display: (v) => `${v} 天` },
];

const COLORS = { domestic: '#16a34a', strait: '#dc2626', other: '#2563eb', surplus: '#86efac', demand: '#64748b' } as const;
const percent = (r: number) => formatFixed(r * 100);

function EnergySecurityContent() {
  const [state, setState] = useState<EnergyState>(DEFAULT_ENERGY);
  const setValue = useCallback((key: EnergyKey, value: number) => setState((s) => ({ ...s, [key]: value })), []);
  const b = energyBalance(state);
  const level = securityLevel(b.securityIndex);

  return (
    <>
      <div className="grid gap-3 lg:grid-cols-[3fr_2fr]">
        <SupplyChart b={b} />
        <IndexPanel b={b} state={state} level={level} />
      </div>
      <SliderPanel sliders={SLIDERS} values={state} onChange={setValue} />
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <Readout title="自给率" value={percent(b.selfSufficiency)} unit="%" testId="self-sufficiency" note="国内产量 ÷ 需求量" />
        <Readout title="对外依存度" value={percent(b.dependence)} unit="%" testId="dependence" note={`进口 ${tons(b.imports)} ÷ 需求 ${tons(b.demand)}`} />
        <Readout title="经海峡进口" value={formatFixed(b.importsViaStrait, 1)} unit="亿吨/年" testId="via-strait" note="一条通道受阻就会断供的部分" />
        <Readout
          title="海峡受阻时储备可顶替"
          value={Number.isFinite(b.straitCoverDays) ? formatFixed(b.straitCoverDays) : '不受影响'}
          unit={Number.isFinite(b.straitCoverDays) ? '天' : undefined}
          testId="cover-days"
          note="储备天数 ÷ 海峡进口占比"
        />
      </div>
      <ObserveNote>把海峡占比调低（开辟中俄、中哈、中缅等管道和其他航线），或提高储备、增加新能源替代，安全指数都会上升；需求增长而产量不变时，对外依存度上升、指数下降。</ObserveNote>
    </>
  );
}

function SupplyChart({ b }: { b: EnergyBalance }) {
  const data = useMemo(
    () => [
      { name: '需求', demand: b.demand },
      { name: '供应来源', domestic: b.domesticUse, strait: b.importsViaStrait, other: b.importsOther, surplus: b.surplus },
    ],
    [b],
  );
  return (
    <TopicPanel title="原油供需（亿吨/年）">
      <div className="h-60">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <BarChart data={data} layout="vertical" margin={{ top: 4, right: 16, bottom: 0, left: 4 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis type="number" domain={[0, 9]} ticks={[0, 1, 2, 3, 4, 5, 6, 7, 8, 9]} {...chartAxis(12)} />
            <YAxis type="category" dataKey="name" width={64} {...chartAxis(13)} />
            <Tooltip contentStyle={CHART_TOOLTIP} formatter={(v, name) => [tons(Number(v)), String(name)]} />
            <Legend wrapperStyle={{ fontSize: 13 }} />
            <Bar dataKey="demand" name="需求量" stackId="s" fill={COLORS.demand} isAnimationActive={false} />
            <Bar dataKey="domestic" name="国内生产" stackId="s" fill={COLORS.domestic} isAnimationActive={false} />
            <Bar dataKey="strait" name="经海峡进口" stackId="s" fill={COLORS.strait} isAnimationActive={false} />
            <Bar dataKey="other" name="经管道及其他航线进口" stackId="s" fill={COLORS.other} isAnimationActive={false} />
            <Bar dataKey="surplus" name="产量富余" stackId="s" fill={COLORS.surplus} isAnimationActive={false} />
          </BarChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
}

const LEVEL_TONE: Record<string, string> = { 较安全: '#16a34a', 基本安全: '#65a30d', 风险较高: '#d97706', 风险很高: '#dc2626' };

function IndexPanel({ b, state, level }: { b: EnergyBalance; state: EnergyState; level: string }) {
  const f2 = (v: number) => formatFixed(v, 2);
  return (
    <TopicPanel title="能源安全指数（0–100，指数）">
      <div className="flex items-baseline gap-3">
        <span className="text-4xl font-black tabular-nums" data-testid="security-index" style={{ color: LEVEL_TONE[level] }}>
          {formatFixed(b.securityIndex)}
        </span>
        <span className="text-base font-bold" style={{ color: LEVEL_TONE[level] }}>
          {level}
        </span>
      </div>
      <div className="mt-2 h-3 overflow-hidden rounded-full bg-[var(--bg-tertiary)]" aria-hidden="true">
        <div className="h-full rounded-full" style={{ width: `${b.securityIndex}%`, backgroundColor: LEVEL_TONE[level] }} />
      </div>
      <p className="mt-3 text-sm font-semibold leading-relaxed">安全指数 = 100 ×（1 − 依存度 × 通道集中系数 × 储备缓冲系数）</p>
      <ul className="mt-1 space-y-1 text-sm leading-relaxed text-[var(--text-secondary)]">
        <li>依存度 = {f2(b.dependence)}</li>
        <li>
          通道集中系数 = 0.5 + 0.5 × 海峡占比 = {f2(b.concentration)}
        </li>
        <li>
          储备缓冲系数 = 1 − 0.5 × min(储备天数 ÷ {RESERVE_BENCHMARK_DAYS}, 1) = {f2(b.reserveBuffer)}
          {state.reserveDays >= RESERVE_BENCHMARK_DAYS ? '（已达90天标准）' : ''}
        </li>
        <li className="font-semibold text-[var(--text-primary)]">
          = 100 × (1 − {f2(b.dependence)} × {f2(b.concentration)} × {f2(b.reserveBuffer)}) ≈ {formatFixed(b.securityIndex)}
        </li>
      </ul>
    </TopicPanel>
  );
}
