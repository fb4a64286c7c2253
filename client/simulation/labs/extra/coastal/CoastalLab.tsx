import { FlowingDashes, LabView, ReadoutPanel, readoutLines, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import { BREAKWATER_BLOCK, COASTAL_CONFIG, blockHeight, coastGeometry, coastalReadings, coastalState, type CoastalKey, type CoastalState } from './model';

const PANEL_COLORS = ['#bfdbfe', '#fed7aa', '#bbf7d0'] as const;
const PANEL_LINE_Y = [34, 64, 92] as const;

function CoastalBackdrop({ values, state }: LabSceneContentProps<CoastalKey, CoastalState>) {
  const g = coastGeometry(state.retreat);
  return (
    <>
      <path d={g.sea} fill="#0369a1" fillOpacity={0.45} />
      <path d={g.cliff} fill="#92400e" stroke="#fed7aa" strokeWidth={3} strokeLinejoin="round" />
      <path d={g.waves} fill="none" stroke="#38bdf8" strokeOpacity={0.74} strokeWidth={10 + 0.08 * values.p} strokeLinecap="round" />
      {state.breakwater ? (
        <g fill="#64748b">
          {g.blocks.map((b, k) => (
            <rect key={k} x={b.x} y={b.y} width={BREAKWATER_BLOCK.width} height={blockHeight(b.y)} rx={4} />
          ))}
        </g>
      ) : null}
      <g fill="none" stroke="#86efac" strokeWidth={3} strokeLinecap="round" opacity={values.v / 100}>
        {g.tufts.map((d, l) => (
          <path key={l} d={d} />
        ))}
      </g>
      <ReadoutPanel x={40} y={40} width={270} height={106} stroke="#1d4ed8" lines={readoutLines(coastalReadings(state), PANEL_COLORS)} lineY={PANEL_LINE_Y} />
    </>
  );
}

function CoastalScene({ values, state }: LabSceneContentProps<CoastalKey, CoastalState>) {
  const g = coastGeometry(state.retreat);
  return (
    <>
      <FlowingDashes d={g.waves} stroke="#e0f2fe" strokeWidth={4} dash={[14, 12]} from={52} dur={1.8 - 0.01 * values.p} />
      <FlowingDashes d={g.undercutArrow} stroke="#fecaca" strokeWidth={7} dash={[10, 8]} from={36} dur={1.1} />
    </>
  );
}

const COASTAL_LAB: LabDefinition<CoastalKey, CoastalState> = {
  config: COASTAL_CONFIG,
  derive: coastalState,
  readings: coastalReadings,
  Scene: CoastalScene,
  Backdrop: CoastalBackdrop,
};

export default function CoastalLab() {
  return <LabView lab={COASTAL_LAB} />;
}
