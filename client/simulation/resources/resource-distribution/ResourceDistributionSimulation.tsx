import { useMemo, useState } from 'react';
import { Bar, BarChart, CartesianGrid, Legend, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { ChartBox } from '../../shared/ChartBox';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { ObserveNote, Readout } from '../common';
import { DISTRIBUTION_FRAME, RESOURCES, distribution, northSouth, type Measure, type RegionValue, type ResourceKey } from './model';

export const ResourceDistributionSimulation = framedView('ResourceDistributionSimulation', DISTRIBUTION_FRAME, ResourceDistributionContent);
export default ResourceDistributionSimulation;

const HUE: Record<ResourceKey, string> = { coal: '#44403c', oilGas: '#b45309', water: '#0369a1', land: '#15803d' };
const RGB: Record<ResourceKey, string> = { coal: '68,64,60', oilGas: '180,83,9', water: '3,105,161', land: '21,128,61' };
const MEASURES = [
  { key: 'total' as const, label: '总量占比', detail: '各区占全国 %' },
  { key: 'perCapita' as const, label: '人均占有', detail: '全国平均 = 100' },
];

const valueOf = (v: RegionValue, m: Measure) => (m === 'total' ? v.share : v.perCapitaIndex);
const valueText = (v: RegionValue, m: Measure) => (m === 'total' ? `${v.share}%` : formatFixed(v.perCapitaIndex));

function ResourceDistributionContent() {
  const [resource, setResource] = useState<ResourceKey>('water');
  const [measure, setMeasure] = useState<Measure>('total');
  const values = useMemo(() => distribution(resource), [resource]);
  const ns = northSouth(resource);
  const info = RESOURCES.find((r) => r.key === resource) ?? RESOURCES[0];
  const ranked = [...values].sort((a, b) => valueOf(b, measure) - valueOf(a, measure));
  const top = ranked[0];
  const bottom = ranked[ranked.length - 1];

  return (
    <>
      <div className="grid gap-3 md:grid-cols-[3fr_2fr]">
        <ChoiceButtons label="资源种类" choices={RESOURCES.map((r) => ({ key: r.key, label: r.name }))} value={resource} onChange={setResource} className="grid grid-cols-2 gap-2 sm:grid-cols-4" />
        <ChoiceButtons label="比较方式" choices={MEASURES} value={measure} onChange={setMeasure} className="grid grid-cols-2 gap-2" />
      </div>
      <div className="grid gap-3 lg:grid-cols-2">
        <TileMap values={values} measure={measure} resource={resource} />
        <ShareChart values={values} measure={measure} resource={resource} />
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <Readout title="东北·华北·西北合计" value={`${ns.northShare}`} unit="%" testId="north-share" note={`人口占 ${ns.northPopulation}%`} />
        <Readout title="华东·华中·华南·西南合计" value={`${ns.southShare}`} unit="%" testId="south-share" note={`人口占 ${ns.southPopulation}%`} />
        <Readout title={measure === 'total' ? '总量最多' : '人均最多'} value={top.region.name} testId="top-region" note={measure === 'total' ? `占全国 ${top.share}%` : `人均为全国平均的 ${formatFixed(top.perCapitaIndex / 100, 1)} 倍`} />
        <Readout title={measure === 'total' ? '总量最少' : '人均最少'} value={bottom.region.name} testId="bottom-region" note={measure === 'total' ? `占全国 ${bottom.share}%` : `人均为全国平均的 ${formatFixed(bottom.perCapitaIndex, 0)}%`} />
      </div>
      <p className="text-xs leading-relaxed text-[var(--text-secondary)]">数据口径：{info.basis}；人口为2020年人口普查数。各区占比取整，合计为100%。</p>
      <ObserveNote>切换“水资源”和“耕地”：水资源南多北少，耕地北多南少，水土组合不匹配。再切到“人均占有”：华东水资源总量不少，但人口多，人均低于全国平均。</ObserveNote>
    </>
  );
}

/** A schematic map: one tile per region, placed west to east and north to south. */
function TileMap({ values, measure, resource }: { values: RegionValue[]; measure: Measure; resource: ResourceKey }) {
  const max = Math.max(...values.map((v) => valueOf(v, measure)));
  return (
    <TopicPanel title={`分区示意图（${measure === 'total' ? '占全国 %' : '人均，全国平均 = 100'}）`}>
      <div className="grid grid-cols-5 grid-rows-4 gap-1.5" style={{ minHeight: 260 }} data-testid="tile-map">
        {values.map((v) => {
          const strength = max > 0 ? valueOf(v, measure) / max : 0;
          // White text only on tiles dark enough to keep it legible.
          const dark = strength > 0.6;
          return (
            <div
              key={v.region.key}
              className="flex flex-col items-center justify-center rounded-lg border border-white/60 p-1 text-center"
              style={{
                gridColumn: `${v.region.tile.col} / span ${v.region.tile.cols}`,
                gridRow: `${v.region.tile.row} / span ${v.region.tile.rows}`,
                backgroundColor: `rgba(${RGB[resource]}, ${(0.1 + 0.85 * strength).toFixed(2)})`,
                color: dark ? '#ffffff' : '#0f172a',
              }}
              data-region={v.region.key}
            >
              <span className="text-sm font-bold sm:text-base">{v.region.name}</span>
              <span className="text-lg font-black tabular-nums sm:text-2xl">{valueText(v, measure)}</span>
              <span className="hidden text-xs opacity-80 sm:block">{v.region.provinces}</span>
            </div>
          );
        })}
      </div>
      <p className="mt-2 text-xs text-[var(--text-secondary)]">左西右东、上北下南的分区示意，不表示实际边界；颜色越深数值越大。</p>
    </TopicPanel>
  );
}

function ShareChart({ values, measure, resource }: { values: RegionValue[]; measure: Measure; resource: ResourceKey }) {
  const data = values.map((v) => ({ name: v.region.name, share: v.share, population: v.populationShare, perCapita: Math.round(v.perCapitaIndex) }));
  return (
    <TopicPanel title={measure === 'total' ? '资源占比与人口占比（%）' : '人均占有量（全国平均 = 100）'}>
      <div className="h-72">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <BarChart data={data} margin={{ top: 8, right: 8, bottom: 0, left: -12 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="name" interval={0} {...chartAxis(12)} />
            <YAxis {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} />
            <Legend wrapperStyle={{ fontSize: 13 }} />
            {measure === 'total' ? (
              <>
                <Bar dataKey="share" name="资源占比" fill={HUE[resource]} isAnimationActive={false} />
                <Bar dataKey="population" name="人口占比" fill="#a855f7" isAnimationActive={false} />
              </>
            ) : (
              <>
                <ReferenceLine y={100} stroke="#dc2626" strokeDasharray="5 4" label={{ value: '全国平均', position: 'insideTopRight', fill: '#dc2626', fontSize: 12 }} />
                <Bar dataKey="perCapita" name="人均（全国 = 100）" fill={HUE[resource]} isAnimationActive={false} />
              </>
            )}
          </BarChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
}
