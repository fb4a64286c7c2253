import { memo, useState } from 'react';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { Animate, DashFlow } from '../../shared/smil';
import { ArrowMarker, StarField } from '../../shared/svg';
import { useSvgIds } from '../../shared/useSvgIds';
import { pointsAttr, polylinePath } from '../shared/geometry';
import { Stage } from '../shared/glyphs';
import {
  ANTICLINE_AXIS_X,
  FOLD,
  FOLD_LAYERS,
  DEFAULT_FORCE,
  FAULT_LAYOUT,
  FAULT_LINES_X,
  FORCE_CHOICES,
  FORCE_TITLES,
  GRABEN,
  HORST,
  INTERNAL_FORCES_FRAME,
  INTERNAL_FORCES_KEY_POINTS,
  QUAKE,
  SPECKS,
  SQUEEZE_ARROWS,
  STAGE_HEIGHT,
  SYNCLINE_AXIS_X,
  VOLCANO,
  foldLayerOutlines,
  foldToView,
  waveRing,
  type FaultSection,
  type ForceType,
} from './model';

export const InternalForcesSimulation = framedView('InternalForcesSimulation', INTERNAL_FORCES_FRAME, InternalForcesScene);

export default InternalForcesSimulation;

function InternalForcesScene() {
  const [forceType, setForceType] = useState<ForceType>(DEFAULT_FORCE);
  const ids = useSvgIds('arrow', 'crust');
  return (
    <>
      <Stage width={600} height={STAGE_HEIGHT} minHeight={300} label={FORCE_TITLES[forceType]} background="bg-gradient-to-br from-slate-800 via-stone-800 to-orange-900">
        <defs>
          <ArrowMarker id={ids.arrow} color="#22d3ee" size={3.5} refX={9} />
        </defs>
        <StarField stars={SPECKS} fill="#fed7aa" />
        <text x={300} y={30} textAnchor="middle" fill="#fed7aa" fontSize={16} fontWeight={700}>
          {FORCE_TITLES[forceType]}
        </text>
        {forceType === 'fold' ? <FoldSection arrow={ids.arrow} /> : null}
        {forceType === 'fault' ? <FaultSections arrow={ids.arrow} /> : null}
        {forceType === 'volcano' ? <VolcanoSection /> : null}
        {forceType === 'earthquake' ? <QuakeSection clip={ids.crust} /> : null}
      </Stage>
      <ChoiceButtons label="内力作用类型" choices={FORCE_CHOICES} value={forceType} onChange={setForceType} />
      <KeyPointList items={INTERNAL_FORCES_KEY_POINTS} />
    </>
  );
}

const FOLD_OUTLINES = foldLayerOutlines().map((outline) => (outline.length > 0 ? polylinePath(outline.map(foldToView), true) : ''));
const SURFACE = [foldToView({ x: 0, z: FOLD.surface }), foldToView({ x: FOLD.width, z: FOLD.surface })];
const ANTICLINE_TOP = foldToView({ x: ANTICLINE_AXIS_X, z: FOLD.surface });
const SYNCLINE_TOP = foldToView({ x: SYNCLINE_AXIS_X, z: FOLD.surface });

/** One section through an anticline and a syncline: the layers drawn once, together, as one sequence. */
const FoldSection = memo(function FoldSection({ arrow }: { arrow: string }) {
  return (
    <g>
      {FOLD_OUTLINES.map((d, i) => (d ? <path key={FOLD_LAYERS[i].age} d={d} fill={FOLD_LAYERS[i].color} stroke="#1c1917" strokeWidth={0.8} /> : null))}
      <line x1={SURFACE[0].x} y1={SURFACE[0].y} x2={SURFACE[1].x} y2={SURFACE[1].y} stroke="#fef3c7" strokeWidth={2} />
      <g textAnchor="middle" fontWeight={800} fontSize={15}>
        <text x={ANTICLINE_TOP.x} y={ANTICLINE_TOP.y - 26} fill="#fef3c7">
          背斜
        </text>
        <text x={SYNCLINE_TOP.x} y={SYNCLINE_TOP.y - 26} fill="#fef3c7">
          向斜
        </text>
      </g>
      <g textAnchor="middle" fontSize={12} fill="#e7e5e4">
        <text x={ANTICLINE_TOP.x} y={ANTICLINE_TOP.y - 8}>
          核部岩层老
        </text>
        <text x={SYNCLINE_TOP.x} y={SYNCLINE_TOP.y - 8}>
          核部岩层新
        </text>
      </g>
      {SQUEEZE_ARROWS.map((a) => {
        const from = foldToView(a.from);
        const to = foldToView(a.to);
        return (
          <line key={from.x} x1={from.x} y1={from.y} x2={to.x} y2={to.y} stroke="#22d3ee" strokeWidth={3} strokeDasharray="8 8" markerEnd={`url(#${arrow})`}>
            <DashFlow from={16} dur="0.9s" />
          </line>
        );
      })}
      <g fontSize={12} fill="#e7e5e4">
        <text x={466} y={96} fontWeight={700} fill="#fef3c7">
          岩层（由老到新）
        </text>
        {FOLD_LAYERS.map((layer, i) => (
          <g key={layer.age} transform={`translate(470 ${222 - 24 * i})`}>
            <rect x={0} y={-12} width={22} height={16} fill={layer.color} stroke="#1c1917" strokeWidth={0.8} />
            <text x={30} y={1}>
              {i + 1} {layer.age}
            </text>
          </g>
        ))}
      </g>
    </g>
  );
});

function FaultBlocks({ section, offsetX, arrow }: { section: FaultSection; offsetX: number; arrow: string }) {
  return (
    <g transform={`translate(${offsetX} ${FAULT_LAYOUT.top})`}>
      {section.blocks.map((b) => (
        <rect key={b.x} x={b.x} y={b.y} width={b.width} height={b.height} fill={b.color} />
      ))}
      {FAULT_LINES_X.map((x) => (
        <line key={x} x1={x} y1={40} x2={x} y2={200} stroke="#f87171" strokeWidth={4} strokeDasharray="9 8">
          <DashFlow from={34} dur="1.2s" />
        </line>
      ))}
      <line
        x1={section.arrow.from.x}
        y1={section.arrow.from.y}
        x2={section.arrow.to.x}
        y2={section.arrow.to.y}
        stroke="#22d3ee"
        strokeWidth={3}
        markerEnd={`url(#${arrow})`}
      />
      <text x={100} y={FAULT_LAYOUT.labelY} textAnchor="middle" fill="#fef3c7" fontSize={15} fontWeight={800}>
        {section.label}
      </text>
      <text x={100} y={FAULT_LAYOUT.exampleY} textAnchor="middle" fill="#e7e5e4" fontSize={FAULT_LAYOUT.exampleSize}>
        {section.example}
      </text>
    </g>
  );
}

const FaultSections = memo(function FaultSections({ arrow }: { arrow: string }) {
  return (
    <g>
      <FaultBlocks section={HORST} offsetX={100} arrow={arrow} />
      <FaultBlocks section={GRABEN} offsetX={350} arrow={arrow} />
    </g>
  );
});

const VolcanoSection = memo(function VolcanoSection() {
  const { crust, chamber, cone, crater, conduit } = VOLCANO;
  return (
    <g transform="translate(150 50)">
      <rect x={crust.x} y={crust.y} width={crust.width} height={crust.height} fill="#6b7280" />
      <ellipse cx={chamber.cx} cy={chamber.cy} rx={chamber.rx} ry={chamber.ry} fill="#ef4444" opacity={0.7} />
      <polygon points={pointsAttr(cone)} fill="#854d0e" />
      {/* Cut away through the cone, so the vent from the chamber to the crater shows. */}
      <polygon points={pointsAttr(conduit)} fill="#ef4444" opacity={0.9}>
        <Animate attributeName="opacity" values="0.45;0.9;0.45" dur="1s" />
      </polygon>
      <text x={150} y={214} textAnchor="middle" fill="#ffffff" fontSize={10}>
        岩浆房
      </text>
      <ellipse cx={crater.cx} cy={crater.cy} rx={crater.rx} ry={crater.ry} fill="#dc2626" />
      <circle cx={150} cy={40} r={15} fill="#fbbf24" opacity={0.8}>
        <Animate attributeName="cy" values="40;20;40" dur="1s" />
      </circle>
      <text x={190} y={22} textAnchor="middle" fill="#fbbf24" fontSize={10}>
        喷发
      </text>
      <text x={80} y={140} textAnchor="middle" fill="#ffffff" fontSize={10}>
        火山锥
      </text>
      <text x={200} y={100} textAnchor="middle" fill="#d6d3d1" fontSize={10}>
        火山口
      </text>
      <text x={186} y={150} fill="#fecaca" fontSize={10}>
        火山通道
      </text>
    </g>
  );
});

const QuakeSection = memo(function QuakeSection({ clip }: { clip: string }) {
  const { crust, focus, epicentre, buildings, waves } = QUAKE;
  return (
    <g transform="translate(100 60)">
      <clipPath id={clip}>
        <rect x={crust.x} y={crust.y} width={crust.width} height={crust.height} />
      </clipPath>
      <rect x={crust.x} y={crust.y} width={crust.width} height={crust.height} fill="#6b7280" />
      {/* Seismic waves travel through the rock, so the rings stop at the ground surface. */}
      <g clipPath={`url(#${clip})`}>
        {waves.map((t) => {
          const ring = waveRing(t);
          return (
            <circle key={t} cx={focus.x} cy={focus.y} r={ring.from} fill="none" stroke="#ef4444" strokeWidth={1} opacity={ring.opacity}>
              <Animate attributeName="r" values={`${ring.from};${ring.to};${ring.from}`} dur="1s" />
            </circle>
          );
        })}
      </g>
      <line x1={epicentre.x} y1={epicentre.y} x2={focus.x} y2={focus.y} stroke="#22d3ee" strokeWidth={2} strokeDasharray="5,3" />
      <text x={220} y={130} fill="#67e8f9" fontSize={10}>
        震源深度
      </text>
      <circle cx={focus.x} cy={focus.y} r={20} fill="#ef4444">
        <Animate attributeName="r" values="20;30;20" dur="0.5s" />
      </circle>
      <text x={focus.x} y={focus.y + 4} textAnchor="middle" fill="#ffffff" fontSize={10}>
        震源
      </text>
      <circle cx={epicentre.x} cy={epicentre.y} r={10} fill="#fbbf24" />
      <text x={epicentre.x} y={84} textAnchor="middle" fill="#fbbf24" fontSize={10}>
        震中
      </text>
      {buildings.map((b) => (
        <rect key={b.x} x={b.x} y={b.y} width={b.size} height={b.size} fill="#3b82f6" />
      ))}
    </g>
  );
});
