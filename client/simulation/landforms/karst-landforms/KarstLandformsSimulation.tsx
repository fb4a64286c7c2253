import { memo, useState } from 'react';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { Animate, AnimateTransform, DashFlow } from '../../shared/smil';
import { Stage } from '../shared/glyphs';
import { INK } from '../shared/palette';
import {
  CAVE,
  COLUMN_POINTS,
  COLUMN_X,
  DEFAULT_KARST_LEVEL,
  DEPRESSION,
  GROUND_Y,
  KARST_CHOICES,
  KARST_FRAME,
  KARST_KEY_POINTS,
  KARST_TITLES,
  RAIN,
  RAIN_FALL,
  RIVER_COURSE,
  RIVER_POOL,
  SINKHOLE,
  SURFACE_GROUND,
  STALACTITE_POINTS,
  STALAGMITE_POINTS,
  STREAK,
  floorY,
  type KarstLevel,
} from './model';

export const KarstLandformsSimulation = framedView('KarstLandformsSimulation', KARST_FRAME, KarstLandformsScene);

export default KarstLandformsSimulation;

function KarstLandformsScene() {
  const [level, setLevel] = useState<KarstLevel>(DEFAULT_KARST_LEVEL);
  return (
    <>
      <Stage width={600} height={300} minHeight={320} label={KARST_TITLES[level]} background="bg-gradient-to-b from-sky-100 via-emerald-50 to-stone-200" overlay={<Rain />}>
        <text x={300} y={25} textAnchor="middle" fontSize={16} fontWeight={700} fill={INK}>
          {KARST_TITLES[level]}
        </text>
        {level === 'surface' ? <SurfaceKarst /> : <UndergroundKarst />}
      </Stage>
      <ChoiceButtons label="喀斯特地貌类型" choices={KARST_CHOICES} value={level} onChange={setLevel} className="grid grid-cols-2 gap-2" />
      <KeyPointList items={KARST_KEY_POINTS} />
    </>
  );
}

/** Rain streaks, each falling along its own slant and fading out; drawn as carried lines. */
const Rain = memo(function Rain() {
  return (
    <g stroke="#38bdf8" strokeWidth={2} data-anim="rain">
      {RAIN.map((d) => (
        <line key={d.x} x1={d.x} y1={d.y} x2={d.x + STREAK.x} y2={d.y + STREAK.y} opacity={0.5}>
          <AnimateTransform attributeName="transform" type="translate" values={`0 0;${RAIN_FALL.x} ${RAIN_FALL.y}`} dur="1.6s" begin={`${d.delay}s`} />
          <Animate attributeName="opacity" values="0;0.5;0.5;0" keyTimes="0;0.15;0.85;1" dur="1.6s" begin={`${d.delay}s`} />
        </line>
      ))}
    </g>
  );
});

const SurfaceKarst = memo(function SurfaceKarst() {
  return (
    <g>
      <path d={SURFACE_GROUND} fill="#d6d3d1" />
      <g transform="translate(50 50)">
        <path d="M 0 180 L 30 80 L 60 180" fill="#6b7280" />
        <path d="M 50 180 L 90 60 L 130 180" fill="#9ca3af" />
        <path d="M 110 180 L 150 90 L 190 180" fill="#6b7280" />
        <text x={95} y={200} textAnchor="middle" fontSize={11} fill={INK}>
          峰林
        </text>
      </g>
      <g transform="translate(280 80)">
        <rect x={0} y={50} width={15} height={100} fill="#6b7280" />
        <rect x={25} y={30} width={12} height={120} fill="#9ca3af" />
        <rect x={47} y={60} width={18} height={90} fill="#6b7280" />
        <rect x={75} y={40} width={14} height={110} fill="#9ca3af" />
        <text x={45} y={170} textAnchor="middle" fontSize={11} fill={INK}>
          石林
        </text>
      </g>
      <g transform="translate(420 150)">
        <path d={DEPRESSION.floor} fill="#22c55e" />
        <path d={DEPRESSION.pond} fill="#0ea5e9" opacity={0.5} />
        <path d={DEPRESSION.ripples[0]} fill="none" stroke="#e0f2fe" strokeWidth={3} opacity={0.8}>
          <Animate attributeName="d" values={`${DEPRESSION.ripples[0]};${DEPRESSION.ripples[1]};${DEPRESSION.ripples[0]}`} dur="1.5s" />
        </path>
        <text x={60} y={140} textAnchor="middle" fontSize={11} fill={INK}>
          溶蚀洼地
        </text>
      </g>
      <g>
        <rect x={SINKHOLE.x - SINKHOLE.rx / 2} y={GROUND_Y} width={SINKHOLE.rx} height={SINKHOLE.depth} fill="#1e3a5f" />
        <ellipse cx={SINKHOLE.x} cy={GROUND_Y} rx={SINKHOLE.rx} ry={SINKHOLE.ry} fill="#1e3a5f" />
        <text x={SINKHOLE.x} y={GROUND_Y + SINKHOLE.depth + 16} textAnchor="middle" fontSize={11} fill={INK}>
          落水洞
        </text>
      </g>
    </g>
  );
});

const CAVE_INK = '#e2e8f0';

const UndergroundKarst = memo(function UndergroundKarst() {
  return (
    <g>
      <rect x={50} y={80} width={500} height={190} fill="#d6d3d1" />
      <text x={62} y={262} fontSize={10} fill={INK}>
        石灰岩
      </text>
      <rect x={50} y={60} width={500} height={20} fill="#22c55e" />
      <ellipse cx={CAVE.cx} cy={CAVE.cy} rx={CAVE.rx} ry={CAVE.ry} fill="#1e3a5f" />
      <ellipse cx={CAVE.cx} cy={CAVE.cy} rx={150} ry={58} fill="#0f172a" opacity={0.42} />
      <path d={RIVER_COURSE} fill="none" stroke="#0ea5e9" strokeWidth={8} opacity={0.7} />
      <polygon points={RIVER_POOL} fill="#0ea5e9" opacity={0.7} />
      <path d={RIVER_COURSE} fill="none" stroke="#e0f2fe" strokeWidth={2} strokeDasharray="10 10">
        <DashFlow from={40} dur="1.2s" />
      </path>
      <g fill="#d4a574">
        {STALACTITE_POINTS.map((p) => (
          <polygon key={p} points={p} />
        ))}
        {STALAGMITE_POINTS.map((p) => (
          <polygon key={p} points={p} />
        ))}
        <polygon points={COLUMN_POINTS} />
      </g>
      <g fontSize={10} fill={CAVE_INK}>
        <text x={285} y={112} textAnchor="middle">
          钟乳石
        </text>
        <text x={160} y={200} textAnchor="middle">
          石笋
        </text>
        <text x={COLUMN_X - 16} y={168} textAnchor="end">
          石柱
        </text>
      </g>
      <text x={CAVE.cx} y={floorY(CAVE.cx) + 20} textAnchor="middle" fontSize={10} fill="#0369a1" fontWeight={700}>
        地下河
      </text>
    </g>
  );
});
