import { useCallback, useMemo, useState } from 'react';
import { CartesianGrid, Legend, Line, LineChart, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { ChartBox } from '../../shared/ChartBox';
import { IDLE, SELECTED } from '../../shared/ChoiceButtons';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { ObserveNote, Readout, SliderPanel, type SliderDef } from '../common';
import { CIRCULAR, CONVENTIONAL, MAX_SUSTAINABLE_USE, PATH_FRAME, START_YEAR, YEARS, simulatePath, summarize, type PathKey, type PathSettings } from './model';

export const SustainablePathSimulation = framedView('SustainablePathSimulation', PATH_FRAME, SustainablePathContent);
export default SustainablePathSimulation;

const SLIDERS: readonly SliderDef<PathKey>[] = [
  { key: 'population', label: '人口', min: 0.5, max: 2, step: 0.1, display: (v) => `${formatFixed(v, 1)} 亿人` },
  { key: 'intensity', label: '人均资源消耗', min: 0.5, max: 3, step: 0.1, display: (v) => `${formatFixed(v, 1)} 吨/人·年` },
  { key: 'recycling', label: '资源回收利用率', min: 0, max: 80, step: 5, display: (v) => `${v}%` },
  { key: 'treatment', label: '污染治理率', min: 0, max: 100, step: 5, display: (v) => `${v}%` },
];

const PRESETS = [
  { name: '传统粗放路径', settings: CONVENTIONAL },
  { name: '循环经济路径', settings: CIRCULAR },
] as const;

const same = (a: PathSettings, b: PathSettings) => (Object.keys(a) as PathKey[]).every((k) => a[k] === b[k]);

function SustainablePathContent() {
  const [settings, setSettings] = useState<PathSettings>(CONVENTIONAL);
  const setValue = useCallback((k: PathKey, v: number) => setSettings((s) => ({ ...s, [k]: v })), []);
  const path = useMemo(() => simulatePath(settings), [settings]);
  const sum = summarize(settings, path);

  return (
    <>
      <div className="grid grid-cols-2 gap-2" role="group" aria-label="发展路径">
        {PRESETS.map((p) => (
          <button key={p.name} type="button" aria-pressed={same(settings, p.settings)} onClick={() => setSettings(p.settings)} className={`rounded-xl border px-3 py-2 text-sm font-semibold transition ${same(settings, p.settings) ? SELECTED : IDLE}`}>
            {p.name}
          </button>
        ))}
      </div>
      <TopicPanel title={`${START_YEAR}—${START_YEAR + YEARS}年的资源存量与环境质量`}>
        <div className="h-72">
          <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
            <LineChart data={path} margin={{ top: 12, right: 16, bottom: 0, left: -4 }}>
              <CartesianGrid {...CHART_GRID} />
              <XAxis dataKey="year" type="number" domain={[START_YEAR, START_YEAR + YEARS]} ticks={[2020, 2040, 2060, 2080, 2100, 2120]} {...chartAxis(12)} />
              <YAxis domain={[0, 100]} ticks={[0, 20, 40, 60, 80, 100]} width={44} {...chartAxis(12)} />
              <Tooltip contentStyle={CHART_TOOLTIP} labelFormatter={(y) => `${y}年`} formatter={(v, name) => [formatFixed(Number(v)), String(name)]} />
              <Legend wrapperStyle={{ fontSize: 13 }} />
              {sum.shortageYear ? <ReferenceLine x={sum.shortageYear} stroke="#dc2626" strokeDasharray="5 4" label={{ value: `${sum.shortageYear}年资源短缺`, position: 'insideTopRight', fill: '#dc2626', fontSize: 13 }} /> : null}
              <Line dataKey="stock" name="资源存量（占最大存量 %）" stroke="#b45309" strokeWidth={2.5} dot={false} isAnimationActive={false} />
              <Line dataKey="quality" name="环境质量指数（0—100）" stroke="#16a34a" strokeWidth={2.5} dot={false} isAnimationActive={false} />
            </LineChart>
          </ChartBox>
        </div>
      </TopicPanel>
      <SliderPanel sliders={SLIDERS} values={settings} onChange={setValue} className="grid gap-3 sm:grid-cols-2" />
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <Readout title="每年开采新资源" value={formatFixed(sum.extraction, 2)} unit="亿吨" testId="extraction" note={`= 人口 × 人均消耗 × (1 − 回收率)；最大可持续利用量 ${formatFixed(MAX_SUSTAINABLE_USE, 1)} 亿吨`} />
        <Readout title="发展路径" value={sum.sustainable ? '可持续' : '不可持续'} testId="verdict" tone={sum.sustainable ? '#16a34a' : '#dc2626'} note={sum.sustainable ? '开采量不超过资源的再生能力' : '开采量超过资源最大再生量，存量终将耗尽'} />
        <Readout title="资源短缺出现" value={sum.shortageYear ? `${sum.shortageYear}年` : `${START_YEAR + YEARS}年前不会`} testId="shortage" note="存量不足以满足开采需要的第一年" />
        <Readout title={`${START_YEAR + YEARS}年资源存量`} value={formatFixed(sum.endStock)} unit="%" testId="end-stock" note={`环境质量指数 ${formatFixed(sum.endQuality)}`} />
      </div>
      <ObserveNote>资源每年能再生的量有上限（约{formatFixed(MAX_SUSTAINABLE_USE, 1)}亿吨）：开采超过它，存量曲线一路下跌。提高回收利用率、降低人均消耗，开采量回到再生能力以内，存量就能稳定；提高污染治理率，环境质量随之回升。</ObserveNote>
    </>
  );
}
