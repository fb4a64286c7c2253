import { memo, useCallback, useMemo, useState } from 'react';
import { Pause, Play } from 'lucide-react';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons, type Choice } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { useSvgIds } from '../../shared/useSvgIds';
import { DashFlow } from '../../shared/smil';
import { usePlayback } from '../../shared/usePlayback';
import { Stage } from '../../landforms/shared/glyphs';
import {
  DRY_LAPSE,
  FOEHN_FRAME,
  LOCAL_CLIMATE_FRAME,
  MOIST_LAPSE,
  SCENE,
  VALLEY,
  VALLEY_FRAME,
  foehn,
  foehnObserve,
  groundPath,
  pathOf,
  ridgeGround,
  toScreen,
  valleyGround,
  valleyLoops,
  valleyObserve,
  valleyState,
  type FoehnState,
  type LocalMode,
  type ValleyState,
} from './model';

export const LocalClimateSimulation = framedView('LocalClimateSimulation', LOCAL_CLIMATE_FRAME, LocalClimateScene);
export default LocalClimateSimulation;

const MODES: readonly Choice<LocalMode>[] = [
  { key: 'valley', label: '山谷风', detail: '昼夜转换' },
  { key: 'foehn', label: '焚风', detail: '越山气流' },
];

function LocalClimateScene() {
  const [mode, setMode] = useState<LocalMode>('valley');
  return (
    <>
      <ChoiceButtons label="局地环流" choices={MODES} value={mode} onChange={setMode} className="grid grid-cols-2 gap-2" />
      {mode === 'valley' ? <ValleyPart /> : <FoehnPart />}
    </>
  );
}

const hourText = (h: number) => `${String(h).padStart(2, '0')}:00`;
const WIND_NAME = { valley: '谷风', mountain: '山风', calm: '风向转换' } as const;

function ValleyPart() {
  const [hour, setHour] = useState(14);
  const onTick = useCallback(() => setHour((h) => (h + 1) % 24), []);
  const playback = usePlayback({ autoplay: false, periodMs: 1000, onTick });
  const s = useMemo(() => valleyState(hour), [hour]);
  return (
    <>
      <Stage width={SCENE.width} height={SCENE.height} minHeight={300} label="山谷风剖面示意图" background={s.wind === 'mountain' ? 'bg-gradient-to-b from-indigo-200 to-slate-100' : 'bg-gradient-to-b from-sky-200 to-sky-50'}>
        <ValleyPicture s={s} />
      </Stage>
      <div className="grid gap-3 sm:grid-cols-3">
        <div className="control-panel sm:col-span-2">
          <SliderControl label="地方时" value={hour} min={0} max={23} display={hourText(hour)} onChange={setHour} />
        </div>
        <button
          type="button"
          onClick={playback.togglePlaying}
          className="inline-flex items-center justify-center gap-1.5 rounded-xl bg-[var(--accent)] px-3 py-2 text-sm font-semibold text-white shadow-sm transition hover:brightness-110"
        >
          {playback.playing ? <Pause className="h-4 w-4" aria-hidden="true" /> : <Play className="h-4 w-4" aria-hidden="true" />}
          {playback.playing ? '暂停' : '播放一昼夜'}
        </button>
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="坡面风" value={WIND_NAME[s.wind]} note={s.wind === 'calm' ? '风力微弱' : `约 ${formatFixed(s.speed, 1)} m/s，${s.wind === 'valley' ? '沿坡向上' : '沿坡向下'}`} />
        <InfoCard title="谷底与山腰温差" value={formatFixed(s.inversion, 1)} unit="°C" note={s.inversion < 0 ? '谷底更冷：逆温' : '谷底较暖：气温随高度递减'} />
        <InfoCard title="谷底冷空气层" value={formatFixed(s.coldPool)} unit="m" />
        <InfoCard title="观察要点" kind="text" value={valleyObserve(s)} />
      </div>
    </>
  );
}

const ValleyPicture = memo(function ValleyPicture({ s }: { s: ValleyState }) {
  const ids = useSvgIds('v');
  const f = VALLEY_FRAME;
  const color = s.wind === 'valley' ? '#b91c1c' : '#1d4ed8';
  const poolTop = toScreen(f, { x: 0, z: s.coldPool }).y;
  const poolHalf = s.coldPool > 0 ? VALLEY.floorKm + (s.coldPool / VALLEY.ridgeM) * (VALLEY.ridgeKm - VALLEY.floorKm) : 0;
  const left = toScreen(f, { x: -poolHalf, z: s.coldPool });
  const right = toScreen(f, { x: poolHalf, z: s.coldPool });
  const floorL = toScreen(f, { x: -VALLEY.floorKm, z: 0 });
  const floorR = toScreen(f, { x: VALLEY.floorKm, z: 0 });
  const day = s.wind !== 'mountain';
  return (
    <g data-wind={s.wind}>
      <defs>
        <marker id={ids.v} viewBox="0 0 10 10" refX={5} refY={5} markerWidth={4} markerHeight={4} orient="auto">
          <path d="M 0 0 L 10 5 L 0 10 z" fill={color} />
        </marker>
      </defs>
      {day ? <circle cx={380} cy={46} r={22} fill="#facc15" /> : <circle cx={380} cy={46} r={18} fill="#f8fafc" />}
      {s.coldPool > 0 ? (
        <path d={`M ${left.x} ${left.y} L ${floorL.x} ${floorL.y} L ${floorR.x} ${floorR.y} L ${right.x} ${right.y} Z`} fill="#60a5fa" opacity={0.5} data-cold-pool />
      ) : null}
      <path d={groundPath(f, valleyGround)} fill="#65a30d" stroke="#365314" strokeWidth={2} />
      {valleyLoops(s.wind).flatMap((loop, k) => {
        // The slope leg and the rest of the loop, each with its own head, so the still picture shows both directions.
        const n = loop.length;
        const parts = s.wind === 'valley' ? [loop.slice(0, 4), loop.slice(3)] : [loop.slice(0, n - 3), loop.slice(n - 4)];
        return parts.map((part, j) => (
          <path key={`${k}-${j}`} d={pathOf(f, part)} fill="none" stroke={color} strokeWidth={4} strokeDasharray="14 8" markerEnd={`url(#${ids.v})`} data-loop>
            <DashFlow from={44} dur="1.2s" />
          </path>
        ));
      })}
      {s.wind !== 'calm'
        ? ([-1, 1] as const).map((side) => {
            const p = toScreen(f, { x: side * 2.6, z: valleyGround(2.6) + 120 });
            return (
              <text key={side} x={p.x - side * 56} y={p.y - 4} textAnchor="middle" fontSize={16} fontWeight={800} fill={color}>
                {WIND_NAME[s.wind]}
              </text>
            );
          })
        : null}
      {s.coldPool > 0 ? (
        <text x={(left.x + right.x) / 2} y={Math.min(poolTop + 18, floorL.y - 8)} textAnchor="middle" fontSize={14} fontWeight={700} fill="#1e3a8a">
          冷空气堆积 · 逆温
        </text>
      ) : null}
      {s.nightRain ? <Cloud x={toScreen(f, { x: 0, z: 0 }).x} y={toScreen(f, { x: 0, z: 1350 }).y} rain label="夜雨" /> : null}
      {s.ridgeCloud
        ? ([-1, 1] as const).map((side) => <Cloud key={side} x={toScreen(f, { x: side * 4.3, z: 0 }).x} y={toScreen(f, { x: 0, z: 2250 }).y} />)
        : null}
      <text x={SCENE.right} y={30} textAnchor="end" fontSize={18} fontWeight={800} fill="#0f172a">
        {`地方时 ${hourText(s.hour)} · ${WIND_NAME[s.wind]}`}
      </text>
      <text x={SCENE.right} y={SCENE.bottom + 22} textAnchor="end" fontSize={12} fill="#f8fafc">
        {`山谷宽约 ${VALLEY.halfWidthKm * 2} km，山脊高 ${VALLEY.ridgeM} m，垂直方向放大`}
      </text>
    </g>
  );
});

function Cloud({ x, y, rain, label }: { x: number; y: number; rain?: boolean; label?: string }) {
  return (
    <g data-cloud>
      <g fill="#f8fafc" stroke="#94a3b8">
        <ellipse cx={x - 26} cy={y} rx={32} ry={16} />
        <ellipse cx={x + 20} cy={y} rx={34} ry={18} />
        <ellipse cx={x} cy={y - 14} rx={28} ry={16} />
      </g>
      {rain
        ? [-24, -8, 8, 24].map((dx) => <line key={dx} x1={x + dx} y1={y + 22} x2={x + dx - 6} y2={y + 42} stroke="#2563eb" strokeWidth={3} />)
        : null}
      {label ? (
        <text x={x + 62} y={y + 6} fontSize={15} fontWeight={800} fill="#1e3a8a">
          {label}
        </text>
      ) : null}
    </g>
  );
}

function FoehnPart() {
  const [baseTemp, setTemp] = useState(20);
  const [baseHumidity, setHumidity] = useState(80);
  const [ridgeM, setRidge] = useState(3000);
  const s = useMemo(() => foehn({ baseTemp, baseHumidity, ridgeM }), [baseTemp, baseHumidity, ridgeM]);
  const lee = s.leeward(0);
  return (
    <>
      <Stage width={SCENE.width} height={SCENE.height} minHeight={300} label="焚风剖面示意图" background="bg-gradient-to-b from-sky-200 to-amber-50">
        <FoehnPicture s={s} ridgeM={ridgeM} baseTemp={baseTemp} baseHumidity={baseHumidity} />
      </Stage>
      <div className="grid gap-3 sm:grid-cols-3">
        <div className="control-panel">
          <SliderControl label="迎风坡山麓气温" value={baseTemp} min={5} max={30} display={`${baseTemp} °C`} onChange={setTemp} />
        </div>
        <div className="control-panel">
          <SliderControl label="迎风坡山麓相对湿度" value={baseHumidity} min={30} max={100} step={5} display={`${baseHumidity}%`} onChange={setHumidity} />
        </div>
        <div className="control-panel">
          <SliderControl label="山脊海拔" value={ridgeM} min={500} max={4500} step={100} display={`${ridgeM} m`} onChange={setRidge} />
        </div>
      </div>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="凝结高度（云底）" value={formatFixed(s.cloudBase)} unit="m" note={s.raining ? '迎风坡成云降水' : '低于山脊以下未凝结'} />
        <InfoCard title="背风坡山麓" value={`${formatFixed(lee.t, 1)} °C`} note={`相对湿度 ${formatFixed(lee.rh)}%`} />
        <InfoCard title="焚风增温" value={formatFixed(s.warming, 1)} unit="°C" note="背风坡山麓 − 迎风坡山麓" />
        <InfoCard title="观察要点" kind="text" value={foehnObserve(s)} />
      </div>
    </>
  );
}

const FoehnPicture = memo(function FoehnPicture({ s, ridgeM, baseTemp, baseHumidity }: { s: FoehnState; ridgeM: number; baseTemp: number; baseHumidity: number }) {
  const ids = useSvgIds('f');
  const f = FOEHN_FRAME;
  const lift = 250;
  const up = Array.from({ length: 16 }, (_, i) => -26 + (26 * i) / 15).map((x) => ({ x, z: ridgeGround(x, ridgeM) + lift }));
  const down = Array.from({ length: 16 }, (_, i) => (26 * i) / 15).map((x) => ({ x, z: ridgeGround(x, ridgeM) + lift }));
  const base = toScreen(f, { x: -26, z: 0 });
  const leeBase = toScreen(f, { x: 26, z: 0 });
  const summit = toScreen(f, { x: 0, z: ridgeM });
  const cloudY = toScreen(f, { x: 0, z: s.cloudBase }).y;
  // The cap cloud: from where the windward slope meets the cloud base up to the ridge, about 1 km thick.
  const cloudFoot = -Math.min(28, 11 * Math.sqrt(Math.log(ridgeM / Math.max(s.cloudBase, 1))));
  const cloudXs = Array.from({ length: 13 }, (_, i) => cloudFoot + ((1.5 - cloudFoot) * i) / 12);
  const cloudPath = s.raining
    ? `${pathOf(f, cloudXs.map((x) => ({ x, z: Math.max(ridgeGround(x, ridgeM), s.cloudBase) + 60 })))} ${pathOf(f, [...cloudXs].reverse().map((x) => ({ x, z: Math.max(ridgeGround(x, ridgeM), s.cloudBase) + 1100 }))).replace('M', 'L')} Z`
    : '';
  const lee = s.leeward(0);
  return (
    <g data-warming={s.warming.toFixed(1)}>
      <defs>
        <marker id={ids.f} viewBox="0 0 10 10" refX={5} refY={5} markerWidth={4} markerHeight={4} orient="auto">
          <path d="M 0 0 L 10 5 L 0 10 z" fill="#0f172a" />
        </marker>
      </defs>
      {s.raining ? (
        <g data-cloud>
          <path d={cloudPath} fill="#f1f5f9" stroke="#94a3b8" strokeWidth={2} strokeLinejoin="round" opacity={0.95} />
          {[0.25, 0.5, 0.75].map((k) => {
            const xm = cloudFoot * (1 - k);
            const top = toScreen(f, { x: xm, z: Math.max(ridgeGround(xm, ridgeM), s.cloudBase) + 700 });
            const bottom = toScreen(f, { x: xm - 0.6, z: ridgeGround(xm - 0.6, ridgeM) + 80 });
            return <line key={k} x1={top.x} y1={top.y} x2={bottom.x} y2={bottom.y} stroke="#2563eb" strokeWidth={3} strokeDasharray="6 5" data-rain />;
          })}
          <line x1={SCENE.left} x2={summit.x} y1={cloudY} y2={cloudY} stroke="#475569" strokeDasharray="5 5" />
          <text x={SCENE.left + 4} y={cloudY - 6} fontSize={13} fontWeight={700} fill="#334155">
            {`凝结高度 ${Math.round(s.cloudBase)} m`}
          </text>
        </g>
      ) : null}
      <path d={groundPath(f, (x) => ridgeGround(x, ridgeM))} fill="#a16207" stroke="#713f12" strokeWidth={2} />
      <path d={pathOf(f, up)} fill="none" stroke="#0f172a" strokeWidth={3} strokeDasharray="12 8" markerEnd={`url(#${ids.f})`}>
        <DashFlow from={40} dur="1.2s" />
      </path>
      <path d={pathOf(f, down)} fill="none" stroke="#b91c1c" strokeWidth={4} strokeDasharray="12 8" markerEnd={`url(#${ids.f})`}>
        <DashFlow from={40} dur="1.2s" />
      </path>
      <g fontSize={14} fontWeight={700}>
        <text x={base.x} y={92} fill="#0f172a">
          迎风坡山麓
        </text>
        <text x={base.x} y={112} fill="#0f172a">
          {`${baseTemp} °C · 湿度 ${baseHumidity}%`}
        </text>
        <text x={summit.x} y={toScreen(f, { x: 0, z: ridgeM + 1100 }).y - 10} textAnchor="middle" fill="#0f172a">
          {`山顶 ${s.summit.t.toFixed(1)} °C`}
        </text>
        <text x={leeBase.x + 14} y={92} textAnchor="end" fill="#b91c1c">
          {s.raining ? '背风坡山麓：焚风（干热）' : '背风坡山麓'}
        </text>
        <text x={leeBase.x + 14} y={112} textAnchor="end" fill="#b91c1c">
          {`${lee.t.toFixed(1)} °C · 湿度 ${Math.round(lee.rh)}%`}
        </text>
      </g>
      <text x={SCENE.right} y={30} textAnchor="end" fontSize={13} fill="#334155">
        {`上升：未饱和 ${DRY_LAPSE} °C/100 m，饱和 ${MOIST_LAPSE} °C/100 m；下沉 ${DRY_LAPSE} °C/100 m`}
      </text>
    </g>
  );
});
