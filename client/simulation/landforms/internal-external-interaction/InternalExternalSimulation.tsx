import { memo, useCallback, useEffect, useMemo, useState } from 'react';
import { Pause, Play } from 'lucide-react';
import { formatFixed } from '../../../lib/format';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons, type Choice } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { useSvgIds } from '../../shared/useSvgIds';
import { usePlayback } from '../../shared/usePlayback';
import { Stage } from '../shared/glyphs';
import {
  AXIS_TOP_M,
  BALANCE_TEXT,
  BASIN_KM,
  INTERACTION_FRAME,
  MAX_TIME_MA,
  MAX_UPLIFT_MM,
  PLAIN_M,
  PROFILE_KM,
  SCENE,
  UPLIFT_STOP_MA,
  balance,
  groundPath,
  interactionState,
  toScreen,
  type InteractionState,
  type UpliftSpan,
} from './model';

export const InternalExternalSimulation = framedView('InternalExternalSimulation', INTERACTION_FRAME, InteractionScene);
export default InternalExternalSimulation;

const SPANS: readonly Choice<UpliftSpan>[] = [
  { key: 'steady', label: '持续抬升' },
  { key: 'stops', label: `抬升 ${UPLIFT_STOP_MA} 百万年后停止` },
];
const STEP_MA = 0.05;

function InteractionScene() {
  const [upliftMm, setUplift] = useState(1.5);
  const [erosion, setErosion] = useState(5);
  const [timeMa, setTime] = useState(2.5);
  const [span, setSpan] = useState<UpliftSpan>('steady');
  const onTick = useCallback(() => setTime((t) => Math.min(MAX_TIME_MA, Math.round((t + STEP_MA) * 100) / 100)), []);
  const playback = usePlayback({ autoplay: false, periodMs: 80, onTick });
  const play = () => {
    if (!playback.playing && timeMa >= MAX_TIME_MA) setTime(0);
    playback.togglePlaying();
  };
  const { playing, togglePlaying } = playback;
  useEffect(() => {
    if (playing && timeMa >= MAX_TIME_MA) togglePlaying();
  }, [playing, timeMa, togglePlaying]);
  const state = useMemo(() => interactionState({ upliftMm, erosion, timeMa, span }), [upliftMm, erosion, timeMa, span]);
  const start = useMemo(() => interactionState({ upliftMm, erosion, timeMa: 0, span }), [upliftMm, erosion, span]);
  return (
    <>
      <Stage width={SCENE.width} height={SCENE.height} minHeight={300} label="内外力共同作用下的地形剖面" background="bg-gradient-to-b from-sky-100 via-sky-50 to-amber-50">
        <Section state={state} start={start} timeMa={timeMa} />
      </Stage>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <div className="control-panel">
          <SliderControl label="地壳抬升速率" value={upliftMm} min={0} max={MAX_UPLIFT_MM} step={0.5} display={`${formatFixed(upliftMm, 1)} mm/年`} onChange={setUplift} />
        </div>
        <div className="control-panel">
          <SliderControl label="外力侵蚀强度（指数，湿润多雨较强）" value={erosion} min={1} max={10} display={`${erosion}/10`} onChange={setErosion} />
        </div>
        <div className="control-panel">
          <SliderControl label="经历时间" value={timeMa} min={0} max={MAX_TIME_MA} step={STEP_MA} display={`${formatFixed(timeMa, 2)} 百万年`} onChange={setTime} />
        </div>
        <button
          type="button"
          onClick={play}
          className="inline-flex items-center justify-center gap-1.5 rounded-xl bg-[var(--accent)] px-3 py-2 text-sm font-semibold text-white shadow-sm transition hover:brightness-110"
        >
          {playback.playing ? <Pause className="h-4 w-4" aria-hidden="true" /> : <Play className="h-4 w-4" aria-hidden="true" />}
          {playback.playing ? '暂停' : '播放演化'}
        </button>
      </div>
      <ChoiceButtons label="内力作用方式" choices={SPANS} value={span} onChange={setSpan} className="grid grid-cols-2 gap-2" />
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <InfoCard title="平均海拔" value={formatFixed(state.meanHeight)} unit="m" note="剖面上各点高度的平均" />
        <InfoCard title="相对高差" value={formatFixed(state.relief)} unit="m" note="最高点与最低点之差" />
        <InfoCard title="山顶处 抬升 / 侵蚀" value={`${formatFixed(state.upliftRate)} / ${formatFixed(state.erosionRate)}`} unit="m/百万年" />
        <InfoCard title="观察要点" kind="text" value={BALANCE_TEXT[balance(state)]} />
      </div>
    </>
  );
}

const TICKS = [0, 2000, 4000, 6000];

const Section = memo(function Section({ state, start, timeMa }: { state: InteractionState; start: InteractionState; timeMa: number }) {
  const ids = useSvgIds('up', 'down');
  const startLine = start.xs.map((x, i) => toScreen(x, start.heights[i])).map((p, i) => `${i ? 'L' : 'M'} ${p.x} ${p.y}`).join(' ');
  const axis = Math.floor(state.xs.length / 2);
  const top = toScreen(state.xs[axis], state.heights[axis]);
  const upLen = Math.min(80, state.upliftRate / 40);
  const erodeLen = Math.min(80, state.erosionRate / 40);
  const basinTop = toScreen(0, PLAIN_M + state.deposit).y;
  return (
    <g>
      <defs>
        <marker id={ids.up} viewBox="0 0 10 10" refX={5} refY={5} markerWidth={4} markerHeight={4} orient="auto">
          <path d="M 0 0 L 10 5 L 0 10 z" fill="#b91c1c" />
        </marker>
        <marker id={ids.down} viewBox="0 0 10 10" refX={5} refY={5} markerWidth={4} markerHeight={4} orient="auto">
          <path d="M 0 0 L 10 5 L 0 10 z" fill="#1d4ed8" />
        </marker>
      </defs>
      {TICKS.map((h) => {
        const y = toScreen(0, h).y;
        return (
          <g key={h}>
            <line x1={SCENE.left} x2={SCENE.right} y1={y} y2={y} stroke="#94a3b8" strokeDasharray="4 6" strokeWidth={1} />
            <text x={SCENE.left - 8} y={y + 5} textAnchor="end" fontSize={13} fill="#334155">
              {h}
            </text>
          </g>
        );
      })}
      <text x={SCENE.left - 8} y={SCENE.top - 14} textAnchor="end" fontSize={13} fill="#334155">
        海拔/m
      </text>
      <path d={groundPath(state)} fill="#a8a29e" stroke="#57534e" strokeWidth={2} data-testid="ground" data-peak={Math.round(state.peak)} />
      {state.deposit > 1 ? (
        <g fill="#fcd34d" stroke="#b45309" strokeWidth={1}>
          <rect x={SCENE.left} y={basinTop} width={toScreen(BASIN_KM, 0).x - SCENE.left} height={toScreen(0, PLAIN_M).y - basinTop} />
          <rect x={toScreen(PROFILE_KM - BASIN_KM, 0).x} y={basinTop} width={SCENE.right - toScreen(PROFILE_KM - BASIN_KM, 0).x} height={toScreen(0, PLAIN_M).y - basinTop} />
        </g>
      ) : null}
      <path d={startLine} fill="none" stroke="#0f172a" strokeWidth={1.5} strokeDasharray="6 5" />
      {upLen > 4 ? (
        <line x1={top.x} y1={SCENE.bottom + 22} x2={top.x} y2={SCENE.bottom + 22 - upLen} stroke="#b91c1c" strokeWidth={6} markerEnd={`url(#${ids.up})`} data-uplift />
      ) : null}
      {erodeLen > 4 ? (
        <line x1={top.x + 60} y1={top.y - 30} x2={top.x + 60 + erodeLen * 0.6} y2={top.y - 30 + erodeLen} stroke="#1d4ed8" strokeWidth={5} markerEnd={`url(#${ids.down})`} data-erosion />
      ) : null}
      <g fontSize={14} fontWeight={700}>
        <text x={top.x - 14} y={SCENE.bottom + 18} textAnchor="end" fill="#ffffff">
          内力抬升
        </text>
        <text x={Math.min(SCENE.right - 4, top.x + 70 + erodeLen * 0.6)} y={top.y - 24} fill="#1d4ed8">
          外力侵蚀
        </text>
        <text x={SCENE.left + 6} y={basinTop - 8} fill="#92400e">
          堆积（填低）
        </text>
      </g>
      <text x={SCENE.right} y={SCENE.top - 14} textAnchor="end" fontSize={15} fontWeight={800} fill="#0f172a">
        {`${timeMa.toFixed(2)} 百万年 · 虚线为初始地面`}
      </text>
      <text x={SCENE.right} y={SCENE.bottom + 44} textAnchor="end" fontSize={12} fill="#334155">
        {`剖面长 ${PROFILE_KM} km，垂直方向放大；最高 ${AXIS_TOP_M} m`}
      </text>
    </g>
  );
});
