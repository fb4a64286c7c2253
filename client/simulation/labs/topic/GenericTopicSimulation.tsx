import { memo, type ReactNode } from 'react';
import { useParams } from 'react-router-dom';
import { motion } from 'framer-motion';
import { getKnowledgePointById } from '../../../data/catalogue';
import { useSimulationContext } from '../../SimulationContext';
import { SimulationWrapper } from '../../SimulationWrapper';
import { FlowingDashes, Pulse, PulseTransform } from '../../shared/lab';
import { LONGITUDE_BELTS, SOIL_HORIZONS, TOPIC_TIPS, diagramFor, topicKeyPoints, type DiagramId } from './model';

// ---- Drawing helpers (400 × 200 box) ----

function Label({ x, y, children, size = 10, fill = '#0f172a', anchor = 'middle' }: { x: number; y: number; children: ReactNode; size?: number; fill?: string; anchor?: 'start' | 'middle' | 'end' }) {
  return (
    <text x={x} y={y} fontSize={size} fontWeight={700} fill={fill} textAnchor={anchor}>
      {children}
    </text>
  );
}

/** Belts of a mountain, base first, each a trapezoid narrowing upward. */
function MountainBelts({ belts, baseY, topY, halfBase, cx, pulseIndex }: { belts: readonly { label: string; fill: string }[]; baseY: number; topY: number; halfBase: number; cx: number; pulseIndex: number }) {
  const n = belts.length;
  const step = (baseY - topY) / n;
  const half = (y: number) => (halfBase * (y - topY)) / (baseY - topY);
  return (
    <g>
      {belts.map((belt, i) => {
        const y0 = baseY - i * step;
        const y1 = y0 - step;
        const points = `${cx - half(y0)},${y0} ${cx + half(y0)},${y0} ${cx + half(y1)},${y1} ${cx - half(y1)},${y1}`;
        return (
          <g key={belt.label}>
            <polygon points={points} fill={belt.fill} opacity={0.85}>
              {i === pulseIndex ? <Pulse attr="opacity" from={0.85} to={0.5} dur={2} /> : null}
            </polygon>
            <Label x={cx} y={y0 - step / 2 + 3} size={8} fill="#ffffff">
              {belt.label}
            </Label>
          </g>
        );
      })}
    </g>
  );
}

const VERTICAL_BELTS = [
  { label: '热带雨林(基带)', fill: '#15803d' },
  { label: '常绿阔叶林', fill: '#16a34a' },
  { label: '落叶阔叶林', fill: '#65a30d' },
  { label: '针叶林', fill: '#0f766e' },
  { label: '草甸', fill: '#84cc16' },
];

function Fallback() {
  return (
    <g>
      <circle cx={200} cy={100} r={60} fill="#22c55e" opacity={0.12} />
      <circle cx={200} cy={100} r={40} fill="#3b82f6" opacity={0.14} />
      <circle cx={200} cy={100} r={20} fill="#f59e0b" opacity={0.2} />
      <line x1={130} y1={100} x2={270} y2={100} stroke="#94a3b8" opacity={0.4} />
      <line x1={200} y1={30} x2={200} y2={170} stroke="#94a3b8" opacity={0.4} />
      <Label x={200} y={105} size={11} fill="#0f766e">
        地理
      </Label>
    </g>
  );
}

const DIAGRAMS: Record<DiagramId, () => ReactNode> = {
  'rock-cycle': () => (
    <g>
      <defs>
        <linearGradient id="topic-magma" x1="0" y1="0" x2="1" y2="1">
          <stop offset="0%" stopColor="#dc2626" />
          <stop offset="100%" stopColor="#f97316" />
        </linearGradient>
      </defs>
      <circle cx={200} cy={42} r={32} fill="none" stroke="#f97316" strokeWidth={2}>
        <Pulse attr="r" from={32} to={38} dur={2} />
        <Pulse attr="opacity" from={1} to={0} dur={2} />
      </circle>
      <circle cx={200} cy={42} r={30} fill="url(#topic-magma)" />
      <Label x={200} y={46} fill="#ffffff">
        岩浆
      </Label>
      <line x1={200} y1={74} x2={200} y2={96} stroke="#64748b" strokeWidth={2} />
      <line x1={175} y1={118} x2={120} y2={140} stroke="#64748b" strokeWidth={2} />
      <line x1={200} y1={126} x2={200} y2={150} stroke="#64748b" strokeWidth={2} />
      <rect x={160} y={96} width={80} height={30} rx={6} fill="#64748b" />
      <Label x={200} y={115} fill="#ffffff">
        岩浆岩
      </Label>
      <rect x={60} y={138} width={80} height={30} rx={6} fill="#a8a29e" />
      <Label x={100} y={157}>沉积岩</Label>
      <rect x={160} y={150} width={80} height={30} rx={6} fill="#57534e" />
      <Label x={200} y={169} fill="#ffffff">
        变质岩
      </Label>
    </g>
  ),
  zonality: () => {
    const bands = [
      ['热带雨林带', '#16a34a', 0.9],
      ['热带草原带', '#84cc16', 0.8],
      ['热带荒漠带', '#f59e0b', 0.7],
      ['亚热带常绿林带', '#f97316', 0.6],
      ['温带落叶林带', '#06b6d4', 0.5],
    ] as const;
    return (
      <g>
        {bands.map(([label, fill, opacity], i) => (
          <g key={label}>
            <rect x={0} y={i * 36} width={400} height={36} fill={fill} opacity={opacity}>
              {i === 0 || i === bands.length - 1 ? <Pulse attr="opacity" from={opacity} to={opacity * 0.6} dur={2.5} /> : null}
            </rect>
            <Label x={20} y={i * 36 + 22} anchor="start" fill="#ffffff" size={11}>
              {label}
            </Label>
          </g>
        ))}
        <Label x={392} y={194} anchor="end" size={10}>
          赤道 → 两极
        </Label>
      </g>
    );
  },
  'longitude-zonality': () => {
    const width = 380 / LONGITUDE_BELTS.length;
    return (
      <g>
        <Label x={200} y={18} size={11}>
          沿海 → 内陆（水分递减）
        </Label>
        {LONGITUDE_BELTS.map((belt, i) => (
          <g key={belt.label}>
            <rect x={10 + i * width} y={30} width={width - 4} height={148} rx={6} fill={belt.fill} opacity={0.8} />
            <Label x={10 + i * width + width / 2 - 2} y={108} fill={belt.moisture <= 2 ? '#0f172a' : '#ffffff'} size={11}>
              {belt.label}
            </Label>
          </g>
        ))}
        <line x1={10} y1={186} x2={390} y2={186} stroke="#2563eb" strokeWidth={3} />
      </g>
    );
  },
  'vertical-zonality': () => (
    <g>
      <MountainBelts belts={VERTICAL_BELTS} baseY={190} topY={20} halfBase={150} cx={220} pulseIndex={0} />
      <text x={30} y={105} fontSize={10} fontWeight={700} fill="#0f172a" textAnchor="middle" transform="rotate(-90 30 105)">
        海拔升高→
      </text>
    </g>
  ),
  'mountain-vertical-zones': () => (
    <g>
      <MountainBelts
        belts={[...VERTICAL_BELTS.slice(0, 4), { label: '高山草甸', fill: '#84cc16' }]}
        baseY={192}
        topY={18}
        halfBase={185}
        cx={200}
        pulseIndex={4}
      />
      <FlowingDashes d="M200 190 L200 22" dash={[6, 5]} dur={1.5} stroke="#ef4444" strokeWidth={1.5} />
      <text x={392} y={105} fontSize={10} fontWeight={700} fill="#0f172a" textAnchor="middle" transform="rotate(-90 392 105)">
        海拔升高
      </text>
    </g>
  ),
  'non-zonality': () => (
    <g>
      <rect x={10} y={10} width={380} height={180} rx={12} fill="#f1f5f9" />
      <Label x={200} y={30} size={11}>
        地带性规律
      </Label>
      <ellipse cx={200} cy={100} rx={150} ry={40} fill="none" stroke="#94a3b8" opacity={0.5} />
      <ellipse cx={200} cy={100} rx={100} ry={24} fill="none" stroke="#94a3b8" opacity={0.5} />
      <path d="M40 150 C120 60, 220 170, 360 60" fill="none" stroke="#ef4444" strokeWidth={2} strokeDasharray="6 4" />
      <circle cx={80} cy={150} r={16} fill="#22c55e">
        <Pulse attr="r" from={16} to={20} dur={2} />
      </circle>
      <Label x={80} y={154} fill="#ffffff" size={9}>
        特殊
      </Label>
      <Label x={108} y={178} anchor="start" size={9}>
        地形/洋流/海陆
      </Label>
    </g>
  ),
  'soil-profile': () => {
    let y = 4;
    return (
      <g>
        {SOIL_HORIZONS.map((h, i) => {
          const top = y;
          y += h.height;
          return (
            <g key={h.label}>
              <rect x={60} y={top} width={280} height={h.height} fill={h.fill}>
                {i === 0 ? <Pulse attr="opacity" from={1} to={0.7} dur={2.5} /> : null}
              </rect>
              <Label x={200} y={top + h.height / 2 + 4} fill={i === 2 || i === 4 ? '#1c1917' : '#ffffff'}>
                {h.label}
              </Label>
            </g>
          );
        })}
      </g>
    );
  },
  'soil-types': () => {
    const boxes = [
      ['东北黑土', '有机质3-10%', '#1c1917', '#ffffff'],
      ['南方红壤', '高温淋溶·酸性', '#b91c1c', '#ffffff'],
      ['黄绵土', '黄土母质·钙质', '#d6b98c', '#1c1917'],
      ['水稻土', '长期水耕', '#78716c', '#ffffff'],
    ] as const;
    return (
      <g>
        {boxes.map(([name, note, fill, ink], i) => (
          <g key={name}>
            <rect x={10 + i * 97} y={40} width={90} height={120} rx={10} fill={fill}>
              {i === 0 ? <Pulse attr="opacity" from={1} to={0.75} dur={2.2} /> : null}
            </rect>
            <Label x={55 + i * 97} y={96} fill={ink} size={11}>
              {name}
            </Label>
            <Label x={55 + i * 97} y={116} fill={ink} size={8}>
              {note}
            </Label>
          </g>
        ))}
      </g>
    );
  },
  'local-climate': () => (
    <g>
      <polygon points="60,180 200,40 340,180" fill="#65a30d" opacity={0.7} />
      <circle cx={120} cy={120} r={14} fill="#f97316">
        <Pulse attr="r" from={14} to={17} dur={2} />
      </circle>
      <Label x={120} y={146} size={9}>
        阳坡
      </Label>
      <circle cx={280} cy={120} r={14} fill="#38bdf8">
        <Pulse attr="r" from={14} to={17} dur={2.4} />
      </circle>
      <Label x={280} y={146} size={9}>
        阴坡
      </Label>
      <FlowingDashes d="M70 170 Q110 90 170 60" dash={[5, 4]} dur={1.5} stroke="#f97316" strokeWidth={2} />
      <FlowingDashes d="M230 60 Q290 90 330 170" dash={[5, 4]} dur={1.5} stroke="#0ea5e9" strokeWidth={2} />
      <Label x={66} y={80} size={10} fill="#c2410c">
        谷风↑
      </Label>
      <Label x={334} y={80} size={10} fill="#0369a1">
        山风↓
      </Label>
      <Label x={200} y={196} size={9}>
        坡向·山谷风·焚风
      </Label>
    </g>
  ),
  'service-location': () => (
    <g>
      <Label x={200} y={16} size={11}>
        中心地理论
      </Label>
      <circle cx={200} cy={105} r={78} fill="#0ea5e9" opacity={0.12}>
        <Pulse attr="opacity" from={0.12} to={0.25} dur={2.5} />
      </circle>
      <circle cx={200} cy={105} r={48} fill="none" stroke="#0ea5e9" strokeDasharray="5 4" />
      <rect x={184} y={89} width={32} height={32} rx={4} fill="#0369a1">
        <Pulse attr="opacity" from={1} to={0.7} dur={2} />
      </rect>
      <Label x={200} y={109} fill="#ffffff" size={9}>
        CBD
      </Label>
      {[
        [110, 60],
        [300, 60],
        [110, 160],
        [300, 160],
      ].map(([x, y], i) => (
        <circle key={`${x}-${y}`} cx={x} cy={y} r={10} fill="#22c55e">
          {i < 3 ? <Pulse attr="r" from={10} to={13} dur={2 + i * 0.3} /> : null}
        </circle>
      ))}
    </g>
  ),
  'regional-culture': () => (
    <g>
      <rect x={30} y={80} width={90} height={80} fill="#d6b98c" />
      <path d="M55 160 L55 120 A20 20 0 0 1 95 120 L95 160 Z" fill="#78350f" />
      <Label x={75} y={178} size={10}>
        窑洞
      </Label>
      <rect x={160} y={100} width={80} height={60} fill="#e2e8f0" stroke="#475569" />
      <polygon points="150,100 200,70 250,100" fill="#334155" />
      <Label x={200} y={178} size={10}>
        江南水乡
      </Label>
      <circle cx={320} cy={130} r={46} fill="none" stroke="#f59e0b" opacity={0.6}>
        <Pulse attr="r" from={44} to={50} dur={2.5} />
      </circle>
      <path d="M285 160 L285 130 Q320 95 355 130 L355 160 Z" fill="#f8fafc" stroke="#64748b" />
      <line x1={320} y1={108} x2={320} y2={80} stroke="#64748b" strokeWidth={2} />
      <polygon points="320,80 336,86 320,92" fill="#ef4444" />
      <Label x={320} y={178} size={10}>
        蒙古包
      </Label>
      <Label x={200} y={24} size={10}>
        地域文化 → 建筑景观差异
      </Label>
    </g>
  ),
  'sustainable-path': () => (
    <g>
      <circle cx={200} cy={95} r={70} fill="#22c55e" opacity={0.08} />
      <FlowingDashes d="M130 95 A70 70 0 0 1 270 95" dash={[8, 6]} dur={2} stroke="#16a34a" strokeWidth={3} />
      <FlowingDashes d="M270 95 A70 70 0 0 1 130 95" dash={[8, 6]} dur={2} stroke="#2563eb" strokeWidth={3} />
      <Label x={200} y={18} size={10}>
        减量化 Reduce
      </Label>
      <Label x={290} y={99} anchor="start" size={10}>
        再利用
      </Label>
      <Label x={110} y={99} anchor="end" size={10}>
        资源化
      </Label>
      <Label x={200} y={99} size={11} fill="#15803d">
        3R原则
      </Label>
      <Label x={200} y={190} size={9}>
        循环经济 · 清洁生产 · 低碳发展
      </Label>
    </g>
  ),
  'desertification-control': () => (
    <g>
      <rect x={0} y={0} width={200} height={200} fill="#fcd34d" opacity={0.6} />
      <rect x={200} y={0} width={200} height={200} fill="#22c55e" opacity={0.45} />
      <Label x={100} y={30} size={11}>
        荒漠化区
      </Label>
      <Label x={300} y={30} size={11}>
        治理恢复区
      </Label>
      <circle cx={60} cy={110} r={5} fill="#b45309">
        <PulseTransform from="0 0" to="60 0" dur={4} />
      </circle>
      <circle cx={90} cy={140} r={4} fill="#b45309">
        <PulseTransform from="0 0" to="50 0" dur={3.5} />
      </circle>
      <FlowingDashes d="M200 50 L200 190" dash={[8, 5]} dur={1.8} stroke="#15803d" strokeWidth={3} />
      <Label x={206} y={120} anchor="start" size={9} fill="#14532d">
        三北防护林
      </Label>
    </g>
  ),
  'loess-plateau': () => (
    <g>
      <rect x={0} y={0} width={400} height={200} fill="#fef3c7" />
      <path d="M0 120 Q60 80 120 110 T240 100 T400 115 L400 200 L0 200 Z" fill="#d6b98c">
        <Pulse attr="d" from="M0 120 Q60 80 120 110 T240 100 T400 115 L400 200 L0 200 Z" to="M0 122 Q60 86 120 114 T240 104 T400 118 L400 200 L0 200 Z" dur={4} />
      </path>
      {[70, 150, 230, 310].map((x, i) => (
        <circle key={x} cx={x} cy={118} r={3} fill="#92400e">
          <PulseTransform from="0 0" to="0 30" dur={2.5 + i * 0.23} />
        </circle>
      ))}
      {[
        ['梯田', 80],
        ['淤地坝', 200],
        ['植树', 320],
      ].map(([label, x]) => (
        <g key={label as string}>
          <rect x={(x as number) - 26} y={166} width={52} height={18} rx={4} fill="#16a34a" />
          <Label x={x as number} y={179} fill="#ffffff" size={9}>
            {label}
          </Label>
        </g>
      ))}
      <Label x={200} y={30} size={11}>
        水土流失治理措施
      </Label>
    </g>
  ),
  'international-cooperation': () => (
    <g>
      <circle cx={200} cy={100} r={70} fill="none" stroke="#0ea5e9" strokeWidth={3} opacity={0.3}>
        <Pulse attr="opacity" from={0.3} to={0.6} dur={2.5} />
      </circle>
      <circle cx={200} cy={100} r={18} fill="#0369a1" />
      {[
        [110, 50, '#f59e0b'],
        [290, 50, '#22c55e'],
        [110, 150, '#3b82f6'],
        [290, 150, '#ef4444'],
      ].map(([x, y, fill], i) => (
        <circle key={fill as string} cx={x as number} cy={y as number} r={12} fill={fill as string}>
          <Pulse attr="r" from={12} to={15} dur={2 + i * 0.4} />
        </circle>
      ))}
      <FlowingDashes d="M110 50 L290 150" dash={[6, 5]} dur={1.6} stroke="#0ea5e9" strokeWidth={1.5} />
      <FlowingDashes d="M290 50 L110 150" dash={[6, 5]} dur={1.6} stroke="#0ea5e9" strokeWidth={1.5} />
    </g>
  ),
  'marine-resources': () => (
    <g>
      <rect x={0} y={40} width={400} height={160} fill="#0ea5e9" opacity={0.35} />
      <path d="M0 40 Q100 34 200 40 T400 40" fill="none" stroke="#0284c7" strokeWidth={2}>
        <Pulse attr="d" from="M0 40 Q100 34 200 40 T400 40" to="M0 40 Q100 46 200 40 T400 40" dur={3} />
      </path>
      <rect x={0} y={170} width={400} height={30} fill="#a16207" opacity={0.6} />
      {[
        ['油气', 80, '#f59e0b', 2],
        ['渔业', 200, '#22c55e', 2.3],
        ['矿产', 320, '#3b82f6', 2.6],
      ].map(([label, x, fill, dur]) => (
        <g key={label as string}>
          <ellipse cx={x as number} cy={160} rx={34} ry={14} fill={fill as string}>
            <Pulse attr="opacity" from={1} to={0.5} dur={dur as number} />
          </ellipse>
          <Label x={x as number} y={164} fill="#ffffff" size={10}>
            {label}
          </Label>
        </g>
      ))}
      <Label x={10} y={24} anchor="start" size={10}>
        大陆架 0-200m
      </Label>
    </g>
  ),
  'marine-rights': () => (
    <g>
      <rect x={0} y={0} width={400} height={200} fill="#f0f9ff" />
      <Label x={200} y={16} size={11}>
        海洋权益示意图
      </Label>
      <rect x={20} y={24} width={360} height={28} fill="#a3a3a3" />
      <Label x={200} y={43} size={10} fill="#ffffff">
        陆地
      </Label>
      <rect x={20} y={52} width={360} height={128} fill="#38bdf8" opacity={0.35} />
      <path d="M20 52 Q110 48 200 52 T380 52" fill="none" stroke="#0284c7" strokeWidth={2}>
        <Pulse attr="d" from="M20 52 Q110 48 200 52 T380 52" to="M20 52 Q110 56 200 52 T380 52" dur={3} />
      </path>
      <line x1={20} y1={82} x2={380} y2={82} stroke="#06b6d4" strokeWidth={2} strokeDasharray="6 4" />
      <FlowingDashes d="M20 122 L380 122" dash={[8, 5]} dur={2} stroke="#f59e0b" strokeWidth={2} />
      <FlowingDashes d="M20 162 L380 162" dash={[8, 5]} dur={2.4} stroke="#ef4444" strokeWidth={2} />
      <Label x={376} y={77} anchor="end" size={9}>
        领海 ≤12海里
      </Label>
      <Label x={376} y={117} anchor="end" size={9}>
        专属经济区 ≤200海里
      </Label>
      <Label x={376} y={157} anchor="end" size={9}>
        大陆架
      </Label>
      <Label x={200} y={194} size={9}>
        《联合国海洋法公约》
      </Label>
    </g>
  ),
  'nature-reserves': () => (
    <g>
      <rect x={10} y={26} width={380} height={150} rx={16} fill="#22c55e" opacity={0.35} />
      <path d="M20 120 Q110 80 200 110 T380 90" fill="none" stroke="#0284c7" strokeWidth={4}>
        <Pulse attr="d" from="M20 120 Q110 80 200 110 T380 90" to="M20 114 Q110 94 200 104 T380 96" dur={5} />
      </path>
      <circle cx={100} cy={70} r={6} fill="#92400e">
        <Pulse attr="r" from={6} to={8} dur={2} />
      </circle>
      <circle cx={260} cy={150} r={6} fill="#92400e">
        <Pulse attr="r" from={6} to={8} dur={2.6} />
      </circle>
      <circle cx={320} cy={60} r={6} fill="#92400e" />
      <Label x={200} y={18} size={11}>
        三江源自然保护区
      </Label>
      <Label x={200} y={194} size={9}>
        高寒湿地与草地生态系统保护
      </Label>
    </g>
  ),
  fallback: Fallback,
};

/** The schematic drawing of a topic; ids without one get the fallback. */
export const TopicDiagram = memo(function TopicDiagram({ knowledgeId }: { knowledgeId: string }) {
  const id = diagramFor(knowledgeId);
  const Draw = DIAGRAMS[id];
  return (
    <svg viewBox="0 0 400 200" className="h-full w-full" role="img" aria-label="示意图" data-diagram={id}>
      <Draw />
    </svg>
  );
});

/** One view for the topic points without an interactive model: texts, a schematic and key points. */
export default function GenericTopicSimulation() {
  const { knowledgeId = '' } = useParams();
  const { mode } = useSimulationContext();
  const point = getKnowledgePointById(knowledgeId);
  return (
    <SimulationWrapper
      title={point?.title ?? ''}
      description={mode === 'course' ? point?.description : undefined}
      keywords={point?.keywords}
      facts={topicKeyPoints(knowledgeId, point ? point.keywords : undefined)}
      tip={TOPIC_TIPS[mode]}
    >
      <motion.div
        whileHover={{ scale: 1.01 }}
        transition={{ type: 'spring', stiffness: 300 }}
        className="m-3 rounded-2xl border border-slate-200 bg-white p-3 dark:border-white/10 dark:bg-slate-900/60 sm:m-4"
      >
        <div className="h-44">
          <TopicDiagram knowledgeId={knowledgeId} />
        </div>
      </motion.div>
    </SimulationWrapper>
  );
}
