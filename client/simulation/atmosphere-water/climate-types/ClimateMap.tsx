import { memo, type KeyboardEvent } from 'react';
import { polygonPoints } from '../../shared/geometry';
import { LayeredScene } from '../../shared/LayeredScene';
import { useSvgIds } from '../../shared/useSvgIds';
import {
  CITIES,
  CLIMATE_TYPES,
  CONTINENT_LABELS,
  LAND_OUTLINES,
  PARALLELS,
  cityPoint,
  climateBox,
  climateBoxes,
  symbolAnchor,
  type ClimateId,
  type ClimateType,
  type MapBox,
  type Parallel,
} from './model';

type MapIds = Record<'sky' | 'sun' | 'snow' | 'rain' | 'glow' | 'sunGlow', string>;

export interface ClimateMapProps {
  selectedClimateId: ClimateId;
  selectedCity: string;
  onCity: (name: string) => void;
  /** Run the repeating symbol and outline animations. */
  animated: boolean;
}

// At least 320 px high: narrow screens scroll the map sideways rather than shrink it.
const MAP_STYLE = { minWidth: 680 } as const;
const FADE = { transition: 'fill-opacity 500ms ease, stroke-opacity 500ms ease' } as const;

/** The world map: land, parallels, the twelve climate boxes, the cities, and a weather symbol over the selected box. */
export function ClimateMap({ selectedClimateId, selectedCity, onCity, animated }: ClimateMapProps) {
  const ids = useSvgIds('sky', 'sun', 'snow', 'rain', 'glow', 'sunGlow');
  const selected = CLIMATE_TYPES.find((t) => t.id === selectedClimateId) ?? CLIMATE_TYPES[0];
  return (
    <div className="overflow-x-auto rounded-2xl">
      <LayeredScene
        viewBox="0 0 800 380"
        label="全球气候类型分布示意图"
        interactive
        style={MAP_STYLE}
        still={<StillMap ids={ids} selectedId={selected.id} />}
      >
        <SymbolDefs ids={ids} />
        <SelectedOutline type={selected} animated={animated} />
        <CityDots selectedCity={selectedCity} onCity={onCity} />
        <WeatherSymbol type={selected} ids={ids} animated={animated} />
      </LayeredScene>
    </div>
  );
}

const StillMap = memo(function StillMap({ ids, selectedId }: { ids: MapIds; selectedId: ClimateId }) {
  return (
    <>
      <MapBackdrop ids={ids} />
      <ClimateBoxes selectedId={selectedId} glow={ids.glow} />
      <ContinentNames />
    </>
  );
});

/** Definitions, backdrop, panel, land and parallels: drawn once per visit. */
const MapBackdrop = memo(function MapBackdrop({ ids }: { ids: MapIds }) {
  return (
    <>
      <defs>
        <linearGradient id={ids.sky} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0%" stopColor="#e0f2fe" />
          <stop offset="55%" stopColor="#d1fae5" />
          <stop offset="100%" stopColor="#fef3c7" />
        </linearGradient>
        <GlowFilter id={ids.glow} />
      </defs>
      <rect width={800} height={380} fill={`url(#${ids.sky})`} />
      <rect x={30} y={30} width={740} height={320} rx={16} fill="#ffffff" fillOpacity={0.85} stroke="#cbd5e1" />
      <g fill="#d6e4cf" fillOpacity={0.75} stroke="#a8b8a0" strokeWidth={0.6} strokeLinejoin="round" aria-hidden="true">
        {LAND_OUTLINES.map((land) => (
          <polygon key={land.id} points={polygonPoints(land.points)} />
        ))}
      </g>
      {PARALLELS.map((p) => (
        <ParallelLine key={p.label} parallel={p} />
      ))}
    </>
  );
});

function ParallelLine({ parallel }: { parallel: Parallel }) {
  const equator = parallel.kind === 'equator';
  return (
    <g>
      <line
        x1={40}
        y1={parallel.y}
        x2={760}
        y2={parallel.y}
        stroke={equator ? '#ef4444' : parallel.kind === 'polar' ? '#94a3b8' : '#cbd5e1'}
        strokeWidth={equator ? 2 : 0.8}
        strokeDasharray={equator ? undefined : '4,4'}
      />
      <text x={770} y={parallel.y + 3} fontSize={9} fill="#94a3b8">
        {parallel.label}
      </text>
    </g>
  );
}

const ClimateBoxes = memo(function ClimateBoxes({ selectedId, glow }: { selectedId: ClimateId; glow: string }) {
  return (
    <g>
      {CLIMATE_TYPES.map((type) => {
        const on = type.id === selectedId;
        return climateBoxes(type).map((box, i) => (
          <rect
            key={`${type.id}-${i}`}
            data-climate-box={type.id}
            data-selected={on || undefined}
            x={box.x}
            y={box.y}
            width={box.width}
            height={box.height}
            rx={8}
            fill={type.colour}
            fillOpacity={on ? 0.7 : 0.15}
            stroke={type.colour}
            strokeWidth={on ? 2.5 : 0}
            filter={on ? `url(#${glow})` : undefined}
            style={FADE}
          />
        ));
      })}
    </g>
  );
});

function GlowFilter({ id }: { id: string }) {
  return (
    <filter id={id} x="-20%" y="-20%" width="140%" height="140%">
      <feGaussianBlur stdDeviation={2} result="blur" />
      <feMerge>
        <feMergeNode in="blur" />
        <feMergeNode in="SourceGraphic" />
      </feMerge>
    </filter>
  );
}

const SymbolDefs = memo(function SymbolDefs({ ids }: { ids: MapIds }) {
  return (
    <defs>
      <radialGradient id={ids.sun}>
        <stop offset="0%" stopColor="#fbbf24" />
        <stop offset="100%" stopColor="#f59e0b" />
      </radialGradient>
      <radialGradient id={ids.snow}>
        <stop offset="0%" stopColor="#e0f2fe" />
        <stop offset="100%" stopColor="#bae6fd" />
      </radialGradient>
      <linearGradient id={ids.rain} x1="0" y1="0" x2="0" y2="1">
        <stop offset="0%" stopColor="#38bdf8" />
        <stop offset="100%" stopColor="#0284c7" />
      </linearGradient>
      <GlowFilter id={ids.sunGlow} />
    </defs>
  );
});

/** The selected box's second, dashed outline, its dashes running round without end. */
const SelectedOutline = memo(function SelectedOutline({ type, animated }: { type: ClimateType; animated: boolean }) {
  return (
    <>
      {climateBoxes(type).map((box, i) => (
        <rect key={i} x={box.x} y={box.y} width={box.width} height={box.height} rx={8} fill="none" stroke={type.colour} strokeWidth={2} strokeDasharray="6 3" opacity={0.8} pointerEvents="none">
          {animated ? <animate attributeName="stroke-dashoffset" from={18} to={0} dur="1.5s" repeatCount="indefinite" /> : null}
        </rect>
      ))}
    </>
  );
});

const CityDots = memo(function CityDots({ selectedCity, onCity }: { selectedCity: string; onCity: (name: string) => void }) {
  return (
    <g>
      {CITIES.map((city) => {
        const p = cityPoint(city);
        const on = city.name === selectedCity;
        const choose = () => onCity(city.name);
        const onKey = (e: KeyboardEvent) => {
          if (e.key === 'Enter' || e.key === ' ') {
            e.preventDefault();
            choose();
          }
        };
        return (
          <g
            key={city.name}
            role="button"
            tabIndex={0}
            aria-label={`${city.name}气候数据`}
            aria-pressed={on}
            onClick={choose}
            onKeyDown={onKey}
            className="cursor-pointer outline-none [&:focus-visible>circle:nth-child(2)]:[stroke:#0f172a]"
          >
            <circle cx={p.x} cy={p.y} r={10} fill="transparent" />
            <circle cx={p.x} cy={p.y} r={on ? 6 : 4} fill="#ef4444" stroke="#ffffff" strokeWidth={2} />
            {on ? (
              <text x={p.x} y={p.y - 10} textAnchor="middle" fontSize={10} fontWeight={700} fill="#ef4444">
                {city.name}
              </text>
            ) : null}
          </g>
        );
      })}
    </g>
  );
});

const ContinentNames = memo(function ContinentNames() {
  return (
    <g fill="#64748b" opacity={0.5} fontWeight={700} textAnchor="middle" aria-hidden="true">
      {CONTINENT_LABELS.map((n) => (
        <text key={n.name} x={n.x} y={n.y} fontSize={n.fontSize} dominantBaseline="central">
          {n.name}
        </text>
      ))}
    </g>
  );
});

interface SymbolProps {
  type: ClimateType;
  ids: MapIds;
  animated: boolean;
}

/** The weather of the selected type over its box; every motion repeats without end. */
const WeatherSymbol = memo(function WeatherSymbol({ type, ids, animated }: SymbolProps) {
  const box = climateBox(type);
  const { x: cx, y: cy } = symbolAnchor(box);
  const w = box.width;
  const a = animated;
  return (
    <g pointerEvents="none" data-weather-symbol={type.icon}>
      {type.icon === 'rain' ? <Rain cx={cx} cy={cy} w={w} fill={ids.rain} animated={a} /> : null}
      {type.icon === 'sun' ? <Sun cx={cx} cy={cy} w={w} ids={ids} animated={a} /> : null}
      {type.icon === 'snow' ? <Snow cx={cx} cy={cy} w={w} fill={ids.snow} animated={a} /> : null}
      {type.icon === 'wind' ? <Wind cx={cx} cy={cy} w={w} animated={a} /> : null}
      {type.icon === 'mixed' ? <Mixed cx={cx} cy={cy} w={w} animated={a} /> : null}
    </g>
  );
});

type Place = Pick<MapBox, 'cx' | 'cy'> & { w: number; animated: boolean };

function Rain({ cx, cy, w, fill, animated }: Place & { fill: string }) {
  return (
    <>
      {Array.from({ length: 8 }, (_, k) => {
        const x = cx - 0.3 * w + (k % 4) * 0.2 * w;
        const dur = `${0.8 + 0.3 * k}s`;
        const begin = `${0.25 * k}s`;
        return (
          <line key={k} x1={x} x2={x} y1={cy - 30} y2={cy + 10} stroke={`url(#${fill})`} strokeWidth={2} strokeLinecap="round" opacity={animated ? 0 : 0.6}>
            {animated ? (
              <>
                <animate attributeName="y1" values={`${cy - 30};${cy + 20}`} dur={dur} begin={begin} repeatCount="indefinite" />
                <animate attributeName="y2" values={`${cy + 10};${cy + 60}`} dur={dur} begin={begin} repeatCount="indefinite" />
                <animate attributeName="opacity" values="0;0.9;0" dur={dur} begin={begin} repeatCount="indefinite" />
              </>
            ) : null}
          </line>
        );
      })}
    </>
  );
}

const RAY_DIRECTIONS = [
  [1, 0],
  [0, 1],
  [-1, 0],
  [0, -1],
] as const;

function Sun({ cx, cy, w, ids, animated }: Place & { ids: MapIds }) {
  const sx = cx + 0.3 * w;
  const sy = cy - 20;
  return (
    <>
      {RAY_DIRECTIONS.map(([dx, dy], k) => (
        <line
          key={k}
          x1={sx + dx * 20}
          y1={sy + dy * 20}
          x2={sx + dx * 42}
          y2={sy + dy * 42}
          stroke="#fbbf24"
          strokeWidth={3}
          strokeLinecap="round"
          opacity={0.5}
        >
          {animated ? <animate attributeName="opacity" values="0.3;0.7;0.3" dur="2s" begin={`${0.3 * k}s`} repeatCount="indefinite" /> : null}
        </line>
      ))}
      <circle cx={sx} cy={sy} r={14} fill={`url(#${ids.sun})`} filter={`url(#${ids.sunGlow})`}>
        {animated ? <animate attributeName="r" values="14;18;14" dur="2s" repeatCount="indefinite" /> : null}
      </circle>
    </>
  );
}

function Snow({ cx, cy, w, fill, animated }: Place & { fill: string }) {
  return (
    <>
      {Array.from({ length: 6 }, (_, k) => {
        const x = cx - 0.3 * w + (k % 3) * 0.25 * w;
        const dur = `${1.5 + 0.4 * k}s`;
        const begin = `${0.3 * k}s`;
        return (
          <circle key={k} cx={x} cy={animated ? cy - 30 : cy - 12 + 12 * (k % 3)} r={4} fill={`url(#${fill})`} stroke="#7dd3fc" strokeWidth={0.6} opacity={animated ? 0 : 0.9}>
            {animated ? (
              <>
                <animate attributeName="cy" values={`${cy - 30};${cy + 30}`} dur={dur} begin={begin} repeatCount="indefinite" />
                <animate attributeName="opacity" values="0;1;0" dur={dur} begin={begin} repeatCount="indefinite" />
              </>
            ) : null}
          </circle>
        );
      })}
    </>
  );
}

function Wind({ cx, cy, w, animated }: Place) {
  return (
    <>
      {Array.from({ length: 3 }, (_, k) => {
        const y = cy - 10 + 12 * k;
        // Control point twice as far up as the curve's middle, so the curve passes through (cx, y − 10).
        const d = `M ${cx - 0.3 * w} ${y} Q ${cx} ${y - 20} ${cx + 0.3 * w} ${y}`;
        return (
          <path key={k} d={d} fill="none" stroke="#94a3b8" strokeWidth={2} strokeLinecap="round" opacity={0.55}>
            {animated ? <animate attributeName="opacity" values="0.3;0.8;0.3" dur="3s" repeatCount="indefinite" /> : null}
          </path>
        );
      })}
    </>
  );
}

function Mixed({ cx, cy, w, animated }: Place) {
  return (
    <>
      <circle cx={cx + 0.25 * w} cy={cy - 15} r={10} fill="#fbbf24" opacity={0.85}>
        {animated ? <animate attributeName="opacity" values="0.7;1;0.7" dur="3s" repeatCount="indefinite" /> : null}
      </circle>
      {Array.from({ length: 4 }, (_, k) => {
        const x = cx - 0.2 * w + 0.15 * w * k;
        const begin = `${0.5 * k}s`;
        return (
          <line key={k} x1={x} x2={x} y1={cy - 20} y2={cy + 5} stroke="#0284c7" strokeWidth={1.5} strokeLinecap="round" opacity={animated ? 0 : 0.5}>
            {animated ? (
              <>
                <animate attributeName="y1" values={`${cy - 20};${cy + 5}`} dur="1.5s" begin={begin} repeatCount="indefinite" />
                <animate attributeName="y2" values={`${cy + 5};${cy + 30}`} dur="1.5s" begin={begin} repeatCount="indefinite" />
                <animate attributeName="opacity" values="0;0.7;0" dur="1.5s" begin={begin} repeatCount="indefinite" />
              </>
            ) : null}
          </line>
        );
      })}
    </>
  );
}
