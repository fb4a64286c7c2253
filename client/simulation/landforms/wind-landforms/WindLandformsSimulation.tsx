import { memo, useState } from 'react';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { ArrowMarker } from '../../shared/svg';
import { useSvgIds } from '../../shared/useSvgIds';
import type { Point } from '../shared/geometry';
import { CarriedDots, FlowArrow, Stage } from '../shared/glyphs';
import { ACCENT, INK, INK_SOFT } from '../shared/palette';
import {
  BLOWING_SAND,
  CRESCENT_DUNES,
  DEFAULT_WIND_PROCESS,
  DEFLATION_HOLLOW,
  DUNE_WIND,
  MUSHROOM_WIND,
  SAND_RUN,
  WIND_CHOICES,
  WIND_KEY_POINTS,
  WIND_LANDFORMS_FRAME,
  WIND_TITLES,
  YARDANGS,
  YARDANG_GROUND_Y,
  YARDANG_WIND,
  type WindProcess,
} from './model';

export const WindLandformsSimulation = framedView('WindLandformsSimulation', WIND_LANDFORMS_FRAME, WindLandformsScene);

export default WindLandformsSimulation;

function WindLandformsScene() {
  const [windProcess, setWindProcess] = useState<WindProcess>(DEFAULT_WIND_PROCESS);
  const ids = useSvgIds('arrow');
  return (
    <>
      <Stage
        width={600}
        height={280}
        minHeight={300}
        label={WIND_TITLES[windProcess]}
        background="bg-gradient-to-b from-amber-50 via-orange-100 to-amber-200"
        overlay={<CarriedDots dots={BLOWING_SAND} r={2} fill="#92400e" opacity={0.38} dx={SAND_RUN.x} dy={SAND_RUN.y} dur="2.2s" />}
      >
        <defs>
          <ArrowMarker id={ids.arrow} color={ACCENT} size={4} refX={8} />
        </defs>
        <circle cx={505} cy={55} r={28} fill="#fde047" opacity={0.8} />
        <text x={300} y={30} textAnchor="middle" fontSize={16} fontWeight={700} fill={INK}>
          {WIND_TITLES[windProcess]}
        </text>
        {windProcess === 'erosion' ? <ErosionScene arrow={ids.arrow} /> : <DepositionScene arrow={ids.arrow} />}
      </Stage>
      <ChoiceButtons label="风力地貌类型" choices={WIND_CHOICES} value={windProcess} onChange={setWindProcess} className="grid grid-cols-2 gap-2" />
      <KeyPointList items={WIND_KEY_POINTS} />
    </>
  );
}

function Wind({ at, label, arrow }: { at: readonly [Point, Point]; label: { text: string; x: number; y: number }; arrow: string }) {
  return (
    <>
      <FlowArrow from={at[0]} to={at[1]} color={ACCENT} width={2} marker={arrow} flow={{ from: 16, dur: '0.8s' }} />
      <text x={label.x} y={label.y} fontSize={12} fill={ACCENT}>
        {label.text}
      </text>
    </>
  );
}

const ErosionScene = memo(function ErosionScene({ arrow }: { arrow: string }) {
  return (
    <g>
      <g transform="translate(100 80)">
        <ellipse cx={50} cy={20} rx={50} ry={30} fill="#9ca3af" />
        <rect x={30} y={20} width={40} height={100} fill="#6b7280" />
        <text x={50} y={142} textAnchor="middle" fontSize={14} fill={INK}>
          风蚀蘑菇
        </text>
        <Wind at={MUSHROOM_WIND} label={{ text: '风', x: -10, y: 60 }} arrow={arrow} />
      </g>
      <g transform="translate(265 80)">
        <line x1={-6} y1={YARDANG_GROUND_Y} x2={172} y2={YARDANG_GROUND_Y} stroke="#a16207" strokeWidth={1.5} />
        {YARDANGS.map((y) => (
          <path key={y.head.x} d={y.path} fill="#9a7b5a" stroke="#6b4f35" strokeWidth={1} />
        ))}
        <Wind at={YARDANG_WIND} label={{ text: '风向', x: YARDANG_WIND[0].x, y: YARDANG_WIND[0].y - 8 }} arrow={arrow} />
        <text x={84} y={142} textAnchor="middle" fontSize={14} fill={INK}>
          雅丹地貌
        </text>
        <text x={84} y={159} textAnchor="middle" fontSize={12} fill={INK_SOFT}>
          垄脊顺风向延伸
        </text>
      </g>
      <g transform="translate(450 100)">
        <path d={DEFLATION_HOLLOW.ground} fill="#d4a574" />
        <path d={DEFLATION_HOLLOW.pond} fill="#0ea5e9" opacity={0.5} />
        <text x={50} y={122} textAnchor="middle" fontSize={14} fill={INK}>
          风蚀洼地
        </text>
      </g>
    </g>
  );
});

const DepositionScene = memo(function DepositionScene({ arrow }: { arrow: string }) {
  const [first, last] = [CRESCENT_DUNES[0], CRESCENT_DUNES[CRESCENT_DUNES.length - 1]];
  return (
    <g>
      <g transform="translate(80 100)">
        <line x1={-10} y1={100} x2={last.leeFoot.x + 10} y2={100} stroke="#a16207" strokeWidth={1.5} />
        {CRESCENT_DUNES.map((d) => (
          <path key={d.crest.x} d={d.path} fill="#eab308" />
        ))}
        <text x={(first.windwardFoot.x + first.crest.x) / 2} y={113} textAnchor="middle" fontSize={9} fill={INK_SOFT}>
          迎风坡缓
        </text>
        <text x={(last.crest.x + last.leeFoot.x) / 2} y={113} textAnchor="middle" fontSize={9} fill={INK_SOFT}>
          背风坡陡
        </text>
        <text x={80} y={134} textAnchor="middle" fontSize={11} fill={INK}>
          新月形沙丘
        </text>
        <Wind at={DUNE_WIND} label={{ text: '风向', x: DUNE_WIND[0].x, y: DUNE_WIND[0].y - 8 }} arrow={arrow} />
      </g>
      <g transform="translate(300 60)">
        <g fill="#d4a574">
          <rect x={0} y={80} width={200} height={60} />
          <path d="M 0 80 Q 30 60 60 80 Q 90 60 120 80 Q 150 60 180 80 L 200 80" />
        </g>
        <g stroke="#92400e" strokeWidth={2}>
          <line x1={40} y1={80} x2={50} y2={140} />
          <line x1={100} y1={80} x2={110} y2={140} />
          <line x1={150} y1={80} x2={160} y2={140} />
        </g>
        <text x={100} y={160} textAnchor="middle" fontSize={11} fill={INK}>
          黄土高原
        </text>
        <text x={100} y={175} textAnchor="middle" fontSize={9} fill={INK_SOFT}>
          风力沉积+流水侵蚀
        </text>
      </g>
    </g>
  );
});
