import { memo } from 'react';
import { FlowingDashes, LabView, Pulse, ReadoutPanel, SCENE_TEXT, readoutLines, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import {
  CONTROL_LINE,
  GROUNDWATER_CONFIG,
  PLUME_TAIL_X,
  SOURCE,
  WELL_X,
  groundwaterReadings,
  groundwaterState,
  plumeEllipse,
  type GroundwaterKey,
  type GroundwaterState,
} from './model';

const PANEL_COLORS = ['#fecaca', '#bfdbfe', '#bbf7d0'] as const;

const Aquifer = memo(function Aquifer() {
  return (
    <>
      <rect x={62} y={168} width={790} height={170} rx={22} fill="#57534e" />
      <rect x={SOURCE.x} y={SOURCE.y} width={SOURCE.width} height={SOURCE.height} fill="#7f1d1d" stroke="#fecaca" strokeWidth={2} />
      <text x={206} y={82} fill="#fecaca" fontSize={SCENE_TEXT} fontWeight={800} textAnchor="middle">
        污染源
      </text>
      <line x1={WELL_X} y1={98} x2={WELL_X} y2={304} stroke="#e0f2fe" strokeWidth={8} />
      <text x={WELL_X} y={82} fill="#e0f2fe" fontSize={SCENE_TEXT} fontWeight={800} textAnchor="middle">
        抽水井
      </text>
    </>
  );
});

function GroundwaterBackdrop({ state }: LabSceneContentProps<GroundwaterKey, GroundwaterState>) {
  return (
    <>
      <Aquifer />
      {/* Beside the source rather than over it, so the source and its label stay in view. */}
      <ReadoutPanel
        x={300}
        y={20}
        width={330}
        height={112}
        stroke="#1d4ed8"
        lines={[...readoutLines(groundwaterReadings(state), PANEL_COLORS), { text: CONTROL_LINE, color: PANEL_COLORS[2] }]}
      />
    </>
  );
}

function GroundwaterScene({ state }: LabSceneContentProps<GroundwaterKey, GroundwaterState>) {
  const outer = plumeEllipse(state.front);
  const pulsing = plumeEllipse(state.front - 0.08 * (state.front - PLUME_TAIL_X));
  const core = plumeEllipse(PLUME_TAIL_X + 0.55 * (state.front - PLUME_TAIL_X));
  const ring = state.capture;
  return (
    <>
      {/* Groundwater flows from the source side towards the well. */}
      <FlowingDashes d="M92 300 C300 286 520 314 820 296" stroke="#93c5fd" strokeOpacity={0.6} strokeWidth={6} dash={[16, 12]} dur={1.4} />
      <ellipse cx={outer.cx} cy={248} rx={outer.rx} ry={56} fill="#ef4444" fillOpacity={0.22}>
        <Pulse attr="rx" from={outer.rx} to={pulsing.rx} dur={2.6} />
        <Pulse attr="cx" from={outer.cx} to={pulsing.cx} dur={2.6} />
      </ellipse>
      <ellipse cx={core.cx} cy={248} rx={core.rx} ry={34} fill="#f97316" fillOpacity={0.28} />
      {/* The well's capture reach: flow lines bend into it. */}
      <ellipse cx={WELL_X} cy={248} rx={ring} ry={Math.min(70, ring)} fill="#38bdf8" fillOpacity={0.08} stroke="#38bdf8" strokeWidth={3} strokeDasharray="8 6" opacity={0.8}>
        <Pulse attr="rx" from={ring} to={0.85 * ring} dur={1.8} />
      </ellipse>
    </>
  );
}

const GROUNDWATER_LAB: LabDefinition<GroundwaterKey, GroundwaterState> = {
  config: GROUNDWATER_CONFIG,
  derive: groundwaterState,
  readings: groundwaterReadings,
  Scene: GroundwaterScene,
  Backdrop: GroundwaterBackdrop,
};

export default function GroundwaterLab() {
  return <LabView lab={GROUNDWATER_LAB} />;
}
