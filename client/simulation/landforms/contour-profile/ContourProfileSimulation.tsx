import { memo, useCallback, useMemo, useState } from 'react';
import { SliderControl } from '../../../lib/SliderControl';
import { framedView } from '../../shared/SceneFrame';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  CONTOUR_FRAME,
  DEFAULT_TERRAIN,
  DENSITY_RULE,
  ELEVATION_MARKS,
  MAP,
  PROFILE_AXES,
  SECTION_A,
  SECTION_B,
  SECTION_METRES,
  STREAM_PATH,
  SUMMIT,
  TERRAIN_SLIDERS,
  contourDensity,
  contourLabels,
  contourPath,
  contours,
  elevationGrid,
  exaggerationText,
  profilePath,
  profileX,
  profileY,
  sectionProfile,
  streamCrossing,
  streamWidth,
  terrain,
  valleyShown,
  type Contour,
  type ContourLabel,
  type ProfilePoint,
  type TerrainParamKey,
  type TerrainParams,
} from './model';

export const ContourProfileSimulation = framedView('ContourProfileSimulation', CONTOUR_FRAME, ContourProfileScene);

export default ContourProfileSimulation;

const STREAM_AT = streamCrossing(SECTION_A, SECTION_B);
const SCENE_STYLE = { minWidth: 750 } as const;

function ContourProfileScene() {
  const [params, setParams] = useState<TerrainParams>(DEFAULT_TERRAIN);
  const { relief, contourInterval, valleyIncision } = params;
  const ids = useSvgIds('bg', 'mapClip');

  // The grid depends on the ground only; the interval just picks other levels from it.
  const ground = useMemo(() => terrain(relief, valleyIncision), [relief, valleyIncision]);
  const grid = useMemo(() => elevationGrid(ground), [ground]);
  const lines = useMemo(() => contours(grid, contourInterval), [grid, contourInterval]);
  const profile = useMemo(() => sectionProfile(lines, SECTION_A, SECTION_B, ground), [lines, ground]);
  const summitHeight = Math.round(ground(SUMMIT));
  const labels = useMemo(() => contourLabels(lines), [lines]);
  const valley = valleyShown(relief, valleyIncision);

  const setParam = useCallback((key: TerrainParamKey, value: number) => setParams((p) => ({ ...p, [key]: value })), []);

  return (
    <>
      {/* On a phone the map scrolls sideways rather than shrinking its labels past reading. */}
      <div className="overflow-x-auto overflow-y-hidden rounded-2xl border border-[var(--border-color)]">
        <svg viewBox="0 0 900 500" className="block h-auto w-full" style={SCENE_STYLE} role="img" aria-label="等高线图与沿 A-B 的地形剖面">
          <defs>
            <linearGradient id={ids.bg} x1="0" y1="0" x2="1" y2="1">
              <stop offset="0%" stopColor="#ecfccb" />
              <stop offset="50%" stopColor="#d1fae5" />
              <stop offset="100%" stopColor="#fef3c7" />
            </linearGradient>
            <clipPath id={ids.mapClip}>
              <rect x={MAP.x} y={MAP.y} width={MAP.width} height={MAP.height} rx={26} />
            </clipPath>
          </defs>
          <rect width={900} height={500} fill={`url(#${ids.bg})`} />
          <rect x={MAP.x} y={MAP.y} width={MAP.width} height={MAP.height} rx={26} fill="#ffffff" stroke="#cbd5e1" />
          <g clipPath={`url(#${ids.mapClip})`}>
            <ContourLines lines={lines} />
            <path d={STREAM_PATH} fill="none" stroke="#0284c7" strokeWidth={streamWidth(valleyIncision)} strokeLinecap="round" opacity={0.72} />
          </g>
          <ContourValues labels={labels} />
          <MapMarks summitHeight={summitHeight} interval={contourInterval} valley={valley} />
          <ProfilePanel profile={profile} valley={valley} />
          <text x={60} y={466} fontSize={15} fill="#334155">
            读图要点：{DENSITY_RULE}；山谷处等高线向高处弯曲，山脊向低处弯曲。
          </text>
        </svg>
      </div>

      <div className="grid grid-cols-1 gap-3 sm:grid-cols-2 xl:grid-cols-4">
        {TERRAIN_SLIDERS.map((s) => (
          <div key={s.key} className="control-panel">
            <SliderControl
              label={s.label}
              value={params[s.key]}
              min={s.min}
              max={s.max}
              step={s.step}
              display={`${params[s.key]}${s.unit}`}
              onChange={(v) => setParam(s.key, v)}
            />
          </div>
        ))}
        <div className="info-card">
          <span className="info-card-title">等高线密度</span>
          <span className="info-card-value">
            {contourDensity(params)}
            <span className="info-card-unit">/100</span>
          </span>
          <span className="text-xs text-[var(--text-tertiary)]">{DENSITY_RULE}。</span>
        </div>
      </div>
    </>
  );
}

const ContourLines = memo(function ContourLines({ lines }: { lines: readonly Contour[] }) {
  return (
    <g fill="none" stroke="#65a30d" strokeWidth={2.2} strokeLinejoin="round" data-contours={lines.length}>
      {lines.map((c, t) => (
        <path key={c.level} d={contourPath(c.lines)} opacity={Math.max(0.35, 0.95 - 0.04 * t)} />
      ))}
    </g>
  );
});

/** Contour values on their lines, on a white halo so the line does not cut through the digits. */
const ContourValues = memo(function ContourValues({ labels }: { labels: readonly ContourLabel[] }) {
  return (
    <g fontSize={12} fontWeight={700} fill="#3f6212" textAnchor="middle" stroke="#ffffff" strokeWidth={4} paintOrder="stroke" data-contour-labels={labels.length}>
      {labels.map((l) => (
        <text key={l.level} x={l.at.x} y={l.at.y + 4}>
          {l.level}
        </text>
      ))}
    </g>
  );
});

const MapMarks = memo(function MapMarks({ summitHeight, interval, valley }: { summitHeight: number; interval: number; valley: boolean }) {
  return (
    <g>
      <line x1={SECTION_A.x} y1={SECTION_A.y} x2={SECTION_B.x} y2={SECTION_B.y} stroke="#dc2626" strokeWidth={4} strokeDasharray="9 7" />
      <text x={82} y={SECTION_A.y - 9} fontSize={13} fontWeight={700} fill="#991b1b">
        剖面线 A-B
      </text>
      <text x={SECTION_A.x - 6} y={SECTION_A.y + 5} textAnchor="end" fontSize={14} fontWeight={800} fill="#991b1b">
        A
      </text>
      <text x={SECTION_B.x + 6} y={SECTION_B.y + 5} fontSize={14} fontWeight={800} fill="#991b1b">
        B
      </text>
      <text x={60} y={70} fontSize={20} fontWeight={800} fill="#0f172a">
        等高线图
      </text>
      <path d={`M ${SUMMIT.x} ${SUMMIT.y - 6} L ${SUMMIT.x + 5} ${SUMMIT.y + 3} L ${SUMMIT.x - 5} ${SUMMIT.y + 3} Z`} fill="#7c2d12" />
      <text x={SUMMIT.x + 10} y={SUMMIT.y + 5} fontSize={13} fill="#334155">
        山顶 {summitHeight}m
      </text>
      {valley ? (
        <text x={344} y={122} fontSize={13} fontWeight={700} fill="#0284c7">
          谷地
        </text>
      ) : null}
      <text x={60} y={414} fontSize={12} fill="#475569">
        等高距 {interval} m
      </text>
      <line x1={300} y1={410} x2={400} y2={410} stroke="#334155" strokeWidth={2} />
      <text x={350} y={404} textAnchor="middle" fontSize={12} fill="#334155">
        500 m
      </text>
    </g>
  );
});

const ProfilePanel = memo(function ProfilePanel({ profile, valley }: { profile: readonly ProfilePoint[]; valley: boolean }) {
  const { left, right, top, bottom } = PROFILE_AXES;
  const crossings = profile.filter((p) => p.kind === 'crossing');
  return (
    <g>
      <rect x={465} y={38} width={390} height={390} rx={26} fill="#ffffff" stroke="#cbd5e1" />
      <text x={505} y={70} fontSize={20} fontWeight={800} fill="#0f172a">
        地形剖面
      </text>
      <g stroke="#94a3b8" strokeWidth={2}>
        <line x1={left} y1={bottom} x2={right} y2={bottom} />
        <line x1={left} y1={top} x2={left} y2={bottom} />
      </g>
      {ELEVATION_MARKS.map((m) => (
        <g key={m}>
          <line x1={left - 5} y1={profileY(m)} x2={left} y2={profileY(m)} stroke="#94a3b8" strokeWidth={2} />
          <text x={left - 8} y={profileY(m) + 4} textAnchor="end" fontSize={12} fill="#475569">
            {m}
          </text>
        </g>
      ))}
      <text x={left - 8} y={top - 6} textAnchor="end" fontSize={12} fill="#475569">
        海拔/m
      </text>
      <text x={left} y={386} fontSize={14} fontWeight={800} fill="#991b1b">
        A
      </text>
      <text x={812} y={386} fontSize={14} fontWeight={800} fill="#991b1b">
        B
      </text>
      <text x={(left + right) / 2} y={386} textAnchor="middle" fontSize={12} fill="#475569">
        A-B 长 {SECTION_METRES} m
      </text>
      <text x={right} y={top + 4} textAnchor="end" fontSize={12} fill="#475569">
        {exaggerationText()}
      </text>
      {valley && STREAM_AT !== null ? (
        <g>
          <line x1={profileX(STREAM_AT)} y1={top + 14} x2={profileX(STREAM_AT)} y2={bottom} stroke="#0284c7" strokeWidth={1.5} strokeDasharray="4 4" />
          <text x={profileX(STREAM_AT)} y={top + 30} textAnchor="middle" fontSize={12} fontWeight={700} fill="#0284c7">
            谷地（河流）
          </text>
        </g>
      ) : null}
      <path d={profilePath(profile)} fill="none" stroke="#16a34a" strokeWidth={4} strokeLinecap="round" strokeLinejoin="round" data-profile />
      <g fill="#65a30d">
        {crossings.map((p) => (
          <circle key={`${p.distance}-${p.elevation}`} cx={profileX(p.distance)} cy={profileY(p.elevation)} r={3} />
        ))}
      </g>
    </g>
  );
});
