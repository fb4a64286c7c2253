import { memo, useCallback, useState, type KeyboardEvent } from 'react';
import { useReducedMotion } from 'framer-motion';
import { ChoiceButton } from '../../shared/ChoiceButton';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { pathData, polygonPoints } from '../../shared/geometry';
import { LayeredScene } from '../../shared/LayeredScene';
import { StarField } from '../../shared/svg';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  CURRENTS,
  CURRENT_LINES,
  EQUATOR_Y,
  FISHING_GROUND,
  LABEL_SIZE,
  LAND,
  MAP,
  MAP_SIZE,
  OCEAN_FRAME,
  OCEAN_KEY_POINTS,
  SPECKS,
  TYPE_BADGES,
  dashRun,
  project,
  projectPath,
  type CurrentId,
  type CurrentLine,
} from './model';

const COLOURS = { warm: '#ef4444', cold: '#60a5fa' } as const;
const LABEL_COLOURS = { warm: '#fecaca', cold: '#bfdbfe' } as const;
// Narrow screens scroll the map sideways rather than shrink its labels.
const MAP_STYLE = { minWidth: 640 } as const;

/** The view looks the same in every mode. */
export const OceanCurrentsSimulation = framedView('OceanCurrentsSimulation', OCEAN_FRAME, OceanCurrentsContent);

export default OceanCurrentsSimulation;

function OceanCurrentsContent() {
  const [showLabels, setShowLabels] = useState(true);
  const [selected, setSelected] = useState<CurrentId | null>(null);
  const animated = !useReducedMotion();
  const toggleLabels = useCallback(() => setShowLabels((s) => !s), []);

  return (
    <>
      <OceanMap selected={selected} onSelect={setSelected} showLabels={showLabels} animated={animated} />

      <div className="flex items-center gap-3 text-sm">
        <span className="font-semibold text-[var(--text-secondary)]">显示标签</span>
        <ChoiceButton selected={showLabels} onClick={toggleLabels} title={showLabels ? '显示' : '隐藏'} className="rounded-lg px-3 py-1" />
      </div>

      <div className="grid gap-2 sm:grid-cols-2" role="group" aria-label="洋流列表">
        {CURRENTS.map((c) => {
          const warm = c.type === 'warm';
          const on = c.id === selected;
          return (
            <button
              key={c.id}
              type="button"
              aria-pressed={on}
              onClick={() => setSelected(c.id)}
              className={`rounded-xl border p-3 text-left transition ${
                warm
                  ? 'border-red-200 bg-red-50 dark:border-red-900 dark:bg-red-950/40'
                  : 'border-blue-200 bg-blue-50 dark:border-blue-900 dark:bg-blue-950/40'
              } ${on ? 'ring-2 ring-[var(--accent)]' : ''}`}
            >
              <span className="flex items-center gap-2">
                <span className={`h-2.5 w-2.5 rounded-full ${warm ? 'bg-red-500' : 'bg-blue-500'}`} aria-hidden="true" />
                <span className="font-bold text-[var(--text-primary)]">{c.name}</span>
                <span
                  className={`rounded-full px-2 py-0.5 text-xs font-semibold ${
                    warm ? 'bg-red-100 text-red-700 dark:bg-red-900/60 dark:text-red-200' : 'bg-blue-100 text-blue-700 dark:bg-blue-900/60 dark:text-blue-200'
                  }`}
                >
                  {TYPE_BADGES[c.type]}
                </span>
              </span>
              <span className="mt-1 block text-sm text-[var(--text-secondary)]">{c.effect}</span>
            </button>
          );
        })}
      </div>

      <div className="geo-legend">
        <span className="geo-legend-item">
          <span className="geo-legend-color" style={{ background: '#ef4444' }} />
          暖流
        </span>
        <span className="geo-legend-item">
          <span className="geo-legend-color" style={{ background: '#3b82f6' }} />
          寒流
        </span>
        <span className="geo-legend-item">
          <span className="geo-legend-color" style={{ background: '#fbbf24' }} />
          渔场
        </span>
      </div>

      <KeyPointList items={OCEAN_KEY_POINTS} />
    </>
  );
}

type MapIds = Record<'sea' | 'arrowRed' | 'arrowBlue', string>;

interface OceanMapProps {
  selected: CurrentId | null;
  onSelect: (id: CurrentId) => void;
  showLabels: boolean;
  animated: boolean;
}

function OceanMap({ selected, onSelect, showLabels, animated }: OceanMapProps) {
  const ids = useSvgIds('sea', 'arrowRed', 'arrowBlue');
  return (
    <div className="flex items-center overflow-x-auto rounded-2xl bg-gradient-to-b from-sky-950 to-blue-950">
      <LayeredScene
        viewBox={`0 0 ${MAP_SIZE.width} ${MAP_SIZE.height}`}
        label="世界主要洋流分布示意图"
        interactive
        className="mx-auto w-full max-w-[900px]"
        style={MAP_STYLE}
        still={<OceanBackdrop id={ids.sea} />}
      >
        <CurrentMarkers ids={ids} />
        {CURRENT_LINES.map((line) => (
          <Current key={line.key} line={line} ids={ids} selected={line.id !== null && line.id === selected} onSelect={onSelect} animated={animated} />
        ))}
        {showLabels ? <CurrentLabels /> : null}
        <Equator />
        <FishingGround showLabel={showLabels} />
      </LayeredScene>
    </div>
  );
}

const CurrentMarkers = memo(function CurrentMarkers({ ids }: { ids: MapIds }) {
  return (
    <defs>
      <marker id={ids.arrowRed} viewBox="0 0 10 7" markerWidth={15} markerHeight={10.5} markerUnits="userSpaceOnUse" refX={9} refY={3.5} orient="auto">
        <polygon points="0 0, 10 3.5, 0 7" fill={COLOURS.warm} />
      </marker>
      <marker id={ids.arrowBlue} viewBox="0 0 10 7" markerWidth={15} markerHeight={10.5} markerUnits="userSpaceOnUse" refX={9} refY={3.5} orient="auto">
        <polygon points="0 0, 10 3.5, 0 7" fill={COLOURS.cold} />
      </marker>
    </defs>
  );
});

/** Water, swells, specks and the continents: drawn once per visit. */
const OceanBackdrop = memo(function OceanBackdrop({ id }: { id: string }) {
  return (
    <>
      <defs>
        <clipPath id={id}>
          <rect width={MAP_SIZE.width} height={MAP_SIZE.height} rx={18} />
        </clipPath>
      </defs>
      <g clipPath={`url(#${id})`}>
        <rect width={MAP_SIZE.width} height={MAP_SIZE.height} fill="#082f49" />
        <StarField stars={SPECKS} fill="#e0f2fe" />
        {LAND.map((land) => (
          <polygon key={land.id} points={polygonPoints(land.points.map(project))} fill="#22c55e" opacity={0.8} strokeLinejoin="round" />
        ))}
      </g>
    </>
  );
});

interface CurrentProps {
  line: CurrentLine;
  ids: MapIds;
  selected: boolean;
  onSelect: (id: CurrentId) => void;
  animated: boolean;
}

const Current = memo(function Current({ line, ids, selected, onSelect, animated }: CurrentProps) {
  const d = pathData(projectPath(line.path));
  const id = line.id;
  const stroke = (
    <path
      d={d}
      fill="none"
      stroke={COLOURS[line.type]}
      strokeWidth={line.width}
      strokeLinecap="round"
      strokeDasharray={line.dash.join(' ')}
      markerEnd={`url(#${line.type === 'warm' ? ids.arrowRed : ids.arrowBlue})`}
    >
      {animated ? <animate attributeName="stroke-dashoffset" from={dashRun(line.dash)} to={0} dur="1.8s" repeatCount="indefinite" /> : null}
    </path>
  );
  if (id === null) return <g data-current="continuation">{stroke}</g>;
  const info = CURRENTS.find((c) => c.id === id)!;
  const choose = () => onSelect(id);
  const onKey = (e: KeyboardEvent) => {
    if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      choose();
    }
  };
  return (
    <g
      role="button"
      tabIndex={0}
      aria-label={info.name}
      aria-pressed={selected}
      data-current={id}
      opacity={selected ? 1 : 0.7}
      onClick={choose}
      onKeyDown={onKey}
      className="cursor-pointer outline-none [&:focus-visible>path:first-child]:[stroke:#fde68a]"
    >
      {/* A wide invisible stroke makes the thin line easy to hit. */}
      <path d={d} fill="none" stroke="transparent" strokeWidth={16} strokeLinecap="round" />
      {stroke}
    </g>
  );
});

const CurrentLabels = memo(function CurrentLabels() {
  return (
    <g fontSize={LABEL_SIZE} fontWeight={800} textAnchor="middle" pointerEvents="none">
      {CURRENT_LINES.map((line) => {
        if (!line.label) return null;
        const at = project(line.label.at);
        return (
          <text key={line.key} x={at.x} y={at.y} fill={LABEL_COLOURS[line.type]}>
            {line.label.text}
          </text>
        );
      })}
    </g>
  );
});

const Equator = memo(function Equator() {
  return (
    <g pointerEvents="none">
      <line x1={0} y1={EQUATOR_Y} x2={MAP_SIZE.width} y2={EQUATOR_Y} stroke="#e0f2fe" strokeWidth={1} strokeDasharray="10,5" opacity={0.36} />
      <text x={10} y={EQUATOR_Y - 5} fill="#e0f2fe" fontSize={LABEL_SIZE} opacity={0.85}>
        赤道
      </text>
    </g>
  );
});

const GROUND_AT = project(FISHING_GROUND.at);
const GROUND_LABEL_AT = project(FISHING_GROUND.label.at);

function FishingGround({ showLabel }: { showLabel: boolean }) {
  return (
    <g pointerEvents="none">
      <circle cx={GROUND_AT.x} cy={GROUND_AT.y} r={FISHING_GROUND.r * MAP.perDegree} fill="#fbbf24" fillOpacity={0.6} />
      <text x={GROUND_AT.x} y={GROUND_AT.y} fontSize={10} textAnchor="middle" dominantBaseline="central">
        🐟
      </text>
      {showLabel ? (
        <text x={GROUND_LABEL_AT.x} y={GROUND_LABEL_AT.y} fill="#fde68a" fontSize={LABEL_SIZE} fontWeight={800} textAnchor="middle">
          {FISHING_GROUND.label.text}
        </text>
      ) : null}
    </g>
  );
}
