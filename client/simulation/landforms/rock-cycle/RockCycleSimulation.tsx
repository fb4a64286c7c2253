import { memo, useState } from 'react';
import { ChoiceButtons, type Choice } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { framedView } from '../../shared/SceneFrame';
import { AnimateMotion, DashFlow } from '../../shared/smil';
import { useSvgIds } from '../../shared/useSvgIds';
import { Stage } from '../shared/glyphs';
import {
  ARROWS,
  DIAGRAM,
  NODES,
  NODE_SIZE,
  PROCESSES,
  PROCESS_KEYS,
  ROCK_CYCLE_FRAME,
  arrowShape,
  observeText,
  transformations,
  type CycleChoice,
  type CycleNode,
} from './model';

export const RockCycleSimulation = framedView('RockCycleSimulation', ROCK_CYCLE_FRAME, RockCycleScene);
export default RockCycleSimulation;

const CHOICES: readonly Choice<CycleChoice>[] = [
  { key: 'all', label: '完整循环' },
  ...PROCESS_KEYS.map((key) => ({
    key,
    label: PROCESSES[key].short,
    icon: <span className="inline-block h-3 w-8 rounded-full" style={{ background: PROCESSES[key].color }} />,
  })),
];

const SHAPES = ARROWS.map((a) => ({ arrow: a, shape: arrowShape(a) }));

function RockCycleScene() {
  const [choice, setChoice] = useState<CycleChoice>('all');
  const lines = transformations(choice);
  const info = choice === 'all' ? null : PROCESSES[choice];
  return (
    <>
      <Stage width={DIAGRAM.width} height={DIAGRAM.height} minHeight={320} label="岩石圈物质循环示意图" background="bg-gradient-to-b from-sky-50 via-stone-50 to-orange-100">
        <CycleDiagram choice={choice} />
      </Stage>
      <ChoiceButtons label="地质作用" choices={CHOICES} value={choice} onChange={setChoice} className="grid grid-cols-2 gap-2 sm:grid-cols-3 lg:grid-cols-6" />
      <div className="grid gap-3 sm:grid-cols-3">
        <InfoCard title="地质作用" kind="text" value={info ? info.name : '内力作用与外力作用交替'} note={info ? `${info.force} · ${info.place}` : '五种作用组成闭合循环'} />
        <InfoCard title="物质转化" kind="text" value={lines.length > 4 ? `${lines.length} 条转化路径` : lines.join('；')} note={choice === 'all' ? '三类岩石各有进、有出' : undefined} />
        <InfoCard title="观察要点" kind="text" value={observeText(choice)} />
      </div>
    </>
  );
}

const CycleDiagram = memo(function CycleDiagram({ choice }: { choice: CycleChoice }) {
  const ids = useSvgIds(...PROCESS_KEYS);
  return (
    <g>
      <defs>
        {PROCESS_KEYS.map((k) => (
          <marker key={k} id={ids[k]} viewBox="0 0 10 10" refX={7} refY={5} markerWidth={4.5} markerHeight={4.5} orient="auto-start-reverse">
            <path d="M 0 0 L 10 5 L 0 10 z" fill={PROCESSES[k].color} />
          </marker>
        ))}
      </defs>
      <text x={16} y={30} fontSize={15} fontWeight={700} fill="#78350f">
        地表：外力作用
      </text>
      <text x={DIAGRAM.width - 16} y={DIAGRAM.height - 16} textAnchor="end" fontSize={15} fontWeight={700} fill="#7f1d1d">
        地下深处：内力作用
      </text>
      {SHAPES.map(({ arrow, shape }, k) => {
        const on = choice === 'all' || arrow.process === choice;
        const color = PROCESSES[arrow.process].color;
        return (
          <path
            key={k}
            d={shape.d}
            fill="none"
            stroke={color}
            strokeWidth={on ? 5 : 3}
            opacity={on ? 1 : 0.18}
            strokeDasharray={on && choice !== 'all' ? '12 7' : undefined}
            markerEnd={`url(#${ids[arrow.process]})`}
            data-process={arrow.process}
            data-active={on ? 'true' : 'false'}
          >
            {on && choice !== 'all' ? <DashFlow from={38} dur="1s" /> : null}
          </path>
        );
      })}
      {choice !== 'all'
        ? SHAPES.filter(({ arrow }) => arrow.process === choice).map(({ shape }, k) => (
            <circle key={`${choice}-${k}`} r={7} fill={PROCESSES[choice].color} stroke="#ffffff" strokeWidth={2} cx={shape.start.x} cy={shape.start.y}>
              <AnimateMotion dur="2.4s" path={shiftPath(shape.d, shape.start)} />
            </circle>
          ))
        : null}
      {SHAPES.filter(({ arrow }) => (choice === 'all' ? arrow.labelled : arrow.process === choice)).map(({ arrow, shape }, k) => (
        <ArrowLabel key={k} x={shape.middle.x + shape.outward.x * 20} y={shape.middle.y + shape.outward.y * 20} text={PROCESSES[arrow.process].short} color={PROCESSES[arrow.process].color} />
      ))}
      {(Object.keys(NODES) as CycleNode[]).map((key) => (
        <NodeBox key={key} node={key} />
      ))}
    </g>
  );
});

/** The arrow's path relative to its start, for a dot that travels it. */
function shiftPath(d: string, start: { x: number; y: number }): string {
  const nums = d.match(/-?\d+(\.\d+)?/g)?.map(Number) ?? [];
  const [, , cx, cy, ex, ey] = nums;
  const f = (v: number) => Math.round(v * 10) / 10;
  return `M 0 0 Q ${f(cx - start.x)} ${f(cy - start.y)} ${f(ex - start.x)} ${f(ey - start.y)}`;
}

function ArrowLabel({ x, y, text, color }: { x: number; y: number; text: string; color: string }) {
  const w = text.length * 15 + 14;
  return (
    <g>
      <rect x={x - w / 2} y={y - 13} width={w} height={26} rx={8} fill="#ffffff" opacity={0.92} stroke={color} strokeWidth={1.5} />
      <text x={x} y={y + 5} textAnchor="middle" fontSize={15} fontWeight={700} fill={color}>
        {text}
      </text>
    </g>
  );
}

function NodeBox({ node }: { node: CycleNode }) {
  const n = NODES[node];
  return (
    <g data-node={node}>
      <rect x={n.x - NODE_SIZE.w / 2} y={n.y - NODE_SIZE.h / 2} width={NODE_SIZE.w} height={NODE_SIZE.h} rx={node === 'magma' ? 27 : 12} fill={n.fill} stroke="#1c1917" strokeWidth={1.5} />
      <text x={n.x} y={n.y + 7} textAnchor="middle" fontSize={20} fontWeight={800} fill={n.text}>
        {n.label}
      </text>
    </g>
  );
}
