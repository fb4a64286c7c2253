import { useMemo, useState } from 'react';
import { inkOn } from '../../../lib/display';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { ClimateChart } from '../shared/ClimateChart';
import { sceneText } from '../shared/layout';
import { useSceneWidth } from '../shared/useSceneWidth';
import {
  DEFAULT_PLACE,
  PARENT_NAMES,
  PLACES,
  PRECIPITATION_RANGE,
  SOILS,
  SOIL_TYPES_FRAME,
  SOIL_TYPES_KEY_POINTS,
  SOIL_TYPES_OBSERVE,
  TEMPERATURE_RANGE,
  USE_NAMES,
  soilFields,
  soilReadout,
  type LandUse,
  type Parent,
  type SoilState,
  type SoilType,
} from './model';

export const SoilTypesSimulation = framedView('SoilTypesSimulation', SOIL_TYPES_FRAME, SoilTypesScene);
export default SoilTypesSimulation;

const PLACE_CHOICES = PLACES.map((p) => ({ key: p.key, label: p.label }));
const PARENT_CHOICES = (Object.keys(PARENT_NAMES) as Parent[]).map((key) => ({ key, label: PARENT_NAMES[key] }));
const USE_CHOICES = (Object.keys(USE_NAMES) as LandUse[]).map((key) => ({ key, label: USE_NAMES[key] }));

function SoilTypesScene() {
  const [state, setState] = useState<SoilState>(DEFAULT_PLACE.state);
  const set = (patch: Partial<SoilState>) => setState((s) => ({ ...s, ...patch }));
  const [ref, width] = useSceneWidth<HTMLDivElement>();
  const text = sceneText(width);
  const r = soilReadout(state);
  const fields = useMemo(() => soilFields(state.parent), [state.parent]);
  const natural = soilReadout({ ...state, use: 'natural' }).soil.id;
  const chartFields = fields.map((f, i) => ({ key: `${f.soil}-${i}`, ...f, colour: SOILS[f.soil].colour, selected: f.soil === natural }));
  const place = PLACES.find((p) => JSON.stringify(p.state) === JSON.stringify(state))?.key ?? null;
  const shown = [...new Set(fields.map((f) => f.soil)), 'paddy' as const];
  return (
    <>
      <p className="text-sm leading-relaxed text-[var(--text-secondary)]">{SOIL_TYPES_OBSERVE}</p>
      <div ref={ref} className="grid gap-3 lg:grid-cols-[minmax(0,3fr)_minmax(0,2fr)]">
        <div className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
          <ClimateChart
            fields={chartFields}
            temperature={TEMPERATURE_RANGE}
            precipitation={PRECIPITATION_RANGE}
            point={{ t: state.temperatureC, p: state.precipitationMm }}
            height={text.compact ? 280 : 360}
            fontSize={text.small}
          />
        </div>
        <Monolith soil={r.soil} fontSize={text.main} small={text.small} />
      </div>
      <ul className="flex flex-wrap gap-1.5" aria-label="图例">
        {shown.map((id) => (
          <li
            key={id}
            className={`rounded px-2 py-0.5 text-xs font-semibold ${id === r.soil.id ? 'ring-2 ring-[var(--text-primary)]' : ''}`}
            style={{ background: SOILS[id].colour, color: inkOn(SOILS[id].colour) }}
          >
            {SOILS[id].name}
          </li>
        ))}
      </ul>
      <div className="control-panel grid gap-3 md:grid-cols-2">
        <div className="md:col-span-2">
          <div className="control-label mb-1">典型地区</div>
          <ChoiceButtons label="典型地区" choices={PLACE_CHOICES} value={place} onChange={(key) => setState(PLACES.find((p) => p.key === key)!.state)} className="grid grid-cols-3 gap-2 sm:grid-cols-6" />
        </div>
        <SliderControl label="年均温" value={state.temperatureC} {...TEMPERATURE_RANGE} display={`${state.temperatureC}°C`} onChange={(temperatureC) => set({ temperatureC })} />
        <SliderControl label="年降水量" value={state.precipitationMm} {...PRECIPITATION_RANGE} display={`${state.precipitationMm} mm`} onChange={(precipitationMm) => set({ precipitationMm })} />
        <div>
          <div className="control-label mb-1">成土母质</div>
          <ChoiceButtons label="成土母质" choices={PARENT_CHOICES} value={state.parent} onChange={(parent) => set({ parent })} className="grid grid-cols-3 gap-2" />
        </div>
        <div>
          <div className="control-label mb-1">利用方式</div>
          <ChoiceButtons label="利用方式" choices={USE_CHOICES} value={state.use} onChange={(use) => set({ use })} className="grid grid-cols-2 gap-2" />
        </div>
      </div>
      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        <InfoCard title="土壤类型" value={r.soil.name} kind="text" note={r.origin ?? undefined} />
        <InfoCard title="主要分布" value={r.soil.region} kind="text" />
        <InfoCard title="颜色与性质" value={r.soil.nature} kind="text" />
        <InfoCard title="形成原因" value={r.soil.cause} kind="text" />
      </div>
      <KeyPointList items={SOIL_TYPES_KEY_POINTS} />
    </>
  );
}

/** A column of the soil's layers, drawn to scale (cm). */
function Monolith({ soil, fontSize, small }: { soil: SoilType; fontSize: number; small: number }) {
  const total = soil.layers.reduce((s, l) => s + l.cm, 0);
  const W = 360;
  const top = fontSize + 30;
  const H = 300;
  const colW = 110;
  let depth = 0;
  return (
    <div className="overflow-hidden rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)]">
      <svg viewBox={`0 0 ${W} ${top + H + 10}`} className="block h-auto w-full" role="img" aria-label={`${soil.name}剖面`} data-testid="soil-monolith" data-soil={soil.id}>
        <text x={W / 2} y={fontSize + 14} textAnchor="middle" fontSize={fontSize + 4} fontWeight={800} fill="currentColor" className="fill-[var(--text-primary)]">
          {soil.name}
        </text>
        {soil.layers.map((l) => {
          const y = top + (depth / total) * H;
          const h = (l.cm / total) * H;
          depth += l.cm;
          return (
            <g key={l.name}>
              <rect x={20} y={y} width={colW} height={h} fill={l.colour} stroke="#57534e" strokeWidth={0.5} />
              <text x={colW + 30} y={y + h / 2 - 2} fontSize={small + 4} fontWeight={700} className="fill-[var(--text-primary)]">
                {l.name}
              </text>
              <text x={colW + 30} y={y + h / 2 + small + 4} fontSize={small + 3} className="fill-[var(--text-secondary)]">
                约 {l.cm} cm
              </text>
            </g>
          );
        })}
      </svg>
    </div>
  );
}
