import { memo } from 'react';
import { useSvgIds } from '../../../shared/useSvgIds';
import { FlowingDashes, LabMeter, LabView, Pulse, StandingColumn, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import { SALINIZATION_CONFIG, saltGrain, salinizationReadings, salinizationState, type SalinizationKey, type SalinizationState } from './model';

const Soil = memo(function Soil() {
  return (
    <>
      <circle cx={120} cy={76} r={34} fill="#facc15" />
      <rect x={80} y={172} width={760} height={166} rx={24} fill="#854d0e" />
    </>
  );
});

function SalinizationBackdrop({ state }: LabSceneContentProps<SalinizationKey, SalinizationState>) {
  const ids = useSvgIds('soil');
  return (
    <>
      <defs>
        <clipPath id={ids.soil}>
          <rect x={80} y={172} width={760} height={166} rx={24} />
        </clipPath>
      </defs>
      <Soil />
      {/* Groundwater fills the soil's pores from the water table down, inside the soil block. */}
      <g clipPath={`url(#${ids.soil})`}>
        <StandingColumn x={80} baseY={338} width={760} height={1.25 * state.waterTable} fill="#0ea5e9" opacity={0.24} />
      </g>
    </>
  );
}

function SalinizationScene({ values, state }: LabSceneContentProps<SalinizationKey, SalinizationState>) {
  const s = state.salt;
  return (
    <>
      <g fill="#fef3c7" fillOpacity={s / 100}>
        {Array.from({ length: 22 }, (_, t) => {
          const grain = saltGrain(t);
          return (
            <circle key={t} cx={grain.x} cy={grain.restY} r={grain.r}>
              <Pulse attr="cy" from={260 - 0.65 * s} to={grain.restY} dur={2.2 + 0.03 * t} />
            </circle>
          );
        })}
      </g>
      <g stroke="#fde68a" strokeWidth={4} strokeOpacity={values.e / 120}>
        {Array.from({ length: 5 }, (_, l) => (
          <FlowingDashes key={l} d={`M${180 + 120 * l} 172 C${168 + 120 * l} 128 ${196 + 120 * l} 118 ${188 + 120 * l} 88`} dash={[10, 8]} dur={1.2} />
        ))}
      </g>
      <LabMeter x={612} y={54} label="表层盐分指数" value={s} color={state.meterColor} />
      <LabMeter x={612} y={112} label="地下水位指数" value={state.waterTable} color="#38bdf8" />
      <text x={112} y={376} fill={state.statusColor} fontSize={16} fontWeight={900}>
        {state.status}
      </text>
    </>
  );
}

const SALINIZATION_LAB: LabDefinition<SalinizationKey, SalinizationState> = {
  config: SALINIZATION_CONFIG,
  derive: salinizationState,
  readings: salinizationReadings,
  Scene: SalinizationScene,
  Backdrop: SalinizationBackdrop,
};

export default function SalinizationLab() {
  return <LabView lab={SALINIZATION_LAB} />;
}
