import { memo, useMemo, useState } from 'react';
import { Bar, BarChart, CartesianGrid, Legend, Line, LineChart, ReferenceLine, XAxis, YAxis } from 'recharts';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChartBox } from '../../shared/ChartBox';
import { CHART_GRID, CHART_INITIAL_SIZE, chartAxis } from '../../shared/chartTheme';
import { ChoiceButtons, type Choice } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { useSvgIds } from '../../shared/useSvgIds';
import { AnimateTransform } from '../../shared/smil';
import { Stage } from '../../landforms/shared/glyphs';
import {
  BANK_M,
  HAZARDS_FRAME,
  MAX_WIND_RADIUS_KM,
  NORMAL_STAGE_M,
  WARNING_STAGE_M,
  coldWaveState,
  droughtState,
  floodState,
  typhoonState,
  windDirection,
  type DroughtSpan,
  type FloodState,
  type HazardKey,
  type TyphoonState,
} from './model';

export const MeteorologicalHazardsSimulation = framedView('MeteorologicalHazardsSimulation', HAZARDS_FRAME, HazardsScene);
export default MeteorologicalHazardsSimulation;

const HAZARDS: readonly Choice<HazardKey>[] = [
  { key: 'typhoon', label: '台风', icon: '🌀' },
  { key: 'flood', label: '暴雨洪涝', icon: '🌧️' },
  { key: 'drought', label: '干旱', icon: '☀️' },
  { key: 'coldWave', label: '寒潮', icon: '❄️' },
];

function HazardsScene() {
  const [hazard, setHazard] = useState<HazardKey>('typhoon');
  return (
    <>
      <ChoiceButtons label="气象灾害" choices={HAZARDS} value={hazard} onChange={setHazard} />
      {hazard === 'typhoon' ? <TyphoonPart /> : hazard === 'flood' ? <FloodPart /> : hazard === 'drought' ? <DroughtPart /> : <ColdWavePart />}
    </>
  );
}

// ---- Typhoon: a map, east to the right and north up ----

const MAP = { width: 760, height: 400, west: -300, east: 500, pxPerKm: 0.875 } as const;
const mapX = (km: number) => 30 + (km - MAP.west) * MAP.pxPerKm;
const mapY = (km: number) => MAP.height / 2 - km * MAP.pxPerKm;

function TyphoonPart() {
  const [seaHpa, setSeaHpa] = useState(950);
  const [offshoreKm, setOffshore] = useState(250);
  const s = useMemo(() => typhoonState(seaHpa, offshoreKm), [seaHpa, offshoreKm]);
  return (
    <>
      <Stage width={MAP.width} height={MAP.height} minHeight={280} label="台风风场与登陆示意图" background="bg-sky-100">
        <TyphoonMap s={s} offshoreKm={offshoreKm} />
      </Stage>
      <div className="grid gap-3 sm:grid-cols-2">
        <div className="control-panel">
          <SliderControl label="海上中心气压" value={seaHpa} min={920} max={1000} step={5} display={`${seaHpa} hPa`} onChange={setSeaHpa} />
        </div>
        <div className="control-panel">
          <SliderControl
            label="台风中心离海岸"
            value={-offshoreKm}
            min={-450}
            max={250}
            step={25}
            display={offshoreKm > 0 ? `海上 ${offshoreKm} km` : offshoreKm === 0 ? '正在登陆' : `登陆后深入 ${-offshoreKm} km`}
            onChange={(v) => setOffshore(-v)}
          />
        </div>
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="中心气压" value={formatFixed(s.centralHpa)} unit="hPa" note={s.landed ? '登陆后摩擦增大、失去暖湿水汽，气压回升' : '气压越低，风越大'} />
        <InfoCard title="近中心最大风速" value={formatFixed(s.vmax, 1)} unit="m/s" note={`${s.force} 级 · ${s.grade}`} />
        <InfoCard title="7 级风圈半径" value={formatFixed(s.r7)} unit="km" note={`10 级风圈 ${formatFixed(s.r10)} km`} />
        <InfoCard title="观察要点" kind="text" value="北半球台风逆时针旋转，风向内偏；登陆后强度减弱，但狂风、暴雨和风暴潮仍威胁沿海。" />
      </div>
    </>
  );
}

const ARM = Array.from({ length: 40 }, (_, i) => {
  const a = (i / 40) * 2.6 * Math.PI;
  const r = 22 + i * 4.2;
  return { a, r };
});

const TyphoonMap = memo(function TyphoonMap({ s, offshoreKm }: { s: TyphoonState; offshoreKm: number }) {
  const ids = useSvgIds('w');
  const cx = mapX(offshoreKm);
  const cy = mapY(0);
  const arms = [0, Math.PI].map((phase) =>
    ARM.map(({ a, r }, i) => {
      // Bands spiral in counter-clockwise: the angle on the map grows outward in the clockwise sense, so that air moving counter-clockwise follows them inward.
      const ang = phase - a;
      return `${i ? 'L' : 'M'} ${(cx + r * Math.cos(ang)).toFixed(1)} ${(cy - r * Math.sin(ang)).toFixed(1)}`;
    }).join(' '),
  );
  const arrows = Array.from({ length: 8 }, (_, k) => {
    const a = (k / 8) * 2 * Math.PI;
    const rKm = 170;
    const dx = rKm * Math.cos(a);
    const dy = rKm * Math.sin(a);
    const w = windDirection(dx, dy);
    const x = mapX(offshoreKm + dx);
    const y = mapY(dy);
    return { x, y, ex: x + w.east * 34, ey: y - w.north * 34 };
  });
  const coast = mapX(0);
  return (
    <g data-central={Math.round(s.centralHpa)}>
      <defs>
        <marker id={ids.w} viewBox="0 0 10 10" refX={5} refY={5} markerWidth={4} markerHeight={4} orient="auto">
          <path d="M 0 0 L 10 5 L 0 10 z" fill="#0f172a" />
        </marker>
      </defs>
      <rect x={coast} y={0} width={MAP.width - coast} height={MAP.height} fill="#bae6fd" />
      <path d={`M 0 0 L ${coast} 0 C ${coast - 20} 120 ${coast + 20} 260 ${coast} ${MAP.height} L 0 ${MAP.height} Z`} fill="#d9f99d" stroke="#365314" strokeWidth={3} />
      <text x={coast - 14} y={30} textAnchor="end" fontSize={15} fontWeight={700} fill="#365314">
        陆地
      </text>
      <text x={coast + 14} y={30} fontSize={15} fontWeight={700} fill="#075985">
        海洋
      </text>
      <circle cx={cx} cy={cy} r={s.r7 * MAP.pxPerKm} fill="#fde68a" opacity={0.35} stroke="#ca8a04" strokeWidth={2} data-r7 />
      <circle cx={cx} cy={cy} r={s.r10 * MAP.pxPerKm} fill="#fb923c" opacity={0.3} stroke="#c2410c" strokeWidth={2} />
      <g opacity={0.85}>
        {arms.map((d, k) => (
          <path key={k} d={d} fill="none" stroke="#f8fafc" strokeWidth={10} strokeLinecap="round" />
        ))}
        <AnimateTransform attributeName="transform" type="rotate" values={`0 ${cx} ${cy};-360 ${cx} ${cy}`} dur="6s" />
      </g>
      <circle cx={cx} cy={cy} r={MAX_WIND_RADIUS_KM * MAP.pxPerKm * 0.5} fill="#0ea5e9" stroke="#f8fafc" strokeWidth={2} />
      {arrows.map((a, k) => (
        <line key={k} x1={a.x} y1={a.y} x2={a.ex} y2={a.ey} stroke="#0f172a" strokeWidth={3} markerEnd={`url(#${ids.w})`} />
      ))}
      <line x1={cx + 40} y1={cy} x2={cx - 50} y2={cy} stroke="#7c2d12" strokeWidth={2} strokeDasharray="6 5" opacity={0.6} />
      <g fontSize={14} fontWeight={700}>
        <text x={Math.min(cx + (s.r7 * MAP.pxPerKm) / Math.SQRT2, MAP.width - 8)} y={Math.max(cy - (s.r7 * MAP.pxPerKm) / Math.SQRT2, 52)} textAnchor="end" fill="#854d0e">
          7 级风圈
        </text>
        <text x={cx} y={cy - s.r10 * MAP.pxPerKm - 6} textAnchor="middle" fill="#9a3412">
          {s.r10 > 0 ? '10 级风圈' : ''}
        </text>
      </g>
      <text x={MAP.width - 10} y={MAP.height - 12} textAnchor="end" fontSize={16} fontWeight={800} fill="#0f172a">
        {`${s.grade} · ${Math.round(s.centralHpa)} hPa`}
      </text>
      <text x={12} y={MAP.height - 12} fontSize={12} fill="#334155">
        上北下南 · 100 km ≈ 88 像素
      </text>
    </g>
  );
});

// ---- Rainstorm and flood: a river cross-section ----

const RIVER = { width: 760, height: 320, bottom: 290, pxPerM: 30 } as const;
const riverY = (m: number) => RIVER.bottom - m * RIVER.pxPerM;

function FloodPart() {
  const [intensity, setIntensity] = useState(20);
  const [hours, setHours] = useState(6);
  const s = useMemo(() => floodState(intensity, hours), [intensity, hours]);
  return (
    <>
      <Stage width={RIVER.width} height={RIVER.height} minHeight={240} label="暴雨与河流水位示意图" background="bg-gradient-to-b from-slate-300 to-slate-100">
        <RiverSection s={s} intensity={intensity} />
      </Stage>
      <div className="grid gap-3 sm:grid-cols-2">
        <div className="control-panel">
          <SliderControl label="降雨强度" value={intensity} min={2} max={60} step={2} display={`${intensity} mm/h`} onChange={setIntensity} />
        </div>
        <div className="control-panel">
          <SliderControl label="降雨历时" value={hours} min={1} max={24} display={`${hours} 小时`} onChange={setHours} />
        </div>
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="降雨量" value={formatFixed(s.totalMm)} unit="mm" note={`24 小时内 · ${s.grade}`} />
        <InfoCard title="产生径流" value={formatFixed(s.runoffMm)} unit="mm" note="超过下渗能力的雨水汇入河道" />
        <InfoCard title="河流水位" value={formatFixed(s.stage, 1)} unit="m" note={s.overBank ? '漫过堤岸：洪涝' : s.overWarning ? `超过警戒水位 ${WARNING_STAGE_M} m` : `警戒水位 ${WARNING_STAGE_M} m`} />
        <InfoCard title="观察要点" kind="text" value="雨强超过下渗能力才产生径流；雨越强、下得越久，水位越高，超过堤顶就会漫溢成灾。" />
      </div>
    </>
  );
}

const RiverSection = memo(function RiverSection({ s, intensity }: { s: FloodState; intensity: number }) {
  const ids = useSvgIds('channel');
  const water = Math.min(s.stage, BANK_M + 0.6);
  const wy = riverY(water);
  const bankY = riverY(BANK_M);
  const plainY = riverY(BANK_M - 1.5);
  return (
    <g data-stage={s.stage.toFixed(2)}>
      <g stroke="#2563eb" strokeWidth={2} opacity={0.7}>
        {Array.from({ length: Math.round(intensity / 2) }, (_, k) => {
          const x = 20 + ((k * 53) % 720);
          const y = 10 + ((k * 17) % 30);
          return <line key={k} x1={x} y1={y} x2={x - 5} y2={y + 16} />;
        })}
      </g>
      {s.overBank ? <rect x={0} y={wy} width={RIVER.width} height={plainY - wy} fill="#3b82f6" opacity={0.55} data-flooded /> : null}
      <path
        d={`M 0 ${plainY} L 190 ${plainY} L 210 ${bankY} L 240 ${bankY} L 300 ${riverY(0)} L 460 ${riverY(0)} L 520 ${bankY} L 550 ${bankY} L 570 ${plainY} L 760 ${plainY} L 760 ${RIVER.height} L 0 ${RIVER.height} Z`}
        fill="#a16207"
        stroke="#713f12"
        strokeWidth={2}
      />
      <clipPath id={ids.channel}>
        <path d={`M 210 ${bankY - 40} L 240 ${bankY} L 300 ${riverY(0)} L 460 ${riverY(0)} L 520 ${bankY} L 550 ${bankY - 40} Z`} />
      </clipPath>
      <rect x={200} y={wy} width={360} height={riverY(0) - wy} fill="#2563eb" opacity={0.85} clipPath={`url(#${ids.channel})`} />
      <line x1={150} x2={610} y1={riverY(WARNING_STAGE_M)} y2={riverY(WARNING_STAGE_M)} stroke="#dc2626" strokeWidth={2} strokeDasharray="8 6" />
      <line x1={150} x2={610} y1={riverY(NORMAL_STAGE_M)} y2={riverY(NORMAL_STAGE_M)} stroke="#0f172a" strokeWidth={1.5} strokeDasharray="4 6" />
      {[60, 110, 650, 700].map((x) => (
        <g key={x}>
          <rect x={x - 16} y={plainY - 26} width={32} height={26} fill="#e2e8f0" stroke="#334155" />
          <path d={`M ${x - 20} ${plainY - 26} L ${x} ${plainY - 40} L ${x + 20} ${plainY - 26} Z`} fill="#475569" />
        </g>
      ))}
      <g fontSize={14} fontWeight={700}>
        <text x={312} y={riverY(WARNING_STAGE_M) - 6} fill="#b91c1c" stroke="#ffffff" strokeWidth={3} paintOrder="stroke">
          {`警戒水位 ${WARNING_STAGE_M} m`}
        </text>
        <text x={312} y={riverY(NORMAL_STAGE_M) - 6} fill="#0f172a" stroke="#ffffff" strokeWidth={3} paintOrder="stroke">
          {`常水位 ${NORMAL_STAGE_M} m`}
        </text>
        <text x={380} y={RIVER.height - 10} textAnchor="middle" fill="#fef3c7">
          {`水位 ${s.stage.toFixed(1)} m${s.overBank ? ' · 漫堤成灾' : ''}`}
        </text>
        <text x={225} y={bankY - 8} textAnchor="middle" fill="#422006">
          堤岸
        </text>
      </g>
    </g>
  );
});

// ---- Drought: monthly rain against normal ----

const SPANS: readonly Choice<DroughtSpan>[] = [
  { key: 'month', label: '7 月（月尺度）' },
  { key: 'season', label: '6–8 月（季尺度）' },
  { key: 'year', label: '全年（年尺度）' },
];

function DroughtPart() {
  const [pa, setPa] = useState(-50);
  const [span, setSpan] = useState<DroughtSpan>('season');
  const s = useMemo(() => droughtState(pa, span), [pa, span]);
  return (
    <>
      <div className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-3" data-testid="drought-chart" data-deficit={Math.round(s.deficitMm)}>
        <div className="mb-1 text-sm font-semibold">各月降水量/mm：常年与当年</div>
        <ChartBox height={260} initialDimension={CHART_INITIAL_SIZE}>
          <BarChart data={s.months} margin={{ top: 8, right: 8, bottom: 4, left: 0 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="month" {...chartAxis(13)} tickFormatter={(m: number) => `${m}月`} interval={0} />
            <YAxis {...chartAxis(13)} width={44} domain={[0, 240]} />
            <Legend wrapperStyle={{ fontSize: 13 }} verticalAlign="top" />
            <Bar dataKey="normal" name="常年" fill="#94a3b8" isAnimationActive={false} />
            <Bar dataKey="actual" name="当年" fill="#d97706" isAnimationActive={false} />
          </BarChart>
        </ChartBox>
      </div>
      <div className="grid gap-3 sm:grid-cols-2">
        <div className="control-panel">
          <SliderControl label="降水距平百分率" value={pa} min={-100} max={0} step={5} display={`${pa}%`} onChange={setPa} />
        </div>
        <ChoiceButtons label="统计时段" choices={SPANS} value={span} onChange={setSpan} className="grid grid-cols-3 gap-2" />
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="时段常年降水" value={formatFixed(s.normalMm)} unit="mm" />
        <InfoCard title="降水亏缺" value={formatFixed(s.deficitMm)} unit="mm" />
        <InfoCard title="气象干旱等级" value={s.grade} note="按降水距平百分率划分" />
        <InfoCard title="观察要点" kind="text" value="同样偏少的百分比，时段越长，干旱等级越高：长期少雨使土壤、河湖和水库持续失水。" />
      </div>
    </>
  );
}

// ---- Cold wave: daily minimum temperature ----

const DAYS: readonly Choice<'1' | '2' | '3'>[] = [
  { key: '1', label: '24 小时内降完' },
  { key: '2', label: '48 小时内降完' },
  { key: '3', label: '72 小时内降完' },
];

function ColdWavePart() {
  const [startMin, setStart] = useState(10);
  const [drop, setDrop] = useState(9);
  const [days, setDays] = useState<'1' | '2' | '3'>('1');
  const s = useMemo(() => coldWaveState(startMin, drop, Number(days) as 1 | 2 | 3), [startMin, drop, days]);
  const rows = s.minima.map((t, d) => ({ hour: d * 24, t }));
  return (
    <>
      <div className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-3" data-testid="cold-chart" data-grade={s.grade}>
        <div className="mb-1 text-sm font-semibold">日最低气温/°C（冷空气到达后）</div>
        <ChartBox height={240} initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={rows} margin={{ top: 12, right: 24, bottom: 4, left: 0 }}>
            <CartesianGrid {...CHART_GRID} />
            <XAxis dataKey="hour" type="number" domain={[0, 72]} ticks={[0, 24, 48, 72]} {...chartAxis(13)} tickFormatter={(h: number) => `${h} 小时`} />
            <YAxis {...chartAxis(13)} width={40} domain={[-12, 24]} ticks={[-12, -8, -4, 0, 4, 8, 12, 16, 20, 24]} />
            <ReferenceLine y={4} stroke="#2563eb" strokeDasharray="6 4" label={{ value: '4 °C（寒潮最低气温标准）', position: 'insideBottomRight', fontSize: 13, fill: '#1d4ed8' }} />
            <Line dataKey="t" name="日最低气温" stroke="#7c3aed" strokeWidth={3} dot={{ r: 5 }} isAnimationActive={false} />
          </LineChart>
        </ChartBox>
      </div>
      <div className="grid gap-3 sm:grid-cols-3">
        <div className="control-panel">
          <SliderControl label="降温前日最低气温" value={startMin} min={-4} max={20} display={`${startMin} °C`} onChange={setStart} />
        </div>
        <div className="control-panel">
          <SliderControl label="冷空气带来的总降温" value={drop} min={0} max={20} display={`${drop} °C`} onChange={setDrop} />
        </div>
        <ChoiceButtons label="降温历时" choices={DAYS} value={days} onChange={setDays} className="grid grid-cols-3 gap-2" />
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="24 / 48 / 72 小时降温" value={`${formatFixed(s.drop24, 1)} / ${formatFixed(s.drop48, 1)} / ${formatFixed(s.drop72, 1)}`} unit="°C" />
        <InfoCard title="最低气温" value={formatFixed(s.lowest, 1)} unit="°C" />
        <InfoCard title="等级" value={s.grade} note="24 h 降温 ≥ 8 °C、48 h ≥ 10 °C 或 72 h ≥ 12 °C，且最低气温 ≤ 4 °C 为寒潮" />
        <InfoCard title="观察要点" kind="text" value="降温幅度和降到的最低气温都要看：降温再多，最低气温仍在 4 °C 以上，也不算寒潮。" />
      </div>
    </>
  );
}
