import { memo, useMemo, useState } from 'react';
import { CartesianGrid, Legend, Line, LineChart, ReferenceDot, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChartBox } from '../../shared/ChartBox';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { CATCH_MAX, INITIAL_CATCH, MARINE_RESOURCES_FRAME, OUTLOOK_TEXT, STOCK, YEARS, equilibriumStock, msy, outlook, simulate, surplusCurve } from './model';

export const MarineResourcesSimulation = framedView('MarineResourcesSimulation', MARINE_RESOURCES_FRAME, MarineResourcesContent);
export default MarineResourcesSimulation;

const CURVE = surplusCurve();
const STOCK_TICKS = [0, 25, 50, 75, 100];

function MarineResourcesContent() {
  const [quota, setQuota] = useState(INITIAL_CATCH);
  const rows = useMemo(() => simulate(quota), [quota]);
  const end = rows[rows.length - 1];
  const total = rows.reduce((sum, row) => sum + row.landed, 0);
  const eq = equilibriumStock(quota);
  const look = outlook(quota);
  return (
    <>
      <div className="control-panel">
        <SliderControl label="每年捕捞量（万吨/年）" value={quota} min={0} max={CATCH_MAX} step={0.5} display={`${formatFixed(quota, 1)} 万吨/年`} onChange={setQuota} />
        <p className="mt-1 text-xs text-[var(--text-secondary)]">
          一片海域的鱼群（环境容量 {STOCK.k} 万吨）按逻辑斯谛规律增长：鱼少时繁殖慢，鱼多时受食物和空间限制也长得慢，鱼群为容量一半时年增长量最大。
        </p>
      </div>
      <div className="grid gap-3 lg:grid-cols-2">
        <TopicPanel title={`鱼群数量与渔获量（${YEARS}年，万吨）`}>
          <div className="h-60" data-testid="stock-chart">
            <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
              <LineChart data={rows} margin={{ top: 8, right: 16, bottom: 0, left: -8 }}>
                <CartesianGrid {...CHART_GRID} />
                <XAxis dataKey="year" type="number" domain={[0, YEARS]} ticks={[0, 10, 20, 30, 40]} unit="年" {...chartAxis(13)} />
                <YAxis domain={[0, STOCK.k]} ticks={STOCK_TICKS} width={48} {...chartAxis(13)} />
                <Tooltip contentStyle={CHART_TOOLTIP} labelFormatter={(y) => `第 ${String(y)} 年`} formatter={(v, name) => [`${formatFixed(Number(v), 1)} 万吨`, name]} />
                <Legend wrapperStyle={{ fontSize: 13 }} />
                <ReferenceLine y={STOCK.k / 2} stroke="#0ea5e9" strokeDasharray="5 4" />
                <Line type="monotone" dataKey="stock" name="鱼群数量" stroke="#0284c7" strokeWidth={3} dot={false} isAnimationActive={false} />
                <Line type="stepAfter" dataKey="landed" name="当年渔获量" stroke="#f97316" strokeWidth={2} dot={false} isAnimationActive={false} />
              </LineChart>
            </ChartBox>
          </div>
          <p className="text-xs text-[var(--text-secondary)]">蓝色虚线：环境容量的一半（{STOCK.k / 2} 万吨）</p>
        </TopicPanel>
        <GrowthChart quota={quota} eq={eq} />
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <Readout title="最大持续产量" value={formatFixed(msy(), 0)} unit="万吨/年" note={`鱼群为 ${STOCK.k / 2} 万吨时`} />
        <Readout title={`第${YEARS}年鱼群`} value={formatFixed(end.stock, 1)} unit="万吨" testId="end-stock" />
        <Readout title={`第${YEARS}年渔获`} value={formatFixed(end.landed, 1)} unit="万吨" testId="end-catch" />
        <Readout title={`${YEARS}年累计渔获`} value={formatFixed(total, 0)} unit="万吨" testId="total-catch" />
      </div>
      <p className="text-sm font-semibold" data-testid="outlook">
        {OUTLOOK_TEXT[look]}
      </p>
    </>
  );
}

function Readout({ title, value, unit, note, testId }: { title: string; value: string; unit: string; note?: string; testId?: string }) {
  return (
    <div className="info-card">
      <span className="info-card-title">{title}</span>
      <span>
        <span className="info-card-value" data-testid={testId}>
          {value}
        </span>
        <span className="info-card-unit">{unit}</span>
      </span>
      {note ? <span className="text-xs text-[var(--text-secondary)]">{note}</span> : null}
    </div>
  );
}

/** Growth of the stock against its size, with the catch as a level line: where they cross the stock can hold. */
const GrowthChart = memo(function GrowthChart({ quota, eq }: { quota: number; eq: number }) {
  return (
    <TopicPanel title="鱼群年增长量与捕捞量（横轴：鱼群数量，万吨）">
      <div className="h-60" data-testid="growth-chart">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={CURVE} margin={{ top: 8, right: 16, bottom: 0, left: -8 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="stock" type="number" domain={[0, STOCK.k]} ticks={STOCK_TICKS} {...chartAxis(13)} />
            <YAxis domain={[0, CATCH_MAX]} ticks={[0, 5, 10, 15, 20, 25]} width={40} {...chartAxis(13)} />
            <Tooltip contentStyle={CHART_TOOLTIP} labelFormatter={(b) => `鱼群 ${formatFixed(Number(b), 0)} 万吨`} formatter={(v) => [`${formatFixed(Number(v), 1)} 万吨/年`, '年增长量']} />
            <Line type="monotone" dataKey="growth" name="年增长量" stroke="#16a34a" strokeWidth={3} dot={false} isAnimationActive={false} />
            <ReferenceLine y={quota} stroke="#f97316" strokeWidth={2} label={{ value: `捕捞量 ${formatFixed(quota, 1)}`, position: 'insideTopLeft', fill: '#c2410c', fontSize: 13 }} />
            {eq > 0 ? <ReferenceDot x={eq} y={quota} r={7} fill="#0284c7" stroke="#fff" strokeWidth={2} /> : null}
          </LineChart>
        </ChartBox>
      </div>
      <p className="text-xs text-[var(--text-secondary)]">{eq > 0 ? `蓝点：鱼群稳定在 ${formatFixed(eq, 1)} 万吨，此时年增长量正好补上捕捞量。` : '捕捞线高于整条曲线：鱼群没有能稳定的数量。'}</p>
    </TopicPanel>
  );
});
