import { memo } from 'react';
import { FlowingDashes, LabMeter, LabView, Particles, SCENE_TEXT, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import { DEBRIS_CONFIG, GULLY, GULLY_MOUTH, PLAIN_Y, fanGeometry, debrisReadings, debrisState, type DebrisKey, type DebrisState } from './model';

const PARTICLE_COLORS = ['#78350f', '#f97316', '#fed7aa'] as const;

/** Two peaks with the gully running down between them from the source area. */
const Mountains = memo(function Mountains() {
  return (
    <g>
      <path d={`M40 ${PLAIN_Y} L230 60 L470 ${PLAIN_Y} Z`} fill="#475569" />
      <path d={`M250 ${PLAIN_Y} L450 120 L${GULLY_MOUTH.x + 20} ${PLAIN_Y} Z`} fill="#334155" />
      <rect x={0} y={PLAIN_Y} width={920} height={430 - PLAIN_Y} fill="#292524" />
    </g>
  );
});

function DebrisBackdrop() {
  return <Mountains />;
}

function DebrisScene({ state }: LabSceneContentProps<DebrisKey, DebrisState>) {
  const s = state.index;
  const fan = fanGeometry(s);
  const course = state.started ? fan.flow : GULLY;
  return (
    <>
      {state.started ? (
        <>
          <path d={fan.fan} fill="#9a3412" stroke="#fdba74" strokeWidth={2} data-fan="" />
          <text x={GULLY_MOUTH.x + 0.45 * fan.length} y={PLAIN_Y + 30} textAnchor="middle" fill="#fed7aa" fontSize={SCENE_TEXT} fontWeight={900}>
            泥石流堆积扇
          </text>
        </>
      ) : null}
      <FlowingDashes
        d={course}
        stroke={state.started ? '#f97316' : '#38bdf8'}
        strokeWidth={state.started ? 11 : 7}
        dash={[18, 12]}
        from={60}
        dur={1.5 - 0.006 * s}
      />
      <Particles
        path={course}
        count={22}
        dur={4 - 0.018 * s}
        delay={0.09}
        radius={(k) => (state.started ? (k % 3) + 2.5 : 3)}
        fill={(k) => PARTICLE_COLORS[k % 3]}
        opacity={state.started ? 0.95 : 0.45}
      />
      <LabMeter x={660} y={40} label="启动指数" value={s} color={state.meterColor} />
      <text x={670} y={118} fill={state.statusColor} fontSize={17} fontWeight={900}>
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
