import { useSvgIds } from '../../../shared/useSvgIds';
import { FlowingDashes, LabMeter, LabView, PulseTransform, type LabDefinition, type LabSceneContentProps } from '../../../shared/lab';
import { GROUND_Y, SLOPE_CONFIG, slopeGeometry, slopeReadings, slopeState, type SlopeKey, type SlopeState } from './model';

/** Rain falls and starts again at the top; the sky clip hides it where it reaches the hill. */
function Rain({ infiltration, clip }: { infiltration: number; clip: string }) {
  const dur = 1.8 - 0.008 * infiltration;
  return (
    <g stroke="#bae6fd" strokeWidth={3} strokeLinecap="round" strokeOpacity={infiltration / 120} clipPath={`url(#${clip})`}>
      {Array.from({ length: 20 }, (_, t) => (
        // Both ends fall by 100: one moving streak rather than two moving ends.
        <g key={t}>
          <line x1={80 + 38 * t} y1={20} x2={64 + 38 * t} y2={70} />
          <PulseTransform from="0 0" to="0 100" dur={dur} begin={0.05 * t} returns={false} />
        </g>
      ))}
    </g>
  );
}

function SlopeBackdrop({ values, state }: LabSceneContentProps<SlopeKey, SlopeState>) {
  const g = slopeGeometry(values.a, state.risk);
  return (
    <>
      <rect x={0} y={GROUND_Y} width={920} height={430 - GROUND_Y} fill="#713f12" opacity={0.6} />
      <path d={state.failed ? g.scarredHill : g.hill} fill="#854d0e" stroke="#fcd34d" strokeWidth={2} strokeLinejoin="round" />
      <g fill="none" stroke="#86efac" strokeWidth={3} strokeLinecap="round" opacity={values.v / 90}>
        {g.roots.map((d, u) => (
          <path key={u} d={d} />
        ))}
      </g>
    </>
  );
}

function SlopeScene({ values, state }: LabSceneContentProps<SlopeKey, SlopeState>) {
  const g = slopeGeometry(values.a, state.risk);
  const ids = useSvgIds('sky');
  return (
    <>
      <defs>
        <clipPath id={ids.sky}>
          <path d={g.sky} />
        </clipPath>
      </defs>
      <Rain infiltration={values.i} clip={ids.sky} />
      <FlowingDashes d={g.slip} stroke="#fecaca" strokeWidth={6} dash={[13, 11]} dur={1.15} />
      {state.failed ? (
        <g transform={`rotate(${g.slumpAngle} ${g.centre.x} ${g.centre.y})`}>
          <g>
            <path d={g.mass} fill="#a16207" fillOpacity={0.72} stroke="#fcd34d" strokeOpacity={0.6} />
            <PulseTransform type="rotate" from={`0 ${g.centre.x} ${g.centre.y}`} to={`${g.shakeAngle} ${g.centre.x} ${g.centre.y}`} dur={2} />
          </g>
        </g>
      ) : null}
      <LabMeter x={64} y={314} label="失稳风险指数" value={state.risk} color={state.meterColor} />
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
  Backdrop: SlopeBackdrop,
};

export default function SlopeLab() {
  return <LabView lab={SLOPE_LAB} />;
}
