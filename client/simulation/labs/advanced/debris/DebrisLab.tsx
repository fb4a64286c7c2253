import { memo } from 'react';
import { FlowingDashes, LabMeter, LabView, Particles, Pulse, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import { DEBRIS_CONFIG, DEBRIS_FAN, GULLY, debrisReadings, debrisState, type DebrisKey, type DebrisState } from './model';

const PARTICLE_COLORS = ['#78350f', '#f97316', '#fed7aa'] as const;

/** Two peaks with the gully running down between them from the source area. */
const Mountains = memo(function Mountains() {
  return (
    <g>
      <path d="M40 360 L230 60 L470 360 Z" fill="#475569" />
      <path d="M250 360 L450 120 L640 360 Z" fill="#334155" />
      <rect x={0} y={360} width={920} height={70} fill="#292524" />
    </g>
  );
});

function DebrisBackdrop() {
  return <Mountains />;
}

function DebrisScene({ state }: LabSceneContentProps<DebrisKey, DebrisState>) {
  const s = state.index;
  return (
    <>
      {state.started ? (
        <path d={DEBRIS_FAN} fill="#f97316" opacity={0.24}>
          <Pulse attr="opacity" from={0.24} to={0.46} dur={1.8} />
        </path>
      ) : null}
      <FlowingDashes
        d={GULLY}
        stroke={state.started ? '#f97316' : '#38bdf8'}
        strokeWidth={state.started ? 18 : 8}
        dash={[18, 12]}
        from={60}
        dur={1.5 - 0.006 * s}
      />
      <Particles
        path={GULLY}
        count={22}
        dur={4 - 0.018 * s}
        delay={0.09}
        radius={(k) => (state.started ? (k % 3) + 3 : 3)}
        fill={(k) => PARTICLE_COLORS[k % 3]}
        opacity={state.started ? 0.95 : 0.45}
      />
      <LabMeter x={636} y={62} label="启动指数" value={s} color={state.meterColor} />
      <text x={650} y={146} fill={state.statusColor} fontSize={17} fontWeight={900}>
        {state.status}
      </text>
    </>
  );
}

const DEBRIS_LAB: LabDefinition<DebrisKey, DebrisState> = {
  config: DEBRIS_CONFIG,
  derive: debrisState,
  readings: debrisReadings,
  Scene: DebrisScene,
  Backdrop: DebrisBackdrop,
};

export default function DebrisLab() {
  return <LabView lab={DEBRIS_LAB} />;
}
