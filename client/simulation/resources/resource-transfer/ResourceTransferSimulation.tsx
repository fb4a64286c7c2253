import { useCallback, useState } from 'react';
import { Bar, BarChart, CartesianGrid, Legend, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { ChartBox } from '../../shared/ChartBox';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { ObserveNote, Readout, SliderPanel, type SliderDef } from '../common';
import { LIMIT_TEXT, PROJECTS, TRANSFER_FRAME, projectOf, transfer, type Place, type Project, type ProjectKey, type TransferKey, type TransferResult, type TransferSettings } from './model';

export const ResourceTransferSimulation = framedView('ResourceTransferSimulation', TRANSFER_FRAME, ResourceTransferContent);
export default ResourceTransferSimulation;

const balanceText = (v: number) => (v >= 0 ? `富余 ${formatFixed(v)}` : `缺口 ${formatFixed(-v)}`);

function sliders(p: Project): SliderDef<TransferKey>[] {
  const d = (v: number) => `${v} ${p.unit}`;
  return [
    { key: 'sourceSupply', label: `输出区（${p.source.name}）供给`, min: 0, max: p.max, step: p.step, display: d },
    { key: 'sourceDemand', label: `输出区（${p.source.name}）需求`, min: 0, max: p.max, step: p.step, display: d },
    { key: 'destSupply', label: `输入区（${p.dest.name}）供给`, min: 0, max: p.max, step: p.step, display: d },
    { key: 'destDemand', label: `输入区（${p.dest.name}）需求`, min: 0, max: p.max, step: p.step, display: d },
    { key: 'capacity', label: '线路输送能力', min: 0, max: p.max, step: p.step, display: d },
  ];
}

function ResourceTransferContent() {
  const [key, setKey] = useState<ProjectKey>('gas');
  const project = projectOf(key);
  const [settings, setSettings] = useState<TransferSettings>(project.defaults);
  const choose = useCallback((k: ProjectKey) => {
    setKey(k);
    setSettings(projectOf(k).defaults);
  }, []);
  const setValue = useCallback((k: TransferKey, v: number) => setSettings((s) => ({ ...s, [k]: v })), []);
  const r = transfer(settings);

  return (
    <>
      <ChoiceButtons
        label="调配工程"
        choices={PROJECTS.map((p) => ({ key: p.key, label: p.name, detail: `${p.resource}：${p.source.name} → ${p.dest.name}` }))}
        value={key}
        onChange={choose}
        className="grid gap-2 sm:grid-cols-3"
      />
      <div className="overflow-x-auto rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
        <TransferMap project={project} settings={settings} r={r} />
        <p className="px-2 pt-1 text-xs text-[var(--text-secondary)]">按经纬度定位的示意图：灰带宽度表示线路输送能力，蓝色箭头宽度表示调运量（{project.unit}）。</p>
      </div>
      <div className="grid gap-3 lg:grid-cols-[3fr_2fr]">
        <SliderPanel sliders={sliders(project)} values={settings} onChange={setValue} className="grid gap-3 sm:grid-cols-2" />
        <BalanceChart project={project} r={r} />
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <Readout title="调运量" value={formatFixed(r.volume)} unit={project.unit} testId="volume" note={LIMIT_TEXT[r.limit]} />
        <Readout title="线路利用率" value={formatFixed(r.load * 100)} unit="%" testId="load" note="调运量 ÷ 输送能力，不会超过100%" />
        <Readout title={`输出区：${project.source.name}`} value={`${balanceText(r.sourceBefore)} → ${balanceText(r.sourceAfter)}`} testId="source-balance" note="调运前 → 调运后（供给 − 需求）" />
        <Readout title={`输入区：${project.dest.name}`} value={`${balanceText(r.destBefore)} → ${balanceText(r.destAfter)}`} testId="dest-balance" note="调运前 → 调运后（供给 − 需求）" />
      </div>
      <ObserveNote>调运量 = min（输出区富余，输入区缺口，线路输送能力）。输出区少了多少，输入区就多了多少；线路再粗也运不出输出区没有的富余。</ObserveNote>
    </>
  );
}

// Model → view: degrees of longitude and latitude to the picture, 14 px a degree, north up.
const LON0 = 76;
const LAT0 = 45;
const PX = 14;
const MAP_W = (126 - LON0) * PX;
const MAP_H = (LAT0 - 15) * PX;
const toX = (lon: number) => (lon - LON0) * PX;
const toY = (lat: number) => (LAT0 - lat) * PX;
/** Widest band on the map, px, for a value at the slider's upper end. */
const BAND_PX = 40;
const NODE_R = 12;

function TransferMap({ project, settings, r }: { project: Project; settings: TransferSettings; r: TransferResult }) {
  const sx = toX(project.source.lon);
  const sy = toY(project.source.lat);
  const dx = toX(project.dest.lon);
  const dy = toY(project.dest.lat);
  const len = Math.hypot(dx - sx, dy - sy);
  const ux = (dx - sx) / len;
  const uy = (dy - sy) / len;
  const capWidth = 2 + (BAND_PX * settings.capacity) / project.max;
  const flowWidth = (BAND_PX * r.volume) / project.max;
  // The flow stops short of the destination, where its arrowhead sits.
  const head = Math.max(14, flowWidth * 0.9);
  const endX = dx - ux * (NODE_R + head);
  const endY = dy - uy * (NODE_R + head);
  const tipX = dx - ux * NODE_R;
  const tipY = dy - uy * NODE_R;
  const wing = Math.max(10, flowWidth * 0.9);
  const arrow = `${tipX},${tipY} ${endX - uy * wing},${endY + ux * wing} ${endX + uy * wing},${endY - ux * wing}`;
  // The volume label stands off the line on its upper side, clear of the band at any capacity.
  const nx = ux >= 0 ? uy : -uy;
  const ny = ux >= 0 ? -ux : ux;
  const off = capWidth / 2 + 14;
  const labelX = (sx + dx) / 2 + nx * off;
  const labelY = (sy + dy) / 2 + ny * off;
  const labelAnchor = nx < -0.3 ? 'end' : nx > 0.3 ? 'start' : 'middle';
  return (
    <svg viewBox={`0 0 ${MAP_W} ${MAP_H}`} className="mx-auto block h-auto w-full min-w-[480px] max-w-[900px] sm:min-w-0" role="img" aria-label={`${project.name}示意：${project.source.name}向${project.dest.name}调运${project.resource}`}>
      <rect width={MAP_W} height={MAP_H} fill="#f0f9ff" />
      <Graticule />
      <line x1={sx} y1={sy} x2={tipX} y2={tipY} stroke="#cbd5e1" strokeWidth={capWidth} strokeLinecap="round" data-testid="capacity-band" />
      {r.volume > 0 ? (
        <g data-testid="flow" data-width={flowWidth.toFixed(2)}>
          <line x1={sx} y1={sy} x2={endX} y2={endY} stroke="#0284c7" strokeWidth={flowWidth} />
          <polygon points={arrow} fill="#0284c7" />
        </g>
      ) : null}
      {/* Each label on the side of its node away from the line. */}
      <Node place={project.source} kind="输出区" balance={r.sourceBefore} color="#16a34a" below={dy < sy} />
      <Node place={project.dest} kind="输入区" balance={r.destBefore} color="#dc2626" below={sy < dy} />
      <text x={labelX} y={labelY} textAnchor={labelAnchor} dominantBaseline="middle" fontSize={17} fontWeight={800} fill="#0c4a6e" stroke="#f0f9ff" strokeWidth={5} paintOrder="stroke">
        {project.resource}调运 {formatFixed(r.volume)}
      </text>
    </svg>
  );
}

function Graticule() {
  return (
    <g stroke="#bfdbfe" strokeWidth={1} fontSize={15} fill="#64748b">
      {[80, 90, 100, 110, 120].map((lon) => (
        <g key={lon}>
          <line x1={toX(lon)} y1={0} x2={toX(lon)} y2={MAP_H} />
          {/* Along the bottom, clear of the region labels in the north. */}
          <text x={toX(lon) + 4} y={MAP_H - 8} stroke="none">
            {lon}°E
          </text>
        </g>
      ))}
      {[20, 30, 40].map((lat) => (
        <g key={lat}>
          <line x1={0} y1={toY(lat)} x2={MAP_W} y2={toY(lat)} />
          <text x={4} y={toY(lat) - 4} stroke="none">
            {lat}°N
          </text>
        </g>
      ))}
    </g>
  );
}

function Node({ place, kind, balance, color, below }: { place: Place; kind: string; balance: number; color: string; below: boolean }) {
  const x = toX(place.lon);
  const y = toY(place.lat);
  const dy = below ? 34 : -38;
  // Near the right edge the label ends at the node instead of centring on it.
  const anchor = x > MAP_W - 110 ? 'end' : 'middle';
  const tx = anchor === 'end' ? x + NODE_R : x;
  return (
    <g>
      <circle cx={x} cy={y} r={NODE_R} fill={color} stroke="#fff" strokeWidth={3} />
      <text x={tx} y={y + dy} textAnchor={anchor} fontSize={17} fontWeight={800} fill="#0f172a" stroke="#f0f9ff" strokeWidth={5} paintOrder="stroke">
        {kind}：{place.name}
      </text>
      <text x={tx} y={y + dy + 20} textAnchor={anchor} fontSize={15} fontWeight={600} fill={color} stroke="#f0f9ff" strokeWidth={4} paintOrder="stroke">
        调运前{balanceText(balance)}
      </text>
    </g>
  );
}

function BalanceChart({ project, r }: { project: Project; r: TransferResult }) {
  const data = [
    { name: '输出区', before: r.sourceBefore, after: r.sourceAfter },
    { name: '输入区', before: r.destBefore, after: r.destAfter },
  ];
  return (
    <TopicPanel title={`供需差（供给 − 需求，${project.unit}）`}>
      <div className="h-64">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <BarChart data={data} margin={{ top: 8, right: 12, bottom: 0, left: 8 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="name" {...chartAxis(13)} />
            <YAxis domain={[-project.max, project.max]} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} formatter={(v, name) => [balanceText(Number(v)), String(name)]} />
            <Legend wrapperStyle={{ fontSize: 13 }} />
            <ReferenceLine y={0} stroke="var(--text-secondary)" />
            <Bar dataKey="before" name="调运前" fill="#94a3b8" isAnimationActive={false} />
            <Bar dataKey="after" name="调运后" fill="#0284c7" isAnimationActive={false} />
          </BarChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
}
