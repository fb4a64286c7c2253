import { roundHalfUp } from '../../../lib/format';
import { FlowingDashes, Particles, Pulse, ReadoutPanel, SCENE_TEXT, type LabSceneContentProps } from '../../shared/lab';
import { StandaloneLab, type LabAside, type LayeredLab } from '../standalone/StandaloneLab';
import {
  INFILTRATION_CONFIG,
  SLOPE_PATH,
  SURFACE_LINE,
  infiltrationLine,
  infiltrationReadings,
  infiltrationState,
  runoffPath,
  tuft,
  type InfiltrationKey,
  type InfiltrationState,
} from './model';

const TUFTS = Array.from({ length: 16 }, (_, t) => tuft(t).d);
const BARS = [
  { label: '下渗', color: '#22c55e', dur: 2 },
  { label: '径流', color: '#38bdf8', dur: 2.2 },
  { label: '侵蚀', color: '#fb7185', dur: 2.4 },
] as const;

function SlopeBackdrop() {
  return <path d={SLOPE_PATH} fill="#854d0e" />;
}

function InfiltrationScene({ values, state }: LabSceneContentProps<InfiltrationKey, InfiltrationState>) {
  const { r, v } = values;
  const n = state.infiltration;
  const u = state.runoff;
  const width = 4 + 0.09 * u;
  const runoff = runoffPath(width);
  const bars = [n, u, state.erosion];
  return (
    <>
      {Array.from({ length: 22 }, (_, a) => {
        const x = 52 + ((41 * a) % 820);
        return (
          <line key={a} x1={x} y1={35} x2={x - 10} y2={68} stroke="#bae6fd" strokeWidth={3} opacity={0.55}>
            <Pulse attr="y1" from={35} to={110} dur={1.7 - 0.008 * r} begin={0.05 * a} />
            <Pulse attr="y2" from={68} to={142} dur={1.7 - 0.008 * r} begin={0.05 * a} />
          </line>
        );
      })}
      {Array.from({ length: 9 }, (_, t) => {
        const l = infiltrationLine(t, n);
        return (
          <line key={t} x1={l.x} y1={l.top} x2={l.x} y2={l.deep} stroke="#60a5fa" strokeWidth={4} strokeLinecap="round" opacity={n / 125}>
            <Pulse attr="y2" from={l.deep} to={l.shallow} dur={2.2} />
          </line>
        );
      })}
      <path d={SURFACE_LINE} fill="none" stroke="#22c55e" strokeOpacity={0.72} strokeWidth={4 + 0.08 * v} />
      {TUFTS.map((d, t) => (
        <path key={t} d={d} fill="none" stroke="#86efac" strokeWidth={3} strokeLinecap="round" opacity={v / 110} />
      ))}
      <FlowingDashes d={runoff} stroke="#38bdf8" strokeWidth={width} strokeLinejoin="round" dash={[14, 12]} from={52} dur={1.6 - 0.008 * u} opacity={0.86} />
      <Particles path={runoff} count={14} dur={3.8 - 0.02 * u} delay={0.12} radius={4} fill={(a) => (a % 3 === 0 ? '#fed7aa' : '#e0f2fe')} />
      <ReadoutPanel x={610} y={40} width={270} height={118} stroke="#14532d" lines={[]} />
      <g transform="translate(610 40)">
        {BARS.map((bar, i) => (
          <g key={bar.label}>
            <text x={16} y={38 + 30 * i} fill={bar.color} fontSize={SCENE_TEXT} fontWeight={900}>
              {bar.label}
            </text>
            <rect x={66} y={28 + 30 * i} width={120} height={10} rx={5} fill="#1e293b" />
            <rect x={66} y={28 + 30 * i} width={1.2 * bars[i]} height={10} rx={5} fill={bar.color}>
              <Pulse attr="width" from={1.2 * bars[i]} to={bars[i]} dur={bar.dur} />
            </rect>
            <text x={254} y={38 + 30 * i} textAnchor="end" fill={bar.color} fontSize={SCENE_TEXT} fontWeight={900}>
              {`${roundHalfUp(bars[i])}${i < 2 ? '%' : ''}`}
            </text>
          </g>
        ))}
      </g>
    </>
  );
}

const LAB: LayeredLab<InfiltrationKey, InfiltrationState> = {
  config: INFILTRATION_CONFIG,
  derive: infiltrationState,
  readings: infiltrationReadings,
  Scene: InfiltrationScene,
  Backdrop: SlopeBackdrop,
};

const ASIDE: LabAside<InfiltrationState> = {
  title: '实验结果',
  wide: true,
  lines: (s) => {
    const [n, u, e] = infiltrationReadings(s);
    return [
      { text: `${n.label}：${n.value}`, className: 'text-emerald-200' },
      { text: `${u.label}：${u.value}`, className: 'text-cyan-200' },
      { text: `${e.label}：${e.value}`, className: 'text-rose-200' },
    ];
  },
};

export default function InfiltrationRunoffLabSimulation() {
  return <StandaloneLab lab={LAB} aside={ASIDE} />;
}
