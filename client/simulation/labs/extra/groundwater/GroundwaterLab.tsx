import { memo } from 'react';
import { FlowingDashes, LabView, Pulse, ReadoutPanel, readoutLines, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import {
  CONTROL_LINE,
  GROUNDWATER_CONFIG,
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
      <text x={206} y={82} fill="#fecaca" fontSize={14} fontWeight={800} textAnchor="middle">
        污染源
      </text>
      <line x1={WELL_X} y1={98} x2={WELL_X} y2={304} stroke="#e0f2fe" strokeWidth={8} />
      <text x={WELL_X} y={82} fill="#e0f2fe" fontSize={14} fontWeight={800} textAnchor="middle">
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
        x={384}
        y={30}
        width={250}
        height={112}
        stroke="#1d4ed8"
        lines={[...readoutLines(groundwaterReadings(state), PANEL_COLORS), { text: CONTROL_LINE, color: PANEL_COLORS[2] }]}
      />
    </>
  );
}

function GroundwaterScene({ values, state }: LabSceneContentProps<GroundwaterKey, GroundwaterState>) {
  const l = state.plume;
  const outer = plumeEllipse(l);
  const pulled = plumeEllipse(0.78 * l);
  const core = plumeEllipse(0.52 * l);
  const ring = 24 + 0.24 * values.w;
  return (
    <>
      {/* Groundwater flows from the source side towards the well. */}
      <FlowingDashes d="M92 300 C300 286 520 314 820 296" stroke="#93c5fd" strokeOpacity={0.6} strokeWidth={6} dash={[16, 12]} dur={1.4} />
      <ellipse cx={outer.cx} cy={248} rx={outer.rx} ry={56} fill="#ef4444" fillOpacity={0.22}>
        <Pulse attr="rx" from={outer.rx} to={pulled.rx} dur={2.6} />
        <Pulse attr="cx" from={outer.cx} to={pulled.cx} dur={2.6} />
      </ellipse>
      <ellipse cx={core.cx} cy={248} rx={core.rx} ry={34} fill="#f97316" fillOpacity={0.28} />
      <circle cx={WELL_X} cy={304} r={ring} fill="none" stroke="#38bdf8" strokeWidth={4} opacity={0.7}>
        <Pulse attr="r" from={ring} to={20 + 0.18 * values.w} dur={1.8} />
      </circle>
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
