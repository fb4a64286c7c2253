import { memo, useMemo, useState } from 'react';
import { Area, AreaChart, CartesianGrid, Legend, ReferenceArea, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChartBox } from '../../shared/ChartBox';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { GDP_RANGE, GDP_TICKS, INDUSTRY_EVOLUTION_FRAME, INITIAL_GDP, SECTORS, SLIDER, STAGES, leadingSector, roundedShares, sectorShares, shareSeries, stageOf } from './model';

export const RegionalIndustryEvolutionSimulation = framedView('RegionalIndustryEvolutionSimulation', INDUSTRY_EVOLUTION_FRAME, IndustryEvolutionContent);
export default RegionalIndustryEvolutionSimulation;

const dollars = (v: number) => `${Math.round(v).toLocaleString('en-US')}`;

function IndustryEvolutionContent() {
  const [gdp, setGdp] = useState(INITIAL_GDP);
  const shares = sectorShares(gdp);
  const shown = roundedShares(shares);
  const stage = stageOf(gdp);
  const lead = SECTORS.find((s) => s.key === leadingSector(shares))!;
  return (
    <>
      <div className="control-panel">
        <SliderControl
          label="人均GDP（美元，2005年价格，对数刻度）"
          {...SLIDER}
          value={Math.log10(gdp)}
          display={`${dollars(gdp)} 美元`}
          onChange={(v) => setGdp(Math.round(10 ** v / 10) * 10)}
        />
      </div>
      <ShareChart gdp={gdp} />
      <div className="overflow-hidden rounded-xl border border-[var(--border-color)]" aria-label="当前三次产业比重" role="img">
        <div className="flex h-10 w-full text-sm font-bold text-white" data-testid="share-bar">
          {SECTORS.map((s) => (
            <div key={s.key} style={{ width: `${shares[s.key]}%`, background: s.colour }} className="flex items-center justify-center overflow-hidden whitespace-nowrap">
              {shown[s.key] >= 8 ? `${shown[s.key]}%` : ''}
            </div>
          ))}
        </div>
      </div>
      <div className="grid grid-cols-2 gap-3 md:grid-cols-5">
        <InfoCard title="发展阶段" value={<span data-testid="stage">{stage.name}</span>} kind="text" note={stage.feature} />
        {SECTORS.map((s) => (
          <InfoCard key={s.key} title={`${s.name}比重`} value={<span data-testid={`share-${s.key}`}>{shown[s.key]}</span>} unit="%" />
        ))}
        <InfoCard title="主导产业" value={<span data-testid="lead">{lead.name}</span>} kind="text" />
      </div>
      <p className="text-sm text-[var(--text-secondary)]">
        观察：三次产业比重之和始终为100%。第一产业比重一路下降；第二产业先升后降，在工业化中后期最高；第三产业持续上升，后工业化阶段占GDP的大半。
      </p>
    </>
  );
}

const STAGE_FILLS = ['#f1f5f9', '#e2e8f0'];

const ShareChart = memo(function ShareChart({ gdp }: { gdp: number }) {
  const data = useMemo(() => shareSeries(), []);
  return (
    <TopicPanel title="三次产业占GDP比重（%，三者之和为100%）">
      <div className="h-72 sm:h-80">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <AreaChart data={data} margin={{ top: 8, right: 16, bottom: 18, left: -4 }}>
            {STAGES.map((s, k) => (
              <ReferenceArea key={s.key} x1={Math.max(s.from, GDP_RANGE.min)} x2={STAGES[k + 1]?.from ?? GDP_RANGE.max} fill={STAGE_FILLS[k % 2]} fillOpacity={0.5} ifOverflow="hidden" />
            ))}
            <CartesianGrid {...CHART_GRID} />
            <XAxis
              dataKey="gdp"
              type="number"
              scale="log"
              domain={[GDP_RANGE.min, GDP_RANGE.max]}
              ticks={[...GDP_TICKS]}
              tickFormatter={dollars}
              allowDataOverflow
              label={{ value: '人均GDP（美元）', position: 'insideBottom', offset: -12, fill: 'var(--text-secondary)', fontSize: 12 }}
              {...chartAxis(12)}
            />
            <YAxis domain={[0, 100]} ticks={[0, 25, 50, 75, 100]} unit="%" width={52} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} labelFormatter={(v) => `人均GDP ${dollars(Number(v))} 美元`} formatter={(v) => `${formatFixed(Number(v))}%`} />
            <Legend verticalAlign="top" wrapperStyle={{ fontSize: 13, paddingBottom: 4 }} />
            {SECTORS.map((s) => (
              <Area key={s.key} type="monotone" dataKey={s.key} name={s.name} stackId="gdp" stroke={s.colour} fill={s.colour} fillOpacity={0.55} isAnimationActive={false} />
            ))}
            <ReferenceLine x={gdp} stroke="#0f172a" strokeWidth={2} strokeDasharray="5 3" ifOverflow="extendDomain" />
          </AreaChart>
        </ChartBox>
      </div>
      <div className="mt-1 flex flex-wrap gap-x-3 gap-y-1 text-xs text-[var(--text-secondary)]">
        {STAGES.map((s, k) => (
          <span key={s.key}>
            {s.name}：{k === 0 ? `< ${dollars(STAGES[1].from)}` : STAGES[k + 1] ? `${dollars(s.from)}–${dollars(STAGES[k + 1].from)}` : `≥ ${dollars(s.from)}`} 美元
          </span>
        ))}
      </div>
    </TopicPanel>
  );
});
