import { memo, useMemo, useState } from 'react';
import { CartesianGrid, Legend, Line, LineChart, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { formatFixed, roundHalfUp } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { useSvgIds } from '../../shared/useSvgIds';
import { ChartBox } from '../../shared/ChartBox';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import { Stage } from '../../landforms/shared/glyphs';
import {
  BORDER_KM,
  CITY_KM,
  INTAKE_KM,
  PARK_KM,
  POLLUTION_FRAME,
  REACH_KM,
  SCENE,
  STANDARD,
  effluentBod,
  kmToX,
  oxygenColor,
  pointAt,
  riverProfile,
  summarise,
  type RiverPoint,
} from './model';

export const PollutionControlSimulation = framedView('PollutionControlSimulation', POLLUTION_FRAME, PollutionScene);
export default PollutionControlSimulation;

function PollutionScene() {
  const [sewage, setSewage] = useState(40);
  const [treatment, setTreatment] = useState(30);
  const profile = useMemo(() => riverProfile({ sewage, treatment }), [sewage, treatment]);
  const s = summarise(profile);
  return (
    <>
      <Stage width={SCENE.width} height={SCENE.height} minHeight={200} label="河流排污口、跨界断面与溶解氧沿程变化的平面示意图" background="bg-gradient-to-b from-lime-50 to-emerald-50">
        <RiverMap profile={profile} />
      </Stage>
      <div className="grid gap-3 md:grid-cols-2">
        <div className="control-panel">
          <SliderControl label="污水排放量" value={sewage} min={0} max={100} step={5} display={`${sewage} 万m³/日`} onChange={setSewage} />
          <p className="mt-1 text-xs text-[var(--text-secondary)]">甲市排污口占六成，工业园区占四成</p>
        </div>
        <div className="control-panel">
          <SliderControl label="污水处理率" value={treatment} min={0} max={100} step={5} display={`${treatment}%`} onChange={setTreatment} />
          <p className="mt-1 text-xs text-[var(--text-secondary)]">{`排入河流的污水 BOD 约 ${formatFixed(effluentBod(treatment))} mg/L`}</p>
        </div>
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard
          title="最低溶解氧"
          value={<span data-testid="lowest">{formatFixed(s.lowest.dissolvedOxygen, 1)}</span>}
          unit="mg/L"
          note={`出现在距上游 ${formatFixed(s.lowest.km)} km 处`}
        />
        <InfoCard
          title="跨界断面水质"
          value={<span data-testid="border">{s.borderMeets ? '达标' : '超标'}</span>}
          note={`溶解氧 ${formatFixed(s.border.dissolvedOxygen, 1)} mg/L，BOD ${formatFixed(s.border.bod, 1)} mg/L（Ⅲ类：≥${STANDARD.dissolvedOxygen}、≤${STANDARD.bod}）`}
        />
        <InfoCard
          title="溶解氧恢复距离"
          kind="text"
          value={s.recoveryKm === 0 ? '溶解氧始终不低于 5 mg/L' : s.recoveryKm === null ? `工业园区以下 ${REACH_KM - PARK_KM} km 内未恢复` : `工业园区以下约 ${formatFixed(s.recoveryKm)} km 恢复到 5 mg/L`}
        />
        <InfoCard title="乙市取水口" value={formatFixed(pointAt(profile, INTAKE_KM).dissolvedOxygen, 1)} unit="mg/L" note={`BOD ${formatFixed(pointAt(profile, INTAKE_KM).bod, 1)} mg/L`} />
      </div>
      <ProfileChart profile={profile} />
    </>
  );
}

const ProfileChart = memo(function ProfileChart({ profile }: { profile: readonly RiverPoint[] }) {
  const rows = useMemo(() => profile.filter((_, i) => i % 2 === 0).map((p) => ({ km: p.km, bod: roundHalfUp(p.bod, 2), oxygen: roundHalfUp(p.dissolvedOxygen, 2) })), [profile]);
  return (
    <TopicPanel title="沿程水质（mg/L）">
      <div className="h-56">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={rows} margin={{ top: 8, right: 16, bottom: 0, left: -4 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="km" type="number" domain={[0, REACH_KM]} ticks={[0, 20, 40, 60, 80, 100]} unit=" km" {...chartAxis(12)} />
            <YAxis domain={[0, (max: number) => Math.max(20, Math.ceil(max / 10) * 10)]} width={40} {...chartAxis(12)} />
            <Tooltip contentStyle={CHART_TOOLTIP} labelFormatter={(km) => `距上游 ${km} km`} />
            <Legend wrapperStyle={{ fontSize: 12 }} />
            <ReferenceLine y={STANDARD.dissolvedOxygen} stroke="#16a34a" strokeDasharray="4 4" label={{ value: '溶解氧Ⅲ类标准', position: 'insideTopRight', fill: '#16a34a', fontSize: 12 }} />
            <ReferenceLine x={BORDER_KM} stroke="#7c3aed" strokeDasharray="4 4" label={{ value: '省界', position: 'insideTopLeft', fill: '#7c3aed', fontSize: 12 }} />
            <Line dataKey="oxygen" name="溶解氧" stroke="#0284c7" strokeWidth={2} dot={false} isAnimationActive={false} />
            <Line dataKey="bod" name="BOD（有机污染物）" stroke="#b45309" strokeWidth={2} dot={false} isAnimationActive={false} />
          </LineChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
});

const RIVER_Y = 150;
const RIVER_W = 44;
const LABEL = { fontSize: 16, fontWeight: 700, paintOrder: 'stroke', stroke: '#ffffff', strokeWidth: 4 } as const;

const RiverMap = memo(function RiverMap({ profile }: { profile: readonly RiverPoint[] }) {
  const { river: grad } = useSvgIds('river');
  const stops = profile.filter((_, i) => i % 4 === 0);
  const x0 = kmToX(0);
  const x1 = kmToX(REACH_KM);
  return (
    <g>
      <defs>
        <linearGradient id={grad} x1={x0} x2={x1} y1={0} y2={0} gradientUnits="userSpaceOnUse">
          {stops.map((p) => (
            <stop key={p.km} offset={p.km / REACH_KM} stopColor={oxygenColor(p.dissolvedOxygen)} />
          ))}
        </linearGradient>
      </defs>
      {/* Province halves. */}
      <rect x={0} y={0} width={kmToX(BORDER_KM)} height={SCENE.height} fill="#fef9c3" opacity={0.5} />
      <rect x={kmToX(BORDER_KM)} y={0} width={SCENE.width - kmToX(BORDER_KM)} height={SCENE.height} fill="#e0e7ff" opacity={0.5} />
      <text x={20} y={32} {...LABEL} fontSize={18} fill="#713f12">
        甲省
      </text>
      <text x={SCENE.width - 20} y={32} {...LABEL} fontSize={18} fill="#3730a3" textAnchor="end">
        乙省
      </text>
      <rect x={x0} y={RIVER_Y - RIVER_W / 2} width={x1 - x0} height={RIVER_W} rx={6} fill={`url(#${grad})`} data-testid="river" />
      <text x={x0 + 6} y={RIVER_Y + 6} fontSize={14} fontWeight={700} fill="#ffffff">
        水流方向 →
      </text>
      {[
        { km: CITY_KM, label: '甲市排污口' },
        { km: PARK_KM, label: '工业园区排污口' },
      ].map((o) => (
        <g key={o.km}>
          <rect x={kmToX(o.km) - 4} y={RIVER_Y - RIVER_W / 2 - 46} width={8} height={46} fill="#57534e" />
          <rect x={kmToX(o.km) - 26} y={RIVER_Y - RIVER_W / 2 - 76} width={52} height={30} rx={4} fill="#78716c" />
          <text x={kmToX(o.km)} y={RIVER_Y - RIVER_W / 2 - 86} {...LABEL} fill="#292524" textAnchor="middle">
            {o.label}
          </text>
        </g>
      ))}
      <line x1={kmToX(BORDER_KM)} x2={kmToX(BORDER_KM)} y1={44} y2={SCENE.height - 10} stroke="#7c3aed" strokeWidth={3} strokeDasharray="10 6" />
      <text x={kmToX(BORDER_KM) + 8} y={RIVER_Y + RIVER_W / 2 + 26} {...LABEL} fill="#6d28d9">
        跨界监测断面
      </text>
      <g>
        <rect x={kmToX(INTAKE_KM) - 4} y={RIVER_Y + RIVER_W / 2} width={8} height={36} fill="#1d4ed8" />
        <text x={kmToX(INTAKE_KM)} y={RIVER_Y + RIVER_W / 2 + 56} {...LABEL} fill="#1e3a8a" textAnchor="middle">
          乙市取水口
        </text>
      </g>
      {/* Key of the river colours. */}
      {[
        { c: oxygenColor(0), t: '<1 缺氧' },
        { c: oxygenColor(2), t: '1–3' },
        { c: oxygenColor(4), t: '3–5' },
        { c: oxygenColor(6), t: '5–7' },
        { c: oxygenColor(8), t: '≥7' },
      ].map((k, i) => (
        <g key={k.t} transform={`translate(${40 + i * 120} 262)`}>
          <rect width={22} height={16} rx={3} fill={k.c} />
          <text x={28} y={13} fontSize={13} fill="#1f2937">
            {k.t}
          </text>
        </g>
      ))}
      <text x={660} y={275} fontSize={13} fill="#1f2937">
        河水溶解氧（mg/L）
      </text>
    </g>
  );
});
