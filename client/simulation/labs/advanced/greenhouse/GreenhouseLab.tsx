import { memo } from 'react';
import { FlowingDashes, LabMeter, LabView, SCENE_TEXT, StandingColumn, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import { BOTTLE_OUTLINE, BOTTLE_X, GREENHOUSE_CONFIG, LAMP, lampRays, greenhouseReadings, greenhouseState, type GreenhouseKey, type GreenhouseState } from './model';

interface BottleProps {
  x: number;
  label: string;
  color: string;
  temperature: number;
  pulse: number;
}

/** The bottle and its texts; the liquid column moves above it in the scene. */
function Bottle({ x, label, color, temperature }: Omit<BottleProps, 'pulse'>) {
  return (
    <g>
      <path d={BOTTLE_OUTLINE} transform={`translate(${x} 0)`} fill="#e0f2fe" fillOpacity={0.18} stroke={color} strokeWidth={3} />
      <text x={x} y={350} fill="#f8fafc" fontSize={15} fontWeight={800} textAnchor="middle">
        {label}
      </text>
      <text x={x} y={376} fill={color} fontSize={16} fontWeight={900} textAnchor="middle">
        {temperature}°C
      </text>
    </g>
  );
}

const RAYS = lampRays();

const Sun = memo(function Sun({ light }: { light: number }) {
  return (
    <g stroke="#fde68a" strokeWidth={4} strokeOpacity={0.2 + light / 120}>
      {RAYS.map((r, t) => (
        <FlowingDashes key={t} d={`M${r.x1} ${r.y1} L${r.x2} ${r.y2}`} dash={[10, 8]} dur={1.1} data-ray={r.bottle} />
      ))}
    </g>
  );
});

function Liquid({ x, color, temperature, pulse }: Omit<BottleProps, 'label'>) {
  return <StandingColumn x={x - 32} baseY={300} width={64} height={4.5 * temperature} low={3.8 * temperature} dur={pulse} rx={22} fill={color} opacity={0.72} />;
}

const AIR = { x: BOTTLE_X.air, label: '普通空气', color: '#38bdf8' } as const;
const CO2 = { x: BOTTLE_X.co2, label: '高 CO₂', color: '#fb923c' } as const;

function GreenhouseBackdrop({ state }: LabSceneContentProps<GreenhouseKey, GreenhouseState>) {
  return (
    <>
      <circle cx={LAMP.x} cy={LAMP.y} r={26} fill="#facc15" />
      <text x={LAMP.x + 36} y={LAMP.y + 6} textAnchor="start" fill="#fde68a" fontSize={SCENE_TEXT} fontWeight={800}>
        同一光源
      </text>
      <Bottle {...AIR} temperature={state.air} />
      <Bottle {...CO2} temperature={state.co2} />
    </>
  );
}

function GreenhouseScene({ values, state }: LabSceneContentProps<GreenhouseKey, GreenhouseState>) {
  return (
    <>
      <Sun light={values.l} />
      <Liquid {...AIR} temperature={state.air} pulse={2} />
      <Liquid {...CO2} temperature={state.co2} pulse={2.2} />
      <LabMeter x={700} y={300} label="温差" value={state.meter} text={`${state.difference}°C`} color="#fb923c" />
    </>
  );
}

const GREENHOUSE_LAB: LabDefinition<GreenhouseKey, GreenhouseState> = {
  config: GREENHOUSE_CONFIG,
  derive: greenhouseState,
  readings: greenhouseReadings,
  Scene: GreenhouseScene,
  Backdrop: GreenhouseBackdrop,
};

export default function GreenhouseLab() {
  return <LabView lab={GREENHOUSE_LAB} />;
}
