import { memo } from 'react';
import { FlowingDashes, LabView, PulseTransform, ReadoutPanel, StandingColumn, readoutLines, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import { URBAN_FLOOD_CONFIG, rainStreakX, urbanFloodReadings, urbanFloodState, type UrbanFloodKey, type UrbanFloodState } from './model';

const PANEL_COLORS = ['#bfdbfe', '#fecaca', '#bbf7d0'] as const;
const RUNOFF = 'M100 256 C240 220 330 300 470 260 C610 220 720 300 840 260';

/** Rain falls and starts again at the top; it never runs back up. */
function Rain({ intensity }: { intensity: number }) {
  const dur = 1.8 - 0.009 * intensity;
  return (
    <g stroke="#bae6fd" strokeWidth={3} strokeLinecap="round" strokeOpacity={intensity / 120}>
      {Array.from({ length: 24 }, (_, k) => {
        const { top, bottom } = rainStreakX(k);
        return (
          // Both ends fall by 88: one moving streak rather than two moving ends.
          <g key={k}>
            <line x1={top} y1={30} x2={bottom} y2={70} />
            <PulseTransform from="0 0" to="0 88" dur={dur} begin={0.05 * k} returns={false} />
          </g>
        );
      })}
    </g>
  );
}

const City = memo(function City() {
  return (
    <>
      <rect x={76} y={202} width={760} height={120} rx={28} fill="#334155" />
      <g fill="#64748b">
        {Array.from({ length: 6 }, (_, k) => (
          <rect key={k} x={126 + 102 * k} y={130 - 20 * (k % 3)} width={54} height={92 + 20 * (k % 3)} rx={6} />
        ))}
      </g>
    </>
  );
});

function UrbanFloodBackdrop({ values, state }: LabSceneContentProps<UrbanFloodKey, UrbanFloodState>) {
  return (
    <>
      <City />
      <rect x={560} y={248} width={80 + values.t} height={44} rx={18} fill="#22c55e" opacity={0.75} />
      <ReadoutPanel x={70} y={54} width={250} height={112} stroke="#155e75" lines={readoutLines(urbanFloodReadings(state), PANEL_COLORS)} />
    </>
  );
}

function UrbanFloodScene({ values, state }: LabSceneContentProps<UrbanFloodKey, UrbanFloodState>) {
  const f = state.peak;
  return (
    <>
      <Rain intensity={values.i} />
      <FlowingDashes d={RUNOFF} stroke="#38bdf8" strokeWidth={4 + 0.09 * state.runoff} dash={[16, 12]} from={56} dur={1.8 - 0.01 * state.runoff} />
      <StandingColumn x={680} baseY={318} width={116} height={1.45 * f} low={1.1 * f} dur={2} rx={18} fill="#0ea5e9" opacity={0.5} />
    </>
  );
}

const URBAN_FLOOD_LAB: LabDefinition<UrbanFloodKey, UrbanFloodState> = {
  config: URBAN_FLOOD_CONFIG,
  derive: urbanFloodState,
  readings: urbanFloodReadings,
  Scene: UrbanFloodScene,
  Backdrop: UrbanFloodBackdrop,
};

export default function UrbanFloodLab() {
  return <LabView lab={URBAN_FLOOD_LAB} />;
}
