import { memo, useState } from 'react';
import { Legend, PolarAngleAxis, PolarGrid, PolarRadiusAxis, Radar, RadarChart, Tooltip } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { ChartBox } from '../../shared/ChartBox';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_INITIAL_SIZE, CHART_TOOLTIP } from '../../shared/chartTheme';
import { CHARACTERISTICS_FRAME, INDICATORS, INITIAL_PAIR, REGIONS, contrastSentence, largestContrasts, radarRows, regionOf, type Region, type RegionKey } from './model';

export const RegionalCharacteristicsSimulation = framedView('RegionalCharacteristicsSimulation', CHARACTERISTICS_FRAME, CharacteristicsContent);
export default RegionalCharacteristicsSimulation;

const COLOUR_A = '#2563eb';
const COLOUR_B = '#ea580c';

function CharacteristicsContent() {
  const [pair, setPair] = useState<readonly [RegionKey, RegionKey]>(INITIAL_PAIR);
  const a = regionOf(pair[0]);
  const b = regionOf(pair[1]);
  const contrasts = largestContrasts(a, b).filter((c) => Math.abs(c.gap) >= 10).slice(0, 2);
  const choices = REGIONS.map((r) => ({ key: r.key, label: r.name }));
  return (
    <>
      <div className="grid gap-3 md:grid-cols-2">
        <div>
          <div className="mb-1 text-sm font-bold" style={{ color: COLOUR_A }}>
            区域一
          </div>
          <ChoiceButtons label="区域一" choices={choices} value={pair[0]} onChange={(k) => setPair(([, second]) => [k, second])} className="grid grid-cols-3 gap-2" />
        </div>
        <div>
          <div className="mb-1 text-sm font-bold" style={{ color: COLOUR_B }}>
            区域二
          </div>
          <ChoiceButtons label="区域二" choices={choices} value={pair[1]} onChange={(k) => setPair(([first]) => [first, k])} className="grid grid-cols-3 gap-2" />
        </div>
      </div>
      <div className="grid gap-3 lg:grid-cols-[minmax(0,1.25fr)_minmax(0,1fr)]">
        <IndicatorRadar a={a} b={b} />
        <TopicPanel title="指标数据">
          <table className="w-full text-sm" data-testid="indicator-table">
            <thead>
              <tr className="text-left text-[var(--text-secondary)]">
                <th className="py-1 font-semibold">指标</th>
                <th className="py-1 font-semibold" style={{ color: COLOUR_A }}>
                  {a.name}
                </th>
                <th className="py-1 font-semibold" style={{ color: COLOUR_B }}>
                  {b.name}
                </th>
              </tr>
            </thead>
            <tbody>
              {INDICATORS.map((i) => (
                <tr key={i.key} className="border-t border-[var(--border-color)]">
                  <td className="py-1">
                    {i.name}（{i.unit}）
                  </td>
                  <td className="py-1 tabular-nums">{formatFixed(a.values[i.key], i.decimals)}</td>
                  <td className="py-1 tabular-nums">{formatFixed(b.values[i.key], i.decimals)}</td>
                </tr>
              ))}
            </tbody>
          </table>
          <div className="mt-3 text-sm" data-testid="contrast">
            <strong>差异最大：</strong>
            {contrasts.length === 0 ? '两个区域的各项指标接近' : contrasts.map((c) => contrastSentence(a, b, c)).join('；')}
          </div>
        </TopicPanel>
      </div>
      <div className="grid gap-3 md:grid-cols-2">
        <RegionCard region={a} colour={COLOUR_A} />
        {b.key === a.key ? null : <RegionCard region={b} colour={COLOUR_B} />}
      </div>
      <p className="text-sm text-[var(--text-secondary)]">观察：雷达图每个角是一项指标，越靠外数值越大。两块形状差得越多，区域差异越大；找出差异最大的指标，再用自然和人文特征解释它。</p>
    </>
  );
}

function RegionCard({ region, colour }: { region: Region; colour: string }) {
  return (
    <section className="rounded-2xl border-2 bg-[var(--bg-secondary)] p-3 text-sm leading-relaxed" style={{ borderColor: colour }}>
      <h3 className="mb-1 text-base font-bold" style={{ color: colour }}>
        {region.name}
      </h3>
      <p>
        <strong>自然特征：</strong>
        {region.nature}
      </p>
      <p>
        <strong>人文特征：</strong>
        {region.human}
      </p>
    </section>
  );
}

const IndicatorRadar = memo(function IndicatorRadar({ a, b }: { a: Region; b: Region }) {
  const data = radarRows(a, b);
  return (
    <TopicPanel title="指标比较（各指标换算为0–100，人口密度取对数）">
      <div className="h-80 sm:h-96">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <RadarChart data={data} outerRadius="72%" margin={{ top: 8, right: 24, bottom: 8, left: 24 }}>
            <PolarGrid stroke="var(--border-color)" />
            <PolarAngleAxis dataKey="name" tick={{ fill: 'var(--text-primary)', fontSize: 13 }} />
            <PolarRadiusAxis domain={[0, 100]} tickCount={5} angle={90} tick={false} axisLine={false} />
            <Tooltip contentStyle={CHART_TOOLTIP} formatter={(v) => formatFixed(Number(v))} />
            <Legend wrapperStyle={{ fontSize: 13 }} />
            <Radar name={a.name} dataKey="a" stroke={COLOUR_A} fill={COLOUR_A} fillOpacity={0.3} isAnimationActive={false} />
            {b.key === a.key ? null : <Radar name={b.name} dataKey="b" stroke={COLOUR_B} fill={COLOUR_B} fillOpacity={0.3} isAnimationActive={false} />}
          </RadarChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
});
