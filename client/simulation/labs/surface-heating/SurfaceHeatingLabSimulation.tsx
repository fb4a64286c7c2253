import { FlowingDashes, SCENE_TEXT, StandingColumn, type LabSceneContentProps } from '../../shared/lab';
import { StandaloneLab, type LayeredLab } from '../standalone/StandaloneLab';
import { AIR_TEMPERATURE, HEATING_CONFIG, heatingReadings, heatingState, type HeatingKey, type SurfaceReading } from './model';

const RAYS = Array.from({ length: 12 }, (_, a) => `M106 76 L${184 + 58 * a} 160`);

function HeatingScene({ values, state }: LabSceneContentProps<HeatingKey, SurfaceReading[]>) {
  return (
    <>
      <circle cx={106} cy={76} r={34} fill="#facc15" opacity={0.9} />
      {RAYS.map((d, a) => (
        <FlowingDashes key={a} d={d} stroke="#fde68a" strokeWidth={3} opacity={values.r / 1300} dash={[9, 8]} dur={1.2} />
      ))}
      <FlowingDashes
        d="M188 118 C324 82 454 138 602 96 C706 66 782 90 856 70"
        stroke="#bfdbfe"
        strokeWidth={5}
        dash={[12, 10]}
        dur={1.1}
        opacity={0.15 + values.w / 12}
      />
      <text x={880} y={40} textAnchor="end" fill="#fde68a" fontSize={SCENE_TEXT} fontWeight={800}>
        {`夏季正午，气温 ${AIR_TEMPERATURE}°C`}
      </text>
      {state.map((s, a) => (
        <g key={s.surface.id} transform={`translate(${92 + 205 * a} 0)`} data-surface={s.surface.id}>
          <rect x={0} y={226} width={150} height={72} rx={20} fill={s.surface.color} opacity={0.9} />
          <StandingColumn x={42} baseY={226} width={66} height={s.column} low={0.86 * s.column} dur={2 + 0.16 * a} rx={18} fill={s.columnColor} opacity={0.82} />
          <text x={75} y={326} textAnchor="middle" fill="#f8fafc" fontSize={15} fontWeight={800}>
            {s.surface.name}
          </text>
          <text x={75} y={352} textAnchor="middle" fill="#fed7aa" fontSize={16} fontWeight={800}>
            {`${s.temperature}°C`}
          </text>
          <text x={75} y={376} textAnchor="middle" fill="#cbd5e1" fontSize={SCENE_TEXT}>
            {`反照率 ${s.surface.albedo}%`}
          </text>
        </g>
      ))}
    </>
  );
}

const LAB: LayeredLab<HeatingKey, SurfaceReading[]> = { config: HEATING_CONFIG, derive: heatingState, readings: heatingReadings, Scene: HeatingScene };

export default function SurfaceHeatingLabSimulation() {
  return <StandaloneLab lab={LAB} />;
}
