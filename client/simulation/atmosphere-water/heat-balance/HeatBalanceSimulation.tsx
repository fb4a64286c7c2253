import { memo, useCallback, useState, type CSSProperties } from 'react';
import { framedView } from '../../shared/SceneFrame';
import { GeoLegend } from '../../shared/GeoLegend';
import { KeyPointList } from '../../shared/KeyPointList';
import { TintedChoice } from '../../shared/TintedChoice';
import { Animate, SmilSvg, useSmilAllowed } from '../../shared/smil';
import { HaloText } from '../../shared/svg';
import { TriangleMarker } from '../../shared/TriangleMarker';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  ATMOSPHERE_BOX,
  ENERGY_ARROWS,
  HEAT_FRAME,
  HEAT_KEY_POINTS,
  HEAT_LEGEND,
  INCOMING_DRAW,
  MARKER_COLORS,
  PROCESSES,
  arrowLength,
  processById,
  toggleProcess,
  type EnergyArrow,
  type EnergyProcess,
  type MarkerColor,
  type ProcessId,
} from './model';

type MarkerIds = Record<MarkerColor, string>;

/** A process's text colour: its dark shade on the light theme's pale tint, its own colour on the dark theme. */
function inkStyle(p: EnergyProcess): CSSProperties {
  return { '--ink': p.ink, '--ink-dark': p.color } as CSSProperties;
}

export const HeatBalanceSimulation = framedView('HeatBalanceSimulation', HEAT_FRAME, HeatBalanceScene);

export default HeatBalanceSimulation;

function HeatBalanceScene() {
  const [selected, setSelected] = useState<ProcessId | null>(null);
  const select = useCallback((id: ProcessId) => setSelected((s) => toggleProcess(s, id)), []);
  const process = selected ? processById(selected) : null;

  return (
    <>
      <div className="flex sm:min-h-[450px] items-center justify-center rounded-2xl bg-gradient-to-b from-sky-100 via-cyan-50 to-emerald-100 p-2">
        <RadiationDiagram />
      </div>

      <div className="grid grid-cols-2 gap-2 md:grid-cols-3" role="group" aria-label="能量过程">
        {PROCESSES.map((p) => (
          <TintedChoice key={p.id} color={p.color} alpha="20" selected={p.id === selected} onSelect={() => select(p.id)}>
            <span className="flex items-center gap-2 text-sm font-semibold">
              <span className="h-2.5 w-2.5 rounded-full" style={{ backgroundColor: p.color }} aria-hidden="true" />
              {p.name}
            </span>
            <span
              className="mt-1 block text-2xl font-extrabold tabular-nums text-[color:var(--ink)] dark:text-[color:var(--ink-dark)]"
              style={inkStyle(p)}
            >
              {p.value}%
            </span>
          </TintedChoice>
        ))}
      </div>

      {process ? (
        <section className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4" aria-live="polite">
          <h3 className="text-base font-bold text-[color:var(--ink)] dark:text-[color:var(--ink-dark)]" style={inkStyle(process)}>
            {process.name}
          </h3>
          <p className="mt-1 text-sm text-[var(--text-secondary)]">{process.explanation}</p>
        </section>
      ) : null}

      <GeoLegend items={HEAT_LEGEND} />
      <KeyPointList items={HEAT_KEY_POINTS} />
    </>
  );
}

const arrow = (key: EnergyArrow['key']) => ENERGY_ARROWS.find((a) => a.key === key) as EnergyArrow;

/** The fixed radiation diagram; only the Sun's pulse and the incoming beam move, declaratively. */
const RadiationDiagram = memo(function RadiationDiagram() {
  const ids = useSvgIds('yellow', 'gray', 'green', 'red', 'orange');

  return (
    <SmilSvg viewBox="0 0 600 400" className="h-auto w-full max-w-3xl" role="img" aria-label="太阳辐射、地面辐射与大气逆辐射示意图">
      <defs>
        {(Object.keys(MARKER_COLORS) as MarkerColor[]).map((c) => (
          <TriangleMarker key={c} id={ids[c]} color={MARKER_COLORS[c]} length={c === 'yellow' ? 3 : 4} />
        ))}
      </defs>

      <circle cx={80} cy={50} r={35} fill="#fbbf24">
        <Animate attributeName="r" values="35;38;35" dur="2s" />
      </circle>
      <text x={80} y={105} textAnchor="middle" fill="#92400e" fontSize={12} fontWeight={700}>
        太阳
      </text>

      <IncomingBeam markerId={ids.yellow} />
      {/* Just above the beam, along it. */}
      <Label x={187} y={98} color="#d97706" size={11} rotate={30}>
        太阳辐射 100%
      </Label>

      <Arrow a={arrow('reflect')} ids={ids} />
      <Label x={330} y={118} color="#64748b">
        反射 25%
      </Label>

      <circle cx={280} cy={170} r={20} fill="#60a5fa" opacity={0.5} />
      <text x={280} y={173} textAnchor="middle" fill="#0f172a" fontSize={9} fontWeight={700}>
        吸收19%
      </text>

      <Arrow a={arrow('surface')} ids={ids} />
      <Label x={292} y={270} color="#15803d" anchor="end">
        到达地面 56%
      </Label>

      <rect
        x={ATMOSPHERE_BOX.x}
        y={ATMOSPHERE_BOX.y}
        width={ATMOSPHERE_BOX.width}
        height={ATMOSPHERE_BOX.height}
        rx={10}
        fill="#7dd3fc"
        opacity={0.2}
      />
      <text x={500} y={190} fill="#0369a1" fontSize={12} fontWeight={700} textAnchor="end">
        大气层
      </text>

      <rect x={100} y={320} width={400} height={60} rx={5} fill="#22c55e" />
      <text x={300} y={355} textAnchor="middle" fill="#064e3b" fontSize={14} fontWeight={800}>
        地面
      </text>

      <Arrow a={arrow('ground')} ids={ids} />
      <Label x={360} y={285} color="#dc2626">
        地面辐射
      </Label>
      <circle cx={350} cy={220} r={15} fill="#ef4444" opacity={0.3} />

      <Arrow a={arrow('counter')} ids={ids} />
      <Label x={430} y={280} color="#ea580c">
        大气逆辐射
      </Label>
      <Label x={430} y={295} color="#ea580c">
        (保温作用)
      </Label>

      <Arrow a={arrow('space')} ids={ids} />
      <Label x={440} y={130} color="#64748b" size={9}>
        射向宇宙
      </Label>
    </SmilSvg>
  );
});

/** The incoming sunlight, drawing itself from the Sun down into the atmosphere, again and again. */
function IncomingBeam({ markerId }: { markerId: string }) {
  const animated = useSmilAllowed();
  const beam = arrow('incoming');
  const length = Math.ceil(arrowLength(beam));
  return (
    <path
      d={`M ${beam.x1} ${beam.y1} L ${beam.x2} ${beam.y2}`}
      stroke="#fbbf24"
      strokeWidth={beam.width}
      markerEnd={`url(#${markerId})`}
      strokeDasharray={animated ? length : undefined}
      data-beam="incoming"
    >
      <Animate
        attributeName="stroke-dashoffset"
        values={`${length};0;0`}
        keyTimes={`0;${INCOMING_DRAW.drawnAt};1`}
        dur={`${INCOMING_DRAW.seconds}s`}
      />
    </path>
  );
}

function Arrow({ a, ids }: { a: EnergyArrow; ids: MarkerIds }) {
  return (
    <line
      x1={a.x1}
      y1={a.y1}
      x2={a.x2}
      y2={a.y2}
      stroke={MARKER_COLORS[a.marker]}
      strokeWidth={a.width}
      strokeDasharray={a.dashed ? '5,3' : undefined}
      markerEnd={`url(#${ids[a.marker]})`}
    />
  );
}

interface LabelProps {
  x: number;
  y: number;
  color: string;
  size?: number;
  rotate?: number;
  anchor?: 'start' | 'end';
  children: string;
}

/** A flow's label, in a darker shade of its arrow's colour with a light halo so it reads on the pale sky. */
function Label({ x, y, color, size = 10, rotate, anchor, children }: LabelProps) {
  return (
    <HaloText
      x={x}
      y={y}
      fill={color}
      fontSize={size}
      fontWeight={700}
      halo="#ffffff"
      haloOpacity={0.8}
      textAnchor={anchor}
      transform={rotate ? `rotate(${rotate} ${x} ${y})` : undefined}
    >
      {children}
    </HaloText>
  );
}
