import { FlowingDashes, LabMeter, LabView, Pulse, StandingColumn, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import { GLACIER_CONFIG, SEA, glacierGeometry, glacierReadings, glacierState, type GlacierKey, type GlacierState } from './model';

function GlacierBackdrop({ state }: LabSceneContentProps<GlacierKey, GlacierState>) {
  const g = glacierGeometry(state.melt);
  return (
    <>
      <path d={g.rock} fill="#475569" stroke="#94a3b8" strokeWidth={2} />
      {g.ice.map((d, i) => (
        <path key={i} d={d} fill="#e0f2fe" fillOpacity={0.9} />
      ))}
    </>
  );
}

function GlacierScene({ state }: LabSceneContentProps<GlacierKey, GlacierState>) {
  const m = state.melt;
  const h = state.seaLevel;
  const g = glacierGeometry(m);
  return (
    <>
      {g.meltZone.map((d, i) => (
        <path key={i} d={d} fill="#60a5fa" opacity={0.35}>
          <Pulse attr="opacity" from={0.35} to={0.6} dur={2} />
        </path>
      ))}
      <StandingColumn x={SEA.x} baseY={SEA.baseY} width={SEA.width} height={2.2 * h} low={1.7 * h} dur={2} rx={18} fill="#0ea5e9" opacity={0.45} />
      <FlowingDashes d={g.meltwater} stroke="#38bdf8" strokeWidth={6 + 0.08 * m} dash={[15, 12]} from={54} dur={1.7 - 0.008 * m} />
      <LabMeter x={626} y={70} label="消融量指数" value={m} color="#60a5fa" />
      <LabMeter x={626} y={122} label="海平面贡献指数" value={1.5 * h} text={String(h)} color="#38bdf8" />
    </>
  );
}

const GLACIER_LAB: LabDefinition<GlacierKey, GlacierState> = {
  config: GLACIER_CONFIG,
  derive: glacierState,
  readings: glacierReadings,
  Scene: GlacierScene,
  Backdrop: GlacierBackdrop,
};

export default function GlacierLab() {
  return <LabView lab={GLACIER_LAB} />;
}
