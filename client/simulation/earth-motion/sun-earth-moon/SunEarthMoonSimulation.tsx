import { memo, useCallback, useMemo, useState } from 'react';
import { Eye, EyeOff, Pause, Play, RotateCcw } from 'lucide-react';
import { prefersReducedMotion, useInterval } from '../../../lib/hooks';
import { SimulationWrapper } from '../../SimulationWrapper';
import { SpeedSlider } from '../shared/SpeedSlider';
import { useSvgIds } from '../shared/useSvgIds';
import {
  DEFAULT_SPEED,
  EARTH_ORBIT,
  MOON_ORBIT_RADIUS,
  SEM_DESCRIPTION,
  SEM_FACTS,
  SEM_KEYWORDS,
  SEM_TIP,
  SEM_TITLE,
  SKY_STARS,
  SPEED_MAX,
  SPEED_MIN,
  SPEED_STEP,
  SUN_POSITION,
  TICK_MS,
  advanceDay,
  motionText,
  phaseDiscPoints,
  skyState,
  speedText,
  type SkyState,
} from './model';

type SkyIds = Record<'sunFill' | 'sunGlow' | 'earthFill' | 'moonFill' | 'earthHalo', string>;

const SUN = SUN_POSITION;
const PICTURE_STYLE = { aspectRatio: '920 / 620' } as const;
/** Where the direction arrow sits on the orbit: its upper right, h = −45°. */
const ARROW_ANGLE = -Math.PI / 4;
const ARROW = {
  x: SUN.x + EARTH_ORBIT.rx * Math.cos(ARROW_ANGLE),
  y: SUN.y + EARTH_ORBIT.ry * Math.sin(ARROW_ANGLE),
  // Tangent of growing h: clockwise on screen.
  deg: (Math.atan2(EARTH_ORBIT.ry * Math.cos(ARROW_ANGLE), -EARTH_ORBIT.rx * Math.sin(ARROW_ANGLE)) * 180) / Math.PI,
};

const BUTTON =
  'inline-flex items-center gap-1.5 rounded-lg border border-white/15 bg-white/10 px-3 py-1.5 text-sm font-semibold text-slate-100 transition hover:bg-white/20';

/** The view looks the same in every mode; the scene card carries its own buttons. */
export function SunEarthMoonSimulation() {
  return (
    <SimulationWrapper title={SEM_TITLE} description={SEM_DESCRIPTION} keywords={SEM_KEYWORDS} facts={SEM_FACTS} tip={SEM_TIP}>
      <SunEarthMoonContent />
    </SimulationWrapper>
  );
}

export default SunEarthMoonSimulation;

/** Holds the clock below the frame, so a tick redraws the content only. */
function SunEarthMoonContent() {
  // A reduced-motion preference keeps the sky still until play is pressed.
  const [playing, setPlaying] = useState(() => !prefersReducedMotion());
  const [day, setDay] = useState(0);
  const [speed, setSpeed] = useState(DEFAULT_SPEED);
  const [guidesShown, setGuidesShown] = useState(true);

  useInterval(() => setDay((d) => advanceDay(d, speed)), playing ? TICK_MS : null);

  const sky = useMemo(() => skyState(day), [day]);
  const ids = useSvgIds('sunFill', 'sunGlow', 'earthFill', 'moonFill', 'earthHalo');
  const togglePlaying = useCallback(() => setPlaying((p) => !p), []);
  const toggleGuides = useCallback(() => setGuidesShown((g) => !g), []);
  const reset = useCallback(() => setDay(0), []);

  return (
    <div className="space-y-4 p-3 sm:p-4">
      <section className="overflow-hidden rounded-2xl border border-slate-800 bg-slate-950 text-slate-100 shadow-lg">
        <div className="flex flex-wrap items-start gap-3 p-4 sm:p-5">
          <div className="min-w-0 flex-1">
            <div className="text-[11px] font-semibold uppercase tracking-[0.2em] text-cyan-300/80">Sun Earth Moon</div>
            <h3 className="mt-0.5 text-lg font-bold text-white">日地月系统运动</h3>
            <p className="mt-1 text-sm leading-relaxed text-slate-300">
              用深色背景和高对比轨道区分太阳、地球、月球运动。距离和大小为教学示意，非真实比例。
            </p>
          </div>
          <div className="flex flex-wrap gap-2">
            <button type="button" onClick={togglePlaying} className={BUTTON}>
              {playing ? <Pause className="h-4 w-4" aria-hidden="true" /> : <Play className="h-4 w-4" aria-hidden="true" />}
              {playing ? '暂停' : '播放'}
            </button>
            <button type="button" onClick={toggleGuides} className={BUTTON}>
              {guidesShown ? <EyeOff className="h-4 w-4" aria-hidden="true" /> : <Eye className="h-4 w-4" aria-hidden="true" />}
              {guidesShown ? '隐藏辅助线' : '显示辅助线'}
            </button>
            <button type="button" onClick={reset} className={BUTTON}>
              <RotateCcw className="h-4 w-4" aria-hidden="true" />
              重置
            </button>
          </div>
        </div>

        {/* 620 px high where the card is wide enough; narrower cards scale the picture instead of banding it. */}
        <svg
          viewBox="0 0 920 620"
          className="block h-auto max-h-[620px] w-full"
          style={PICTURE_STYLE}
          role="img"
          aria-label="太阳、地球、月球的相对位置"
        >
          <SkyBackdrop ids={ids} />
          {guidesShown ? <GuideLines sky={sky} /> : null}
          <EarthBody ids={ids} x={sky.earth.x} y={sky.earth.y} />
          <MoonBody ids={ids} x={sky.moon.x} y={sky.moon.y} />
          <PhasePanel ids={ids} sky={sky} />
          <g transform="translate(54 456)">
            <rect width={385} height={116} rx={16} fill="#0f172a" fillOpacity={0.82} stroke="#334155" />
            <text x={20} y={32} fill="#67e8f9" fontSize={15} fontWeight={700}>
              运动信息
            </text>
            <text x={20} y={64} fill="#f8fafc" fontSize={20} fontWeight={800}>
              {motionText(sky)}
            </text>
            <text x={20} y={94} fill="#cbd5e1" fontSize={13}>
              月球绕地约 29.5 天，地球绕太阳约 365 天。
            </text>
          </g>
        </svg>
      </section>

      <div className="grid gap-3 md:grid-cols-3">
        <div className="control-panel !gap-1">
          <SpeedSlider
            label="时间推进速度"
            labelClassName="text-sm font-bold"
            value={speed}
            min={SPEED_MIN}
            max={SPEED_MAX}
            step={SPEED_STEP}
            onChange={setSpeed}
            scaleCaption={speedText(speed)}
          />
        </div>
        <div className="info-card">
          <span className="info-card-title">当前月相</span>
          <span className="info-card-value">{sky.phaseName}</span>
          <span className="text-xs leading-relaxed text-[var(--text-secondary)]">月相由太阳、地球、月球三者相对位置决定。</span>
        </div>
        <div className="info-card">
          <span className="info-card-title">教学提示</span>
          <span className="text-sm leading-relaxed text-[var(--text-secondary)]">
            本图强调关系和周期，不表达真实距离比例。真实太阳远大于地球，月球轨道也远小于地球公转轨道。
          </span>
        </div>
      </div>
    </div>
  );
}

/** Stars, the Earth's orbit and the Sun: drawn once per visit. */
const SkyBackdrop = memo(function SkyBackdrop({ ids }: { ids: SkyIds }) {
  return (
    <>
      <defs>
        <radialGradient id={ids.sunFill} cx="42%" cy="40%" r="65%">
          <stop offset="0%" stopColor="#fff7ad" />
          <stop offset="55%" stopColor="#facc15" />
          <stop offset="100%" stopColor="#f97316" />
        </radialGradient>
        <radialGradient id={ids.sunGlow} cx="50%" cy="50%" r="50%">
          <stop offset="35%" stopColor="#facc15" stopOpacity={0.45} />
          <stop offset="100%" stopColor="#f97316" stopOpacity={0} />
        </radialGradient>
        <radialGradient id={ids.earthFill} cx="38%" cy="36%" r="70%">
          <stop offset="0%" stopColor="#93c5fd" />
          <stop offset="55%" stopColor="#0284c7" />
          <stop offset="100%" stopColor="#0f172a" />
        </radialGradient>
        <radialGradient id={ids.earthHalo} cx="50%" cy="50%" r="50%">
          <stop offset="70%" stopColor="#38bdf8" stopOpacity={0.3} />
          <stop offset="100%" stopColor="#38bdf8" stopOpacity={0} />
        </radialGradient>
        <radialGradient id={ids.moonFill} cx="38%" cy="36%" r="70%">
          <stop offset="0%" stopColor="#f8fafc" />
          <stop offset="55%" stopColor="#cbd5e1" />
          <stop offset="100%" stopColor="#64748b" />
        </radialGradient>
      </defs>
      <rect width={920} height={620} fill="#020617" />
      <g fill="#ffffff">
        {SKY_STARS.map((s, k) => (
          <circle key={k} cx={s.x} cy={s.y} r={s.r} opacity={s.opacity} />
        ))}
      </g>

      <ellipse cx={SUN.x} cy={SUN.y} rx={EARTH_ORBIT.rx} ry={EARTH_ORBIT.ry} fill="none" stroke="#22d3ee" strokeWidth={3} opacity={0.85} />
      <ellipse
        cx={SUN.x}
        cy={SUN.y}
        rx={EARTH_ORBIT.rx}
        ry={EARTH_ORBIT.ry}
        fill="none"
        stroke="#e0f2fe"
        strokeWidth={1.5}
        strokeDasharray="8 10"
        opacity={0.55}
      />
      <path
        d="M -12 -9 L 10 0 L -12 9 Z"
        fill="#22d3ee"
        transform={`translate(${ARROW.x} ${ARROW.y}) rotate(${ARROW.deg})`}
        aria-hidden="true"
      />

      <circle cx={SUN.x} cy={SUN.y} r={96} fill={`url(#${ids.sunGlow})`} />
      <circle cx={SUN.x} cy={SUN.y} r={66} fill="none" stroke="#fde68a" strokeWidth={2} opacity={0.25} />
      <circle cx={SUN.x} cy={SUN.y} r={42} fill={`url(#${ids.sunFill})`} />
      <text x={SUN.x} y={SUN.y + 64} fill="#fde68a" fontSize={15} fontWeight={700} textAnchor="middle">
        太阳
      </text>
    </>
  );
});

function GuideLines({ sky }: { sky: SkyState }) {
  return (
    <g fill="none" strokeWidth={1.5}>
      <line x1={SUN.x} y1={SUN.y} x2={sky.earth.x} y2={sky.earth.y} stroke="#facc15" strokeDasharray="6 6" opacity={0.75} />
      <circle cx={sky.earth.x} cy={sky.earth.y} r={MOON_ORBIT_RADIUS} stroke="#cbd5e1" strokeDasharray="4 6" opacity={0.5} />
      <line x1={sky.earth.x} y1={sky.earth.y} x2={sky.moon.x} y2={sky.moon.y} stroke="#e2e8f0" strokeDasharray="4 4" opacity={0.7} />
    </g>
  );
}

/** The Earth drawn at the origin and moved as a whole, so its inner shapes never change. */
const EarthShape = memo(function EarthShape({ ids }: { ids: SkyIds }) {
  return (
    <>
      <circle r={34} fill={`url(#${ids.earthHalo})`} />
      <circle r={29} fill={`url(#${ids.earthFill})`} />
      <path d="M -16 -10 C -8 -20 6 -16 8 -6 C 10 4 -2 6 -8 2 C -14 -2 -20 -4 -16 -10 Z" fill="#22c55e" opacity={0.85} />
      <path d="M 4 8 C 12 4 20 10 18 18 C 16 24 8 24 4 20 C 0 16 -2 12 4 8 Z" fill="#4ade80" opacity={0.8} />
      {/* The axis keeps its direction in space all year. */}
      <line x1={0} y1={-38} x2={0} y2={38} stroke="#ffffff" strokeWidth={2} strokeLinecap="round" transform="rotate(23.5)" />
      <text y={50} fill="#bae6fd" fontSize={14} fontWeight={700} textAnchor="middle">
        地球
      </text>
    </>
  );
});

function EarthBody({ ids, x, y }: { ids: SkyIds; x: number; y: number }) {
  return (
    <g transform={`translate(${x.toFixed(2)} ${y.toFixed(2)})`}>
      <EarthShape ids={ids} />
    </g>
  );
}

const MoonShape = memo(function MoonShape({ ids }: { ids: SkyIds }) {
  return (
    <>
      <circle r={16} fill="#e2e8f0" opacity={0.18} />
      <circle r={12} fill={`url(#${ids.moonFill})`} />
      <circle cx={-4} cy={-3} r={2.6} fill="#94a3b8" opacity={0.7} />
      <circle cx={4} cy={4} r={1.8} fill="#94a3b8" opacity={0.7} />
      <text y={30} fill="#e2e8f0" fontSize={12} fontWeight={700} textAnchor="middle">
        月球
      </text>
    </>
  );
});

function MoonBody({ ids, x, y }: { ids: SkyIds; x: number; y: number }) {
  return (
    <g transform={`translate(${x.toFixed(2)} ${y.toFixed(2)})`}>
      <MoonShape ids={ids} />
    </g>
  );
}

function PhasePanel({ ids, sky }: { ids: SkyIds; sky: SkyState }) {
  return (
    <g transform="translate(650 60)">
      <rect width={220} height={196} rx={16} fill="#0f172a" fillOpacity={0.88} stroke="#334155" />
      <text x={110} y={28} fill="#cbd5e1" fontSize={14} fontWeight={600} textAnchor="middle">
        从地球看到的月相
      </text>
      <circle cx={110} cy={102} r={50} fill="#1e293b" stroke="#475569" />
      <polygon points={phaseDiscPoints(sky.psi, 110, 102)} fill={`url(#${ids.moonFill})`} />
      <text x={110} y={182} fill="#f8fafc" fontSize={24} fontWeight={800} textAnchor="middle">
        {sky.phaseName}
      </text>
    </g>
  );
}
