import { memo, useState } from 'react';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { DashFlow } from '../../shared/smil';
import { ArrowMarker } from '../../shared/svg';
import { useSvgIds } from '../../shared/useSvgIds';
import { pointsAttr, polylinePath, type Point } from '../shared/geometry';
import { CarriedDots, FlowArrow, Stage } from '../shared/glyphs';
import { ACCENT, INK, INK_SOFT } from '../shared/palette';
import {
  BENDS,
  DEFAULT_LANDFORM,
  DELTA_LABEL,
  DELTA_LAND,
  FLOW_ARROW,
  LANDFORM_CHOICES,
  RIVER_KEY_POINTS,
  RIVER_LANDFORMS_FRAME,
  RIVER_PATH,
  RIVER_WIDTH,
  SEA,
  SEA_LABEL,
  SEDIMENT,
  SEDIMENT_RUN,
  V_NOTCH,
  cutBank,
  groupOpacity,
  pointBar,
  riverLandform,
  type LandformKey,
} from './model';

const pointsPath = (points: readonly Point[]) => polylinePath(points, true);

export const RiverLandformsSimulation = framedView('RiverLandformsSimulation', RIVER_LANDFORMS_FRAME, RiverLandformsScene);

export default RiverLandformsSimulation;

function RiverLandformsScene() {
  const [selected, setSelected] = useState<LandformKey>(DEFAULT_LANDFORM);
  const ids = useSvgIds('arrow');
  const landform = riverLandform(selected);
  const cards = [
    { label: '地貌名称', value: landform.name, className: 'text-[var(--accent)]' },
    { label: '分布位置', value: landform.location },
    { label: '形成过程', value: landform.process },
    { label: '形成原因', value: landform.cause, className: '!text-base' },
  ];
  return (
    <>
      <Stage
        width={700}
        height={320}
        minHeight={350}
        label="河流从山地源头到入海口的地貌示意"
        background="bg-gradient-to-br from-sky-100 via-emerald-50 to-blue-100"
        overlay={<CarriedDots dots={SEDIMENT} r={2.2} fill="#92400e" opacity={0.62} dx={SEDIMENT_RUN} dur="1.8s" />}
      >
        <defs>
          <ArrowMarker id={ids.arrow} color={ACCENT} size={4} refX={8} />
        </defs>
        <RiverPicture selected={selected} arrow={ids.arrow} />
      </Stage>
      <ChoiceButtons label="河流地貌" choices={LANDFORM_CHOICES} value={selected} onChange={setSelected} />
      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4" aria-live="polite">
        {cards.map((card) => (
          <div key={card.label} className="info-card">
            <span className="info-card-title">{card.label}</span>
            <span className={`info-card-value ${card.className ?? ''}`}>{card.value}</span>
          </div>
        ))}
      </div>
      <KeyPointList items={RIVER_KEY_POINTS} />
    </>
  );
}

/** The landform groups fade and brighten; the river, the sediment and the rest never change. */
function RiverPicture({ selected, arrow }: { selected: LandformKey; arrow: string }) {
  const o = (key: LandformKey) => groupOpacity(key, selected);
  return (
    <>
      <Backdrop />
      <g opacity={o('v-valley')} data-group="v-valley">
        <path d={V_NOTCH.walls} fill="#854d0e" stroke="#6b7280" strokeWidth={2} />
        <path d={V_NOTCH.water} fill="#0ea5e9" />
        <text x={130} y={172} textAnchor="middle" fontSize={13} fill={INK}>
          V形谷
        </text>
      </g>
      <g opacity={o('fan')} data-group="fan">
        <path d="M 180 150 L 150 250 L 250 250 Z" fill="#d4a574" />
        <line x1={180} y1={150} x2={200} y2={200} stroke="#0ea5e9" strokeWidth={2} />
        <text x={200} y={272} textAnchor="middle" fontSize={13} fill={INK}>
          冲积扇
        </text>
      </g>
      {/* The floodplain lies beside the channel, so it is drawn under the water. */}
      <g opacity={o('floodplain')} data-group="floodplain">
        <Floodplain />
      </g>
      <River />
      <g opacity={o('delta')} data-group="delta">
        <path d={pointsPath(DELTA_LAND)} fill="#d4a574" />
        {[580, 620, 600].map((x) => (
          <line key={x} x1={600} y1={200} x2={x} y2={250} stroke="#0ea5e9" strokeWidth={2} strokeDasharray="7 7">
            <DashFlow from={28} dur="1.2s" />
          </line>
        ))}
        <rect x={SEA.x} y={SEA.y} width={SEA.width} height={SEA.height} fill="#0ea5e9" opacity={0.5} />
        <text x={DELTA_LABEL.x} y={DELTA_LABEL.y} textAnchor="middle" fontSize={14} fontWeight={700} fill={INK}>
          三角洲
        </text>
        <text x={SEA_LABEL.x} y={SEA_LABEL.y} textAnchor="middle" fontSize={13} fontWeight={700} fill="#0c4a6e">
          海洋
        </text>
      </g>
      <ReachLabels />
      <FlowArrow from={FLOW_ARROW[0]} to={FLOW_ARROW[1]} color={ACCENT} width={2} marker={arrow} flow={{ from: 24, dur: '1s' }} />
    </>
  );
}

const Backdrop = memo(function Backdrop() {
  return (
    <g>
      <circle cx={610} cy={52} r={26} fill="#facc15" opacity={0.78} />
      <path d="M 0 150 L 100 50 L 200 120 L 150 150" fill="#6b7280" />
      <path d="M 50 150 L 120 80 L 180 130" fill="#9ca3af" />
    </g>
  );
});

const BARS = BENDS.map((x) => pointsAttr(pointBar(x)));
const CUT_BANKS = BENDS.map((x) => polylinePath(cutBank(x)));

const Floodplain = memo(function Floodplain() {
  return (
    <>
      {BARS.map((points) => (
        <polygon key={points} points={points} fill="#86efac" opacity={0.9} />
      ))}
      {CUT_BANKS.map((d) => (
        <path key={d} d={d} fill="none" stroke="#92400e" strokeWidth={3} strokeLinecap="round" />
      ))}
      <text x={300} y={183} textAnchor="middle" fontSize={13} fill={INK}>
        河漫滩
      </text>
      <text x={300} y={198} textAnchor="middle" fontSize={12} fill={INK_SOFT}>
        凸岸堆积
      </text>
      <text x={300} y={250} textAnchor="middle" fontSize={12} fill={INK_SOFT}>
        凹岸侵蚀
      </text>
    </>
  );
});

const River = memo(function River() {
  return (
    <g>
      <path d={RIVER_PATH} fill="none" stroke="#0ea5e9" strokeWidth={RIVER_WIDTH} strokeLinecap="round" opacity={0.78} />
      <path d={RIVER_PATH} fill="none" stroke="#e0f2fe" strokeWidth={3} strokeDasharray="12 10">
        <DashFlow from={44} dur="1.2s" />
      </path>
    </g>
  );
});

const ReachLabels = memo(function ReachLabels() {
  return (
    <g fontSize={13} fill={INK_SOFT}>
      <text x={130} y={40}>上游</text>
      <text x={350} y={160}>中游</text>
      <text x={550} y={160}>下游</text>
    </g>
  );
});
