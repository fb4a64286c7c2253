import { memo } from 'react';
import { FlowingDashes, LabView, Particles, ReadoutPanel, readoutLines, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import { MEANDER_CONFIG, CHANNEL_WIDTH, meanderGeometry, meanderReadings, meanderState, type MeanderKey, type MeanderState } from './model';

const PANEL_COLORS = ['#fecaca', '#bae6fd', '#fde68a'] as const;

const Floodplain = memo(function Floodplain() {
  // The plain holds the whole meander belt, so it starts above the channel.
  return <rect x={0} y={150} width={920} height={280} fill="#78350f" opacity={0.78} />;
});

function MeanderBackdrop({ state }: LabSceneContentProps<MeanderKey, MeanderState>) {
  const g = meanderGeometry(state.neckWidth);
  const channel = state.cut ? g.cutPath : g.loopPath;
  return (
    <>
      <Floodplain />
      {state.cut ? (
        <g>
          <path d={g.oxbow} fill="none" stroke="#bae6fd" strokeWidth={CHANNEL_WIDTH - 4} strokeLinecap="round" strokeLinejoin="round" />
          <path d={g.oxbow} fill="none" stroke="#0369a1" strokeWidth={CHANNEL_WIDTH - 8} strokeLinecap="round" strokeLinejoin="round" />
          <text x={460} y={404} fill="#e0f2fe" fontSize={14} fontWeight={800} textAnchor="middle">
            牛轭湖
          </text>
        </g>
      ) : null}
      <path d={channel} fill="none" stroke="#38bdf8" strokeOpacity={0.38} strokeWidth={CHANNEL_WIDTH} strokeLinecap="round" strokeLinejoin="round" />
      <ReadoutPanel
        x={620}
        y={58}
        width={238}
        height={116}
        stroke="#155e75"
        lines={readoutLines(meanderReadings(state), PANEL_COLORS)}
      />
    </>
  );
}

function MeanderScene({ values, state }: LabSceneContentProps<MeanderKey, MeanderState>) {
  const g = meanderGeometry(state.neckWidth);
  const channel = state.cut ? g.cutPath : g.loopPath;
  return (
    <>
      <FlowingDashes d={channel} stroke="#67e8f9" strokeWidth={8} dash={[18, 14]} from={64} dur={1.8 - 0.01 * values.q} />
      {state.cut ? (
        <FlowingDashes d={g.shortcut} stroke="#e0f2fe" strokeWidth={12} dash={[18, 12]} from={60} dur={1} />
      ) : (
        <FlowingDashes d={g.neckMarker} stroke="#fecaca" strokeWidth={8} dash={[10, 9]} from={38} dur={1.1} />
      )}
      <Particles path={channel} count={20} dur={4.4 - 0.02 * values.q} delay={0.12} radius={5} fill="#e0f2fe" />
    </>
  );
}

const MEANDER_LAB: LabDefinition<MeanderKey, MeanderState> = {
  config: MEANDER_CONFIG,
  derive: meanderState,
  readings: meanderReadings,
  Scene: MeanderScene,
  Backdrop: MeanderBackdrop,
};

export default function MeanderLab() {
  return <LabView lab={MEANDER_LAB} />;
}
