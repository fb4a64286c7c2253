import { memo, useMemo, useState } from 'react';
import { CartesianGrid, ComposedChart, Legend, Line, ReferenceLine, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChartBox } from '../../shared/ChartBox';
import { CHART_GRID, CHART_INITIAL_SIZE, chartAxis } from '../../shared/chartTheme';
import { ChoiceButtons, type Choice } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { DashFlow } from '../../shared/smil';
import { Stage } from '../../landforms/shared/glyphs';
import {
  HOURS,
  SCENE,
  STORM_H,
  WARNING_FLOW,
  WATERSHED_FRAME,
  houseCount,
  naturalReference,
  observeText,
  treeCount,
  watershed,
  type WatershedResult,
} from './model';

export const WatershedResponseSimulation = framedView('WatershedResponseSimulation', WATERSHED_FRAME, WatershedScene);
export default WatershedResponseSimulation;

const STORAGE: readonly Choice<'off' | 'on'>[] = [
  { key: 'off', label: '无调蓄' },
  { key: 'on', label: '建湿地/水库调蓄' },
];

function WatershedScene() {
  const [rainMm, setRain] = useState(100);
  const [pavedPct, setPaved] = useState(30);
  const [vegPct, setVeg] = useState(50);
  const [storage, setStorage] = useState<'off' | 'on'>('off');
  const input = { rainMm, paved: pavedPct / 100, vegetation: vegPct / 100, wetland: storage === 'on' };
  const result = useMemo(() => watershed(input), [rainMm, pavedPct, vegPct, storage]); // eslint-disable-line react-hooks/exhaustive-deps
  const natural = useMemo(() => naturalReference(rainMm), [rainMm]);
  const rows = useMemo(
    () => result.curve.filter((_, i) => i % 2 === 0).map((p, i) => ({ t: p.t, flow: Math.round(p.flow), natural: Math.round(natural.curve[i * 2].flow) })),
    [result, natural],
  );
  return (
    <>
      <Stage width={SCENE.width} height={SCENE.height} minHeight={200} label="流域下垫面与降雨示意图" background="bg-gradient-to-b from-slate-200 via-sky-50 to-emerald-50">
        <Catchment rainMm={rainMm} paved={input.paved} vegetation={input.vegetation} wetland={input.wetland} result={result} />
      </Stage>
      <div className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-3" data-testid="hydrograph" data-peak={Math.round(result.peakFlow)}>
        <div className="mb-1 text-sm font-semibold">流量过程线：流量/(m³/s)，降雨开始后 {HOURS} 小时，降雨历时 {STORM_H} 小时</div>
        <ChartBox height={260} initialDimension={CHART_INITIAL_SIZE}>
          <ComposedChart data={rows} margin={{ top: 8, right: 16, bottom: 16, left: 4 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="t" type="number" domain={[0, HOURS]} ticks={[0, 3, 6, 9, 12, 15, 18, 21, 24]} {...chartAxis(13)} label={{ value: '时间/小时', position: 'insideBottom', offset: -10, fontSize: 13, fill: 'var(--text-secondary)' }} />
            <YAxis {...chartAxis(13)} width={48} domain={[0, (max: number) => Math.ceil((Math.max(max, WARNING_FLOW) * 1.15) / 10) * 10]} />
            <Legend wrapperStyle={{ fontSize: 13 }} verticalAlign="top" />
            <ReferenceLine y={WARNING_FLOW} stroke="#dc2626" strokeDasharray="6 4" label={{ value: '警戒流量', position: 'insideTopRight', fontSize: 13, fill: '#dc2626' }} />
            <Line type="monotone" dataKey="natural" name="自然流域（无硬化、植被60%）" stroke="#64748b" strokeDasharray="6 5" strokeWidth={2} dot={false} isAnimationActive={false} />
            <Line type="monotone" dataKey="flow" name="当前流域" stroke="#2563eb" strokeWidth={3} dot={false} isAnimationActive={false} />
          </ComposedChart>
        </ChartBox>
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <div className="control-panel">
          <SliderControl label="降雨量" value={rainMm} min={20} max={200} step={10} display={`${rainMm} mm`} onChange={setRain} />
        </div>
        <div className="control-panel">
          <SliderControl label="硬化地面比例" value={pavedPct} min={0} max={90} step={5} display={`${pavedPct}%`} onChange={setPaved} />
        </div>
        <div className="control-panel">
          <SliderControl label="植被覆盖率（未硬化部分）" value={vegPct} min={0} max={90} step={5} display={`${vegPct}%`} onChange={setVeg} />
        </div>
        <ChoiceButtons label="调蓄设施" choices={STORAGE} value={storage} onChange={setStorage} className="grid grid-cols-2 gap-2" />
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="洪峰流量" value={formatFixed(result.peakFlow)} unit="m³/s" note={result.flooded ? '超过警戒流量' : `警戒流量 ${WARNING_FLOW} m³/s`} />
        <InfoCard title="峰现时间" value={formatFixed(result.peakHour, 1)} unit="小时" note="自降雨开始计" />
        <InfoCard title="径流系数" value={formatFixed(result.coefficient, 2)} note={`径流 ${formatFixed(result.runoffMm)} mm，下渗与截留 ${formatFixed(result.infiltrationMm)} mm`} />
        <InfoCard title="观察要点" kind="text" value={observeText(result, natural)} />
      </div>
    </>
  );
}

const slopeY = (x: number) => 80 + (x / 600) * 120;

const Catchment = memo(function Catchment({ rainMm, paved, vegetation, wetland, result }: { rainMm: number; paved: number; vegetation: number; wetland: boolean; result: WatershedResult }) {
  const houses = houseCount(paved);
  const trees = treeCount(paved, vegetation);
  const drops = Math.round(rainMm / 8);
  const runW = 2 + 12 * result.coefficient;
  const infW = 2 + 12 * (1 - result.coefficient);
  return (
    <g>
      <g stroke="#3b82f6" strokeWidth={2} opacity={0.75}>
        {Array.from({ length: drops }, (_, k) => {
          const x = 20 + ((k * 37) % 580);
          const y = 14 + ((k * 23) % 40);
          return <line key={k} x1={x} y1={y} x2={x - 5} y2={y + 16} />;
        })}
      </g>
      <path d={`M 0 ${slopeY(0)} L 600 ${slopeY(600)} L 612 232 L 688 232 L 700 ${slopeY(600)} L 760 ${slopeY(600) - 10} L 760 250 L 0 250 Z`} fill="#a3e635" opacity={0.55} />
      <path d={`M 0 ${slopeY(0)} L 600 ${slopeY(600)}`} stroke="#4d7c0f" strokeWidth={3} />
      <rect x={600} y={206} width={100} height={26} fill="#2563eb" opacity={0.8} />
      <text x={650} y={246} textAnchor="middle" fontSize={14} fontWeight={700} fill="#1e3a8a">
        河道
      </text>
      {Array.from({ length: houses }, (_, k) => {
        const x = 560 - k * 52;
        const y = slopeY(x);
        return (
          <g key={`h${k}`} data-house>
            <rect x={x - 16} y={y - 26} width={32} height={26} fill="#94a3b8" stroke="#334155" />
            <path d={`M ${x - 20} ${y - 26} L ${x} ${y - 40} L ${x + 20} ${y - 26} Z`} fill="#475569" />
          </g>
        );
      })}
      {Array.from({ length: trees }, (_, k) => {
        const x = 24 + k * Math.max(14, (560 - houses * 52 - 24) / Math.max(trees, 1));
        if (x > 570 - houses * 52) return null;
        const y = slopeY(x);
        return (
          <g key={`t${k}`} data-tree>
            <rect x={x - 2} y={y - 14} width={4} height={14} fill="#78350f" />
            <circle cx={x} cy={y - 22} r={11} fill="#15803d" />
          </g>
        );
      })}
      {wetland ? (
        <g data-wetland>
          <ellipse cx={588} cy={slopeY(588) + 4} rx={26} ry={8} fill="#0ea5e9" stroke="#0369a1" />
          <text x={560} y={slopeY(560) + 34} textAnchor="middle" fontSize={14} fontWeight={700} fill="#0c4a6e">
            湿地调蓄
          </text>
        </g>
      ) : null}
      <line x1={150} y1={slopeY(150) - 4} x2={604} y2={slopeY(604) - 4} stroke="#1d4ed8" strokeWidth={runW} strokeDasharray="14 8" opacity={0.85}>
        <DashFlow from={44} dur="1s" />
      </line>
      <text x={300} y={slopeY(300) + 48} fontSize={14} fontWeight={700} fill="#1e3a8a">
        {`地表径流 ${formatFixed(result.runoffMm)} mm`}
      </text>
      <line x1={110} y1={slopeY(110) + 8} x2={110} y2={slopeY(110) + 70} stroke="#92400e" strokeWidth={infW} strokeDasharray="8 6">
        <DashFlow from={28} dur="1.2s" />
      </line>
      <text x={126} y={slopeY(110) + 60} fontSize={14} fontWeight={700} fill="#78350f">
        {`下渗 ${formatFixed(result.infiltrationMm)} mm`}
      </text>
      <text x={752} y={30} textAnchor="end" fontSize={15} fontWeight={800} fill="#0f172a">
        {`降雨 ${rainMm} mm · 硬化 ${Math.round(paved * 100)}%`}
      </text>
    </g>
  );
});
