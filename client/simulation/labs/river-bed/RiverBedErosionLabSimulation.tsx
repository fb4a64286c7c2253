import { FlowingDashes, Particles, Pulse, ReadoutPanel, type LabSceneContentProps } from '../../shared/lab';
import { StandaloneLab, type LabAside, type LayeredLab } from '../standalone/StandaloneLab';
import { RIVER_BED_CONFIG, bedPath, riverBedReadings, riverBedState, type RiverBedKey, type RiverBedState } from './model';

const CHANNEL = 'M54 246 C144 208 204 266 290 224 C382 178 436 254 522 212 C640 154 742 238 870 190';
// Point bars hug the inner (convex) banks of the two upward bends, just under
// the channel; more deposition lifts them into the channel's edge.
const BAR_Y = [172, 158] as const;

const LEGEND = [
  { text: '凹岸：冲刷下切', color: '#fecaca' },
  { text: '凸岸：泥沙淤积', color: '#fde68a' },
  { text: '河床：深槽迁移', color: '#bae6fd' },
];

function RiverBedBackdrop() {
  return <path d="M0 0 H920 V150 C760 176 600 128 440 160 C280 192 140 150 0 176 Z" fill="#0c4a6e" fillOpacity={0.48} />;
}

function RiverBedScene({ values, state }: LabSceneContentProps<RiverBedKey, RiverBedState>) {
  const { q, s } = values;
  const a = state.scour;
  const t = state.deposition;
  const b = state.barOffset;
  const n = (v: number) => Math.round(v * 100) / 100;
  return (
    <>
      <path d={bedPath(s, state.incision)} fill="#854d0e" fillOpacity={0.92} />
      <path d={CHANNEL} fill="none" stroke="#38bdf8" strokeWidth={10 + 0.08 * q} strokeLinecap="round" opacity={0.88} />
      <FlowingDashes d={CHANNEL} stroke="#e0f2fe" strokeWidth={3} dash={[14, 12]} from={52} dur={1.6 - 0.008 * q} />
      <ellipse cx={316} cy={b + BAR_Y[0]} rx={42 + 0.42 * t} ry={20} fill="#facc15" opacity={0.62}>
        <Pulse attr="rx" from={42 + 0.42 * t} to={34 + 0.34 * t} dur={2.3} />
      </ellipse>
      <ellipse cx={676} cy={b + BAR_Y[1]} rx={32 + 0.36 * t} ry={18} fill="#fde68a" opacity={0.55} />
      <FlowingDashes
        d={`M494 ${n(226 - 0.28 * a)} C520 ${n(252 - 0.42 * a)} 548 ${n(250 - 0.42 * a)} 574 ${n(218 - 0.22 * a)}`}
        stroke="#fecaca"
        strokeWidth={5}
        dash={[9, 8]}
        dur={1.1}
      />
      <Particles
        path={CHANNEL}
        count={26}
        dur={3.8 - 0.018 * q}
        delay={0.11}
        radius={(k) => (k % 4 === 0 ? 5 : 3.5)}
        fill={(k) => (k % 3 === 0 ? '#fef08a' : '#fed7aa')}
      />
      <ReadoutPanel x={74} y={52} width={260} height={112} stroke="#155e75" lineY={[34, 62, 90]} lines={LEGEND} />
      <g transform="translate(612 48)">
        <rect width={238} height={146} rx={24} fill="#020617" fillOpacity={0.72} stroke="#155e75" />
        <text x={20} y={30} fill="#bae6fd" fontSize={13} fontWeight={900}>
          横剖面响应
        </text>
        <path
          d={`M24 104 C70 ${n(78 - 0.22 * a)} 112 ${n(122 - 0.14 * t)} 154 ${n(82 - 0.28 * a)} C184 ${n(72 - 0.12 * a)} 206 96 216 108`}
          fill="none"
          stroke="#facc15"
          strokeWidth={5}
          strokeLinecap="round"
        />
        <path
          d={`M62 ${n(82 - 0.2 * a)} C86 ${n(112 - 0.12 * t)} 112 ${n(116 - 0.1 * t)} 136 ${n(86 - 0.24 * a)}`}
          fill="none"
          stroke="#38bdf8"
          strokeWidth={10}
          opacity={0.75}
        />
        <text x={60} y={130} fill="#fecaca" fontSize={12} fontWeight={900}>
          深槽
        </text>
        <text x={164} y={130} fill="#fde68a" fontSize={12} fontWeight={900}>
          边滩
        </text>
      </g>
    </>
  );
}

const LAB: LayeredLab<RiverBedKey, RiverBedState> = {
  config: RIVER_BED_CONFIG,
  derive: riverBedState,
  readings: riverBedReadings,
  Scene: RiverBedScene,
  Backdrop: RiverBedBackdrop,
};

const ASIDE: LabAside<RiverBedState> = {
  title: '当前判读',
  wide: true,
  lines: (s) => {
    const [e, a, t] = riverBedReadings(s);
    return [
      { text: `${e.label}：${e.value}`, className: 'text-cyan-200' },
      { text: `${a.label}：${a.value}`, className: 'text-rose-200' },
      { text: `${t.label}：${t.value}`, className: 'text-amber-200' },
    ];
  },
};

export default function RiverBedErosionLabSimulation() {
  return <StandaloneLab lab={LAB} aside={ASIDE} />;
}
