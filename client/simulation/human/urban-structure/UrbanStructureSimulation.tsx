import { memo, useMemo, useState } from 'react';
import { CartesianGrid, Legend, Line, LineChart, ReferenceArea, ReferenceLine, Tooltip, XAxis, YAxis } from 'recharts';
import { ChartBox } from '../../shared/ChartBox';
import { prefersReducedMotion } from '../../../lib/hooks';
import { framedView } from '../../shared/SceneFrame';
import { SceneCard } from '../../shared/SceneCard';
import { Animate, AnimateMotion, SmilSvg, useSmilAllowed } from '../../shared/smil';
import { TintedChoice } from '../../shared/TintedChoice';
import { AccentBullets, EmojiTile, TopicPanel } from '../../shared/TopicPanels';
import { CHART_GRID, CHART_INITIAL_SIZE, CHART_TOOLTIP, chartAxis } from '../../shared/chartTheme';
import {
  AGRICULTURAL_RENT,
  CENTRE,
  COMMUTERS,
  COMMUTER_SECONDS,
  DEFAULT_ZONE,
  FORMING_FACTORS,
  RING_RADII,
  URBAN_STRUCTURE_FRAME,
  ZONES,
  rentRows,
  zone,
  type ZoneId,
} from './model';

export const UrbanStructureSimulation = framedView('UrbanStructureSimulation', URBAN_STRUCTURE_FRAME, UrbanStructureContent);

export default UrbanStructureSimulation;

function UrbanStructureContent() {
  const [selected, setSelected] = useState<ZoneId>(DEFAULT_ZONE);
  const chosen = zone(selected);
  return (
    <>
      <SceneCard backdrop="sky" minHeight={350}>
        <RingScene selected={selected} onSelect={setSelected} />
      </SceneCard>

      <div className="grid grid-cols-2 gap-2 md:grid-cols-4" role="group" aria-label="城市功能区">
        {ZONES.map((z) => (
          <TintedChoice key={z.id} color={z.color} alpha="30" selected={selected === z.id} onSelect={() => setSelected(z.id)}>
            <span className="flex items-center gap-2 text-sm font-semibold">
              <span className="h-2.5 w-2.5 shrink-0 rounded-full" style={{ backgroundColor: z.color }} aria-hidden="true" />
              {z.name}
            </span>
          </TintedChoice>
        ))}
      </div>

      <section
        className="rounded-2xl border border-l-4 border-[var(--border-color)] bg-[var(--bg-secondary)] p-4"
        style={{ borderLeftColor: chosen.color }}
        data-testid="zone-detail"
      >
        <h4 className="text-base font-bold">{chosen.name}</h4>
        <p className="mt-1 text-sm text-[var(--text-secondary)]">{chosen.features}</p>
      </section>

      <TopicPanel title="功能区形成因素">
        <div className="grid grid-cols-3 gap-2">
          {FORMING_FACTORS.map((f) => (
            <EmojiTile key={f.name} icon={f.icon} name={f.name} note={f.note} />
          ))}
        </div>
      </TopicPanel>

      <BidRentChart selected={selected} />
      <AccentBullets items={URBAN_STRUCTURE_FRAME.facts ?? []} />
    </>
  );
}

interface RingSceneProps {
  selected: ZoneId;
  onSelect: (id: ZoneId) => void;
}

const RING_LABELS: readonly { text: string; dy: number; size: number }[] = [
  { text: 'CBD', dy: 0, size: 10 },
  { text: '商业区', dy: 50, size: 9 },
  { text: '住宅区', dy: 85, size: 9 },
  { text: '工业区', dy: 120, size: 9 },
];

const ROADS: readonly [number, number, number, number][] = [
  [250, 50, 250, 310],
  [120, 180, 380, 180],
  [150, 100, 350, 260],
  [350, 100, 150, 260],
];

const RingScene = memo(function RingScene({ selected, onSelect }: RingSceneProps) {
  // Largest first, so each smaller disc lies on top and takes the clicks inside it.
  const discs = ZONES.map((z, i) => ({ zone: z, radius: RING_RADII[i] })).reverse();
  return (
    <SmilSvg viewBox="0 0 500 320" className="h-auto w-full max-w-2xl" role="img" aria-label="城市同心圆功能分区示意">
      <text x={250} y={25} fontSize={16} fontWeight={700} fill="#e0f2fe" textAnchor="middle">
        城市功能分区模式
      </text>
      {discs.map(({ zone: z, radius }) => (
        <circle
          key={z.id}
          cx={CENTRE.x}
          cy={CENTRE.y}
          r={radius}
          fill={z.color}
          opacity={selected === z.id ? z.opacity.selected : z.opacity.idle}
          className="cursor-pointer"
          data-zone={z.id}
          onClick={() => onSelect(z.id)}
        />
      ))}
      <circle cx={CENTRE.x} cy={CENTRE.y} r={40} fill="none" stroke="#fca5a5" strokeWidth={2} opacity={selected === 'cbd' ? 0.9 : 0.3} pointerEvents="none" data-halo="">
        <Animate attributeName="r" values="34;46;34" dur="2s" />
      </circle>
      <StaticOverlay />
    </SmilSvg>
  );
});

/** Labels, roads and commuters: fixed, drawn once per visit, and never in the way of a click. */
const StaticOverlay = memo(function StaticOverlay() {
  const still = !useSmilAllowed();
  return (
    <g pointerEvents="none">
      {RING_LABELS.map((l) => (
        <text key={l.text} x={CENTRE.x} y={CENTRE.y + l.dy + 4} fontSize={l.size} fill="#ffffff" textAnchor="middle">
          {l.text}
        </text>
      ))}
      {ROADS.map(([x1, y1, x2, y2]) => (
        <line key={`${x1},${y1}`} x1={x1} y1={y1} x2={x2} y2={y2} stroke="#cbd5e1" strokeWidth={2} strokeDasharray="5 3" opacity={0.7} />
      ))}
      {COMMUTERS.map((c) => (
        <circle key={`${c.x},${c.y}`} cx={still ? c.x : 0} cy={still ? c.y : 0} r={4} fill="#f8fafc" data-commuter="">
          {/* Started one trip early, so every commuter is on its way from the first frame. */}
          <AnimateMotion path={`M ${c.x} ${c.y} L ${CENTRE.x} ${CENTRE.y}`} dur={`${COMMUTER_SECONDS}s`} begin={`${(c.begin - COMMUTER_SECONDS).toFixed(2)}s`} />
        </circle>
      ))}
    </g>
  );
});

const CHART_TICKS = [0, ...RING_RADII];

const BidRentChart = memo(function BidRentChart({ selected }: { selected: ZoneId }) {
  const rows = useMemo(() => rentRows(), []);
  const animate = !prefersReducedMotion();
  return (
    <TopicPanel title="地租与功能区：每一距离上付租能力最高的用地获得土地">
      <div className="h-56">
        <ChartBox height="100%" initialDimension={CHART_INITIAL_SIZE}>
          <LineChart data={rows} margin={{ top: 8, right: 16, bottom: 16, left: 0 }}>
            <CartesianGrid {...CHART_GRID} />
            {ZONES.map((z, i) => (
              <ReferenceArea key={z.id} x1={i === 0 ? 0 : RING_RADII[i - 1]} x2={RING_RADII[i]} fill={z.color} fillOpacity={0.1} ifOverflow="hidden" />
            ))}
            <XAxis
              dataKey="distance"
              type="number"
              domain={[0, 150]}
              ticks={CHART_TICKS}
              label={{ value: '距市中心距离', position: 'insideBottom', offset: -10, fill: 'var(--text-secondary)', fontSize: 11 }}
              {...chartAxis(11)}
            />
            <YAxis
              tick={false}
              width={28}
              label={{ value: '付租能力', angle: -90, position: 'insideLeft', offset: 12, fill: 'var(--text-secondary)', fontSize: 11 }}
              stroke="var(--text-secondary)"
            />
            <Tooltip contentStyle={CHART_TOOLTIP} labelFormatter={(d) => `距市中心 ${d}`} />
            <Legend verticalAlign="top" height={28} />
            <ReferenceLine y={AGRICULTURAL_RENT} stroke="#a3a3a3" strokeDasharray="4 4" label={{ value: '农业用地', position: 'insideTopRight', fill: 'var(--text-secondary)', fontSize: 10 }} />
            {ZONES.map((z) => (
              <Line
                key={z.id}
                type="linear"
                dataKey={z.id}
                name={z.name}
                stroke={z.color}
                strokeWidth={selected === z.id ? 4 : 2}
                dot={false}
                isAnimationActive={animate}
              />
            ))}
          </LineChart>
        </ChartBox>
      </div>
    </TopicPanel>
  );
});
