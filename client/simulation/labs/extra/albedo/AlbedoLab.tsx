import { FlowingDashes, LabView, ReadoutPanel, StandingColumn, readoutLines, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import { ALBEDO_CONFIG, albedoReadings, albedoState, type AlbedoKey, type AlbedoState } from './model';

const PANEL_COLORS = ['#dbeafe', '#fed7aa', '#fecaca'] as const;
const REFLECTED = 'M304 220 C360 162 420 156 486 202 C548 244 620 186 682 212';

function AlbedoBackdrop({ values, state }: LabSceneContentProps<AlbedoKey, AlbedoState>) {
  return (
    <>
      <rect x={190} y={232} width={540} height={92} rx={32} fill="#e0f2fe" opacity={values.n / 95} />
      <rect x={190} y={232} width={540} height={92} rx={32} fill="#1f2937" opacity={values.d / 120} />
      <ReadoutPanel x={650} y={62} width={210} height={116} stroke="#1d4ed8" lines={readoutLines(albedoReadings(state), PANEL_COLORS)} />
    </>
  );
}

function AlbedoScene({ values, state }: LabSceneContentProps<AlbedoKey, AlbedoState>) {
  const q = state.absorbed;
  return (
    <>
      <g stroke="#fde68a" strokeWidth={4} strokeOpacity={values.r / 120}>
        {Array.from({ length: 9 }, (_, g) => (
          <FlowingDashes key={g} d={`M120 78 L${280 + 58 * g} 210`} dash={[10, 8]} dur={1.1} />
        ))}
      </g>
      <circle cx={120} cy={78} r={34} fill="#facc15" />
      <FlowingDashes d={REFLECTED} stroke="#bfdbfe" strokeWidth={5} dash={[13, 12]} opacity={state.albedo / 100} dur={1.2} />
      <StandingColumn x={408} baseY={226} width={104} height={2.2 * q} low={1.8 * q} dur={2} rx={24} fill={state.heatColor} />
    </>
  );
}

const ALBEDO_LAB: LabDefinition<AlbedoKey, AlbedoState> = {
  config: ALBEDO_CONFIG,
  derive: albedoState,
  readings: albedoReadings,
  Scene: AlbedoScene,
  Backdrop: AlbedoBackdrop,
};

export default function AlbedoLab() {
  return <LabView lab={ALBEDO_LAB} />;
}
