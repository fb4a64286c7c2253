import { FlowingDashes, Particles, Pulse, ReadoutPanel, type LabSceneContentProps } from '../../shared/lab';
import { StandaloneLab, type LabAside, type LayeredLab } from '../standalone/StandaloneLab';
import { FAN_CONFIG, PLAIN_Y, fanGeometry, fanReadings, fanState, type FanKey, type FanState, type GrainSize } from './model';

const GRAIN: Record<GrainSize, { r: number; fill: string }> = {
  coarse: { r: 6, fill: '#78350f' },
  medium: { r: 4.2, fill: '#f59e0b' },
  fine: { r: 2.8, fill: '#fde68a' },
};
const SIZES: readonly GrainSize[] = ['coarse', 'medium', 'fine'];

const LEGEND = [
  { text: '近扇顶：粗颗粒', color: '#fed7aa' },
  { text: '中部：砂砾混合', color: '#fde68a' },
  { text: '扇缘：细颗粒', color: '#fef3c7' },
];

function FanBackdrop() {
  return (
    <>
      <rect x={0} y={PLAIN_Y} width={920} height={430 - PLAIN_Y} fill="#92400e" fillOpacity={0.9} />
      <path d={`M20 ${PLAIN_Y} L74 82 L150 150 L250 236 L262 ${PLAIN_Y} Z`} fill="#57534e" />
      <path d={`M120 ${PLAIN_Y} L138 86 L200 160 L250 236 L250 ${PLAIN_Y} Z`} fill="#78716c" />
    </>
  );
}

function FanScene({ values, state }: LabSceneContentProps<FanKey, FanState>) {
  const q = values.q;
  const g = fanGeometry(state.extension, state.sorting);
  return (
    <>
      <path d={g.body} fill="#f59e0b" opacity={0.35} stroke="#fbbf24" strokeOpacity={0.6} strokeWidth={2}>
        <Pulse attr="opacity" from={0.24} to={0.46} dur={2.4} />
      </path>
      {g.deposits.map((d, i) => (
        <circle key={i} cx={d.at.x} cy={d.at.y} r={GRAIN[d.size].r} fill={GRAIN[d.size].fill} />
      ))}
      <FlowingDashes d={g.flow} stroke="#facc15" strokeWidth={8} strokeLinejoin="round" dash={[16, 12]} from={56} dur={1.6 - 0.008 * q} opacity={0.85} />
      {SIZES.map((size, i) => (
        <Particles
          key={size}
          path={g.grainPaths[size]}
          count={10}
          dur={4.2 - 0.018 * q}
          delay={0.3}
          phase={0.1 * i}
          radius={GRAIN[size].r}
          fill={GRAIN[size].fill}
          opacity={0.9}
        />
      ))}
      <ReadoutPanel x={642} y={58} width={220} height={112} stroke="#92400e" lineY={[34, 62, 90]} lines={LEGEND} />
    </>
  );
}

const LAB: LayeredLab<FanKey, FanState> = { config: FAN_CONFIG, derive: fanState, readings: fanReadings, Scene: FanScene, Backdrop: FanBackdrop };

const ASIDE: LabAside<FanState> = {
  title: '实验判读',
  wide: false,
  lines: (s) => {
    const [f, p] = fanReadings(s);
    return [
      { text: `${f.label}：${f.value}`, className: 'text-amber-200' },
      { text: `${p.label}：${p.value}`, className: 'text-lime-200' },
    ];
  },
};

export default function AlluvialFanLabSimulation() {
  return <StandaloneLab lab={LAB} aside={ASIDE} />;
}
