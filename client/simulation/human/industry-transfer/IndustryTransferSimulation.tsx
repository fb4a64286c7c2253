import { memo, useMemo, useState } from 'react';
import { CartesianGrid, Legend, Line, LineChart, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChartBox } from '../../shared/ChartBox';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import {
  INDUSTRIES,
  INITIAL_TRANSFER,
  SUPPORT_RANGE,
  TRANSFER_FRAME,
  YEAR_RANGE,
  effects,
  landPrice,
  shareSeries,
  transferReadout,
  wage,
  type TransferReadout,
  type TransferState,
} from './model';

export const IndustryTransferSimulation = framedView('IndustryTransferSimulation', TRANSFER_FRAME, IndustryTransferContent);
export default IndustryTransferSimulation;

function IndustryTransferContent() {
  const [state, setState] = useState<TransferState>(INITIAL_TRANSFER);
  const readout = transferReadout(state);
  const effect = effects(readout);
  return (
    <>
      <ChoiceButtons label="产业类型" choices={INDUSTRIES.map((i) => ({ key: i.key, label: i.name, detail: i.example }))} value={state.industry} onChange={(k) => setState((s) => ({ ...s, industry: k }))} className="grid grid-cols-2 gap-2" />
      <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <TransferScene state={state} readout={readout} />
      </div>
      <div className="grid gap-3 md:grid-cols-2">
        <div className="control-panel">
          <SliderControl label="年份" {...YEAR_RANGE} value={state.year} display={`${state.year} 年`} onChange={(v) => setState((s) => ({ ...s, year: v }))} />
        </div>
        <div className="control-panel">
          <SliderControl label="承接地配套条件（指数）" {...SUPPORT_RANGE} value={state.support} display={`${state.support}/100`} onChange={(v) => setState((s) => ({ ...s, support: v }))} />
        </div>
      </div>
      <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
        <Card title="转出地产值占比" value={formatFixed(readout.sourceShare)} unit="%" testId="source-share" />
        <Card title="承接地产值占比" value={formatFixed(readout.receiverShare)} unit="%" testId="receiver-share" />
        <Card title="成本差距（指数）" value={formatFixed(readout.gap, 1)} unit={`转移门槛 ${formatFixed(readout.threshold, 1)}`} testId="cost-gap" />
        <Card title="当年转移" value={formatFixed(readout.movingPerYear, 1)} unit="个百分点/年" testId="moving" />
      </div>
      <div className="grid gap-3 text-sm md:grid-cols-2">
        <p className="rounded-xl bg-[var(--accent-soft)] px-3 py-2">
          <strong>对转出地：</strong>
          {effect.source}
        </p>
        <p className="rounded-xl bg-[var(--accent-soft)] px-3 py-2">
          <strong>对承接地：</strong>
          {effect.receiver}
        </p>
      </div>
      <ShareChart state={state} />
      <p className="text-xs text-[var(--text-secondary)]">观察：成本差距（工资、地价）超过转移门槛（运输、配套等）后，劳动密集型产业大量迁往承接地；技术密集型产业依赖人才和科研，差距再大也较少转移。</p>
    </>
  );
}

function Card({ title, value, unit, testId }: { title: string; value: string; unit?: string; testId: string }) {
  return (
    <div className="info-card">
      <span className="info-card-title">{title}</span>
      <span>
        <span className="info-card-value" data-testid={testId}>
          {value}
        </span>
        {unit ? <span className="info-card-unit">{unit}</span> : null}
      </span>
    </div>
  );
}

const LABEL = { fontWeight: 700, fill: '#0f172a', className: 'max-sm:text-[34px]' };
const W = 960;
const H = 360;

/** Ten factories shared out by output; the receiver (中西部) lies west, the source (东部沿海) east. */
function TransferScene({ state, readout }: { state: TransferState; readout: TransferReadout }) {
  const inReceiver = Math.round(readout.receiverShare / 10);
  const arrowWidth = 4 + readout.movingPerYear * 6;
  return (
    <svg viewBox={`0 0 ${W} ${H}`} className="block h-auto w-full rounded-xl" role="img" aria-label="产业由转出地向承接地转移示意">
      <rect width={W} height={H} fill="#f1f5f9" />
      <rect x={20} y={20} width={400} height={320} rx={20} fill="#fef3c7" stroke="#d97706" strokeWidth={2} />
      <rect x={540} y={20} width={400} height={320} rx={20} fill="#dbeafe" stroke="#2563eb" strokeWidth={2} />
      <text x={40} y={58} fontSize={22} {...LABEL}>
        承接地（中西部）
      </text>
      <text x={560} y={58} fontSize={22} {...LABEL}>
        转出地（东部沿海）
      </text>
      <text x={40} y={284} fontSize={18} {...LABEL} fontWeight={500}>
        月工资 {formatFixed(wage('receiver', state.year))} 元
      </text>
      <text x={40} y={322} fontSize={18} {...LABEL} fontWeight={500}>
        地价指数 {formatFixed(landPrice('receiver', state.year))}
      </text>
      <text x={560} y={284} fontSize={18} {...LABEL} fontWeight={500}>
        月工资 {formatFixed(wage('source', state.year))} 元
      </text>
      <text x={560} y={322} fontSize={18} {...LABEL} fontWeight={500}>
        地价指数 {formatFixed(landPrice('source', state.year))}
      </text>
      <g data-testid="receiver-factories">
        {Array.from({ length: inReceiver }, (_, k) => (
          <FactoryIcon key={k} x={60 + (k % 5) * 72} y={k < 5 ? 130 : 200} colour="#b45309" />
        ))}
      </g>
      <g data-testid="source-factories">
        {Array.from({ length: 10 - inReceiver }, (_, k) => (
          <FactoryIcon key={k} x={580 + (k % 5) * 72} y={k < 5 ? 130 : 200} colour="#1d4ed8" />
        ))}
      </g>
      {readout.movingPerYear >= 0.2 ? (
        <g data-testid="transfer-arrow">
          <line x1={530} x2={452} y1={180} y2={180} stroke="#dc2626" strokeWidth={arrowWidth} strokeLinecap="round" />
          <path d={`M${430} 180 L${458} ${180 - arrowWidth / 2 - 12} L${458} ${180 + arrowWidth / 2 + 12} Z`} fill="#dc2626" />
        </g>
      ) : null}
      <text x={480} y={110} textAnchor="middle" fontSize={18} {...LABEL} fill="#b91c1c">
        {state.year} 年
      </text>
    </svg>
  );
}

function FactoryIcon({ x, y, colour }: { x: number; y: number; colour: string }) {
  return (
    <g transform={`translate(${x} ${y})`} fill={colour}>
      <path d="M0 0 V-34 L14 -24 V-34 L28 -24 V-34 L42 -24 V-48 H50 V0 Z" />
    </g>
  );
}

const ShareChart = memo(function ShareChart({ state }: { state: TransferState }) {
  const data = useMemo(() => shareSeries(state), [state.industry, state.support]); // eslint-disable-line react-hooks/exhaustive-deps
  return (
    <TopicPanel title="产值占比的变化（%）">
      <div className="h-52">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={data} margin={{ top: 8, right: 16, bottom: 0, left: -4 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="year" type="number" domain={[YEAR_RANGE.min, YEAR_RANGE.max]} ticks={[1990, 2000, 2010, 2020, 2030]} {...chartAxis(12)} />
            <YAxis domain={[0, 100]} ticks={[0, 25, 50, 75, 100]} unit="%" width={52} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} formatter={(v) => `${formatFixed(Number(v))}%`} />
            <Legend wrapperStyle={{ fontSize: 12 }} />
            <ReferenceLine x={state.year} stroke="#dc2626" strokeDasharray="4 4" />
            <Line type="monotone" dataKey="source" name="转出地" stroke="#2563eb" strokeWidth={2} dot={false} isAnimationActive={false} />
            <Line type="monotone" dataKey="receiver" name="承接地" stroke="#d97706" strokeWidth={2} dot={false} isAnimationActive={false} />
          </LineChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
});
