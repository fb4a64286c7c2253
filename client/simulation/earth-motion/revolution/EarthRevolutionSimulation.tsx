import { memo, useCallback, useState, type ReactNode } from 'react';
import { KeyPointList } from '../../shared/KeyPointList';
import { PlayPauseButton, SceneButton } from '../../shared/PlaybackControls';
import { SceneHeader, framedView } from '../../shared/SceneFrame';
import { SpeedPanel } from '../../shared/SpeedSlider';
import { ArrowMarker, EARTH_STOPS, GlowFill, HaloText, LandPatches, SphereFill, StarField, SUN_STOPS, SunGlyph } from '../../shared/svg';
import { usePlayback } from '../../shared/usePlayback';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  AXIS_TILT,
  BACKDROP_STARS,
  ORBIT_MARKERS,
  ORBIT_RX,
  ORBIT_RY,
  REVOLUTION_FRAME,
  REVOLUTION_INFO,
  REVOLUTION_INTRO,
  REVOLUTION_KEY_POINTS,
  SPEED_RANGE,
  SUN_RAYS,
  TICK_MS,
  advanceOrbit,
  earthPosition,
  seasonSegment,
} from './model';

type OrbitIds = Record<'sun' | 'glow' | 'earth' | 'arrow', string>;

const AXIS_HALF = 48;
const TILT_RAD = (AXIS_TILT * Math.PI) / 180;
const PICTURE_STYLE = { aspectRatio: '560 / 380' } as const;

/** The marker labels sit on the orbit line; a dark outline keeps them readable. */
const HALO = { halo: '#020617', haloWidth: 4 } as const;

/** North end of the tilted axis, relative to the Earth's centre. */
const NORTH_END = { x: -AXIS_HALF * Math.sin(TILT_RAD), y: -AXIS_HALF * Math.cos(TILT_RAD) };

/** The view looks the same in every mode, so it needs nothing from the simulation context. */
export const EarthRevolutionSimulation = framedView('EarthRevolutionSimulation', REVOLUTION_FRAME, RevolutionScene);

export default EarthRevolutionSimulation;

/** Holds the animated state, so a tick re-renders the scene and never the frame around it. */
function RevolutionScene() {
  const [theta, setTheta] = useState(0);
  const [highlighted, setHighlighted] = useState(true);
  const playback = usePlayback({ autoplay: true, periodMs: TICK_MS, onTick: (speed) => setTheta((t) => advanceOrbit(t, speed)) });

  const segment = seasonSegment(theta);
  const earth = earthPosition(theta);
  const ids = useSvgIds('sun', 'glow', 'earth', 'arrow');
  const toggleHighlight = useCallback(() => setHighlighted((h) => !h), []);

  return (
    <>
      <div className="relative overflow-hidden rounded-2xl bg-slate-950 text-slate-100 shadow-inner ring-1 ring-white/10 md:min-h-[560px]">
        <StarBackdrop />
        <SceneHeader caption="Earth Revolution" heading={REVOLUTION_FRAME.title} text={REVOLUTION_INTRO}>
          <dl className="flex flex-wrap gap-2">
            <HeaderChip label="当前位置">
              <span style={{ color: segment.color }}>{segment.name}</span>
            </HeaderChip>
            <HeaderChip label="太阳直射">动态迁移</HeaderChip>
            <HeaderChip label="地轴倾角">23.5°</HeaderChip>
          </dl>
        </SceneHeader>
        {/* 430 px high from tablets up; phones keep the drawing's proportions instead of wide empty bands. */}
        <svg
          viewBox="-280 -190 560 380"
          className="relative block h-auto w-full md:h-[430px]"
          style={PICTURE_STYLE}
          role="img"
          aria-label={`地球绕太阳公转，当前位于${segment.name}`}
        >
          <OrbitDefs ids={ids} />
          {highlighted ? <OrbitPath arrowId={ids.arrow} /> : null}
          <OrbitMarkers />
          <Sun ids={ids} />
          <line x1={0} y1={0} x2={earth.x} y2={earth.y} stroke="#fde047" strokeWidth={2} strokeDasharray="7 8" opacity={0.9} />
          <g transform={`translate(${earth.x} ${earth.y})`}>
            <EarthBody gradientId={ids.earth} />
          </g>
        </svg>
      </div>

      <div className="grid gap-3 md:grid-cols-3">
        <SpeedPanel title="公转速度" speed={playback.speed} range={SPEED_RANGE} onChange={playback.setSpeed} />
        <div className="control-panel">
          <h4 className="text-sm font-bold">当前位置</h4>
          <p className="text-sm text-[var(--text-secondary)]">
            <span className="font-semibold" style={{ color: segment.color }}>
              {segment.name}
            </span>
            {' · '}
            {segment.text}
          </p>
          <PlayPauseButton tone="primary" playing={playback.playing} onToggle={playback.togglePlaying} className="self-start" />
        </div>
        <div className="control-panel" role="group" aria-label="高亮轨道">
          <h4 className="text-sm font-bold">高亮轨道</h4>
          <SceneButton tone="secondary" onClick={toggleHighlight} pressed={highlighted} className="self-start">
            {highlighted ? '显示' : '隐藏'}
          </SceneButton>
        </div>
      </div>

      <InfoCards />
      <KeyPointList items={REVOLUTION_KEY_POINTS} />
    </>
  );
}

function HeaderChip({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="rounded-xl border border-white/15 bg-white/5 px-3 py-1.5 backdrop-blur-sm">
      <dt className="text-[11px] text-slate-400">{label}</dt>
      <dd className="text-sm font-bold text-white">{children}</dd>
    </div>
  );
}

const StarBackdrop = memo(function StarBackdrop() {
  return (
    <svg className="pointer-events-none absolute inset-0 h-full w-full" viewBox="0 0 1000 560" preserveAspectRatio="none" aria-hidden="true">
      <StarField stars={BACKDROP_STARS} />
      <path d="M 0 420 C 160 380 320 470 500 430 S 820 380 1000 440" fill="none" stroke="#38bdf8" strokeWidth={1.5} opacity={0.12} />
      <path d="M 0 150 C 200 110 360 190 560 150 S 860 100 1000 160" fill="none" stroke="#a78bfa" strokeWidth={1.2} opacity={0.1} />
    </svg>
  );
});

const OrbitDefs = memo(function OrbitDefs({ ids }: { ids: OrbitIds }) {
  return (
    <defs>
      <SphereFill id={ids.sun} stops={SUN_STOPS} />
      <GlowFill id={ids.glow} color="#facc15" opacity={0.5} />
      <SphereFill id={ids.earth} stops={EARTH_STOPS} />
      <ArrowMarker id={ids.arrow} color="#22d3ee" />
    </defs>
  );
});

const OrbitPath = memo(function OrbitPath({ arrowId }: { arrowId: string }) {
  return (
    <g>
      <ellipse cx={0} cy={0} rx={ORBIT_RX} ry={ORBIT_RY} fill="none" stroke="#22d3ee" strokeWidth={3.5} />
      <ellipse cx={0} cy={0} rx={ORBIT_RX} ry={ORBIT_RY} fill="none" stroke="#e0f2fe" strokeWidth={1.2} strokeDasharray="8 10" opacity={0.75} />
      {/* Outside the orbit at the top right, heading the way the Earth goes. */}
      <path d="M 196 -88 Q 178 -120 122 -101" fill="none" stroke="#22d3ee" strokeWidth={2.5} strokeLinecap="round" markerEnd={`url(#${arrowId})`} />
    </g>
  );
});

const OrbitMarkers = memo(function OrbitMarkers() {
  return (
    <g>
      {ORBIT_MARKERS.map((m) => {
        const left = m.x < 0;
        const tx = left ? m.x - 14 : m.x + 14;
        return (
          <g key={m.name}>
            <circle cx={m.x} cy={m.y} r={6} fill={m.color} stroke="#ffffff" strokeWidth={2} />
            <HaloText x={tx} y={m.y - 1} textAnchor={left ? 'end' : 'start'} fill={m.color} fontSize={13} fontWeight={700} {...HALO}>
              {m.name}
            </HaloText>
            <HaloText x={tx} y={m.y + 12} textAnchor={left ? 'end' : 'start'} fill="#94a3b8" fontSize={10} {...HALO}>
              {m.date}
            </HaloText>
          </g>
        );
      })}
    </g>
  );
});

const Sun = memo(function Sun({ ids }: { ids: OrbitIds }) {
  return (
    <SunGlyph x={0} y={0} r={32} fill={`url(#${ids.sun})`} glow={{ r: 72, fill: `url(#${ids.glow})` }} rays={SUN_RAYS} labelDy={82} labelSize={13} />
  );
});

/** The Earth drawn at the origin; its parent moves it. The axis keeps one direction all the way round. */
const EarthBody = memo(function EarthBody({ gradientId }: { gradientId: string }) {
  return (
    <g>
      <circle r={28} fill="#22d3ee" opacity={0.16} />
      <g transform={`rotate(${-AXIS_TILT})`}>
        <line x1={0} y1={-AXIS_HALF} x2={0} y2={AXIS_HALF} stroke="#ffffff" strokeWidth={2} strokeLinecap="round" />
      </g>
      <circle r={22} fill={`url(#${gradientId})`} />
      <LandPatches r={22} />
      {/* The equator stays square to the axis. */}
      <ellipse rx={22} ry={7} fill="none" stroke="#e0f2fe" strokeWidth={1} strokeDasharray="3 3" opacity={0.8} transform={`rotate(${-AXIS_TILT})`} />
      <circle r={22} fill="none" stroke="#e0f2fe" strokeWidth={1.2} opacity={0.7} />
      <circle cx={NORTH_END.x} cy={NORTH_END.y} r={3} fill="#ffffff" />
      <text x={NORTH_END.x - 5} y={NORTH_END.y - 4} textAnchor="end" fill="#ffffff" fontSize={10} fontWeight={700}>
        北极
      </text>
      <text x={0} y={44} textAnchor="middle" fill="#bae6fd" fontSize={12} fontWeight={700}>
        地球
      </text>
    </g>
  );
});

const InfoCards = memo(function InfoCards() {
  return (
    <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
      {REVOLUTION_INFO.map((info) => (
        <div key={info.title} className="info-card">
          <span className="info-card-title">{info.title}</span>
          <span className="info-card-value">
            {info.value}
            {info.unit ? <span className="info-card-unit">{info.unit}</span> : null}
          </span>
        </div>
      ))}
    </div>
  );
});
