import { FlowingDashes, LabMeter, LabView, Pulse, PulseTransform, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import { GROUND_Y, SLOPE_CONFIG, slopeGeometry, slopeReadings, slopeState, type SlopeKey, type SlopeState } from './model';

/** Rain falls and starts again at the top. */
function Rain({ infiltration }: { infiltration: number }) {
  const dur = 1.8 - 0.008 * infiltration;
  return (
    <g stroke="#bae6fd" strokeWidth={3} strokeLinecap="round" opacity={infiltration / 120}>
      {Array.from({ length: 20 }, (_, t) => (
        <line key={t} x1={80 + 38 * t} y1={44} x2={64 + 38 * t} y2={100}>
          <Pulse attr="y1" from={20} to={120} dur={dur} begin={0.05 * t} returns={false} />
          <Pulse attr="y2" from={70} to={170} dur={dur} begin={0.05 * t} returns={false} />
        </line>
      ))}
    </g>
  );
}

function SlopeScene({ values, state }: LabSceneContentProps<SlopeKey, SlopeState>) {
  const g = slopeGeometry(values.a, state.risk);
  return (
    <>
      <Rain infiltration={values.i} />
      <rect x={0} y={GROUND_Y} width={920} height={430 - GROUND_Y} fill="#713f12" opacity={0.6} />
      <path d={state.failed ? g.scarredHill : g.hill} fill="#854d0e" stroke="#fcd34d" strokeWidth={2} strokeLinejoin="round" />
      <g fill="none" stroke="#86efac" strokeWidth={3} strokeLinecap="round" opacity={values.v / 90}>
        {g.roots.map((d, u) => (
          <path key={u} d={d} />
        ))}
      </g>
      <FlowingDashes d={g.slip} stroke="#fecaca" strokeWidth={6} dash={[13, 11]} dur={1.15} />
      {state.failed ? (
        <g transform={`rotate(${g.slumpAngle} ${g.centre.x} ${g.centre.y})`}>
          <g>
            <path d={g.mass} fill="#a16207" fillOpacity={0.72} stroke="#fcd34d" strokeOpacity={0.6} />
            <PulseTransform type="rotate" from={`0 ${g.centre.x} ${g.centre.y}`} to={`${g.shakeAngle} ${g.centre.x} ${g.centre.y}`} dur={2} />
          </g>
        </g>
      ) : null}
      <LabMeter x={64} y={314} label="失稳风险" value={state.risk} color={state.meterColor} />
      <text x={700} y={84} fill={state.statusColor} fontSize={18} fontWeight={900} textAnchor="middle">
        {state.status}
      </text>
    </>
  );
}

const SLOPE_LAB: LabDefinition<SlopeKey, SlopeState> = {
  config: SLOPE_CONFIG,
  derive: slopeState,
  readings: slopeReadings,
  Scene: SlopeScene,
};

export default function SlopeLab() {
  return <LabView lab={SLOPE_LAB} />;
}
