import { memo, useCallback, useMemo, useState } from 'react';
import { Eye, EyeOff } from 'lucide-react';
import { PlayPauseButton, ResetButton, SceneButton } from '../../shared/PlaybackControls';
import { ORBIT_AXIS_TILT } from '../../shared/model';
import { SceneHeader, framedView } from '../../shared/SceneFrame';
import { SpeedPanel } from '../../shared/SpeedSlider';
import {
  EARTH_STOPS,
  GlowFill,
  LandPatches,
  MOON_STOPS,
  MoonGlyph,
  PhasePanel,
  SphereFill,
  StarField,
  SUN_STOPS,
  SunGlyph,
  SvgPanel,
} from '../../shared/svg';
import { usePlayback } from '../../shared/usePlayback';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  EARTH_ORBIT,
  MOON_ORBIT_RADIUS,
  PERIOD_LINES,
  SEM_FRAME,
  SKY_STARS,
  SPEED_RANGE,
  SUN_POSITION,
  TICK_MS,
  advanceDay,
  earthAt,
  motionText,
  skyState,
  type SkyState,
} from './model';

type SkyIds = Record<'sunFill' | 'sunGlow' | 'earthFill' | 'moonFill' | 'earthHalo', string>;

const SUN = SUN_POSITION;
const PICTURE_STYLE = { aspectRatio: '920 / 620', minWidth: 660 } as const;
/** Where the direction arrow sits on the orbit: its upper right, h = 135° after 春分 at the front. */
const ARROW_H = (3 * Math.PI) / 4;
const ARROW_AT = earthAt(ARROW_H);
const ARROW = {
  ...ARROW_AT,
  // Along the orbit the way the Earth goes: counter-clockwise on screen.
  deg: (Math.atan2(-EARTH_ORBIT.ry * Math.sin(ARROW_H), EARTH_ORBIT.rx * Math.cos(ARROW_H)) * 180) / Math.PI,
};

/** The view looks the same in every mode; the scene card carries its own buttons. */
export const SunEarthMoonSimulation = framedView('SunEarthMoonSimulation', SEM_FRAME, SunEarthMoonContent);

export default SunEarthMoonSimulation;

/** Holds the clock below the frame, so a tick redraws the content only. */
function SunEarthMoonContent() {
  const [day, setDay] = useState(0);
  const [guidesShown, setGuidesShown] = useState(true);
  const playback = usePlayback({ autoplay: true, periodMs: TICK_MS, onTick: (speed) => setDay((d) => advanceDay(d, speed)) });

  const sky = useMemo(() => skyState(day), [day]);
  const ids = useSvgIds('sunFill', 'sunGlow', 'earthFill', 'moonFill', 'earthHalo');
  const toggleGuides = useCallback(() => setGuidesShown((g) => !g), []);
  const reset = useCallback(() => setDay(0), []);

  return (
    <>
      <section className="overflow-hidden rounded-2xl border border-slate-800 bg-slate-950 text-slate-100 shadow-lg">
        <SceneHeader
          caption="Sun Earth Moon"
          heading="日地月系统运动"
          text="用深色背景和高对比轨道区分太阳、地球、月球运动。距离和大小为教学示意，非真实比例。"
        >
          <PlayPauseButton tone="glass" playing={playback.playing} onToggle={playback.togglePlaying} />
          <SceneButton tone="glass" onClick={toggleGuides} icon={guidesShown ? EyeOff : Eye}>
            {guidesShown ? '隐藏辅助线' : '显示辅助线'}
          </SceneButton>
          <ResetButton tone="glass" onReset={reset} />
        </SceneHeader>

        {/* 620 px high where the card is wide enough; narrower cards scale the picture down to a width that keeps its texts legible, then scroll. */}
        <div className="overflow-x-auto">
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
          <PhasePanel x={650} y={60} width={220} height={196} psi={sky.psi} name={sky.phaseName} moonFill={`url(#${ids.moonFill})`} />
          <SvgPanel x={54} y={456} width={385} height={116} title="运动信息">
            <text x={14} y={62} fill="#f8fafc" fontSize={20} fontWeight={800}>
              {motionText(sky)}
            </text>
            <text x={14} y={86} fill="#cbd5e1" fontSize={14}>
              {PERIOD_LINES[0]}
            </text>
            <text x={14} y={106} fill="#cbd5e1" fontSize={14}>
              {PERIOD_LINES[1]}
            </text>
          </SvgPanel>
        </svg>
        </div>
      </section>

      <div className="grid gap-3 md:grid-cols-3">
        <SpeedPanel title="时间推进速度" speed={playback.speed} range={SPEED_RANGE} onChange={playback.setSpeed} />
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
    </>
  );
}

/** Stars, the Earth's orbit and the Sun: drawn once per visit. */
const SkyBackdrop = memo(function SkyBackdrop({ ids }: { ids: SkyIds }) {
  return (
    <>
      <defs>
        <SphereFill id={ids.sunFill} stops={SUN_STOPS} cx="42%" cy="40%" r="65%" />
        <GlowFill id={ids.sunGlow} color="#facc15" opacity={0.45} from="35%" />
        <SphereFill id={ids.earthFill} stops={EARTH_STOPS} />
        <GlowFill id={ids.earthHalo} color="#38bdf8" opacity={0.3} from="70%" />
        <SphereFill id={ids.moonFill} stops={MOON_STOPS} />
      </defs>
      <rect width={920} height={620} fill="#020617" />
      <StarField stars={SKY_STARS} />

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

      <SunGlyph x={SUN.x} y={SUN.y} r={42} fill={`url(#${ids.sunFill})`} glow={{ r: 96, fill: `url(#${ids.sunGlow})` }} ring={66} labelDy={64} labelSize={15} />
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
      <LandPatches r={29} />
      {/* The axis keeps its direction in space all year. */}
      <line x1={0} y1={-38} x2={0} y2={38} stroke="#ffffff" strokeWidth={2} strokeLinecap="round" transform={`rotate(${-ORBIT_AXIS_TILT})`} />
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
      <MoonGlyph r={12} fill={`url(#${ids.moonFill})`} />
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
