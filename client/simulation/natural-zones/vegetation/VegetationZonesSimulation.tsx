import { useMemo, useState } from 'react';
import { inkOn } from '../../../lib/display';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { BELTS, BELT_ORDER, type BeltId } from '../shared/belts';
import { ClimateChart } from '../shared/ClimateChart';
import { BeltGlyph } from '../shared/Glyphs';
import { sceneText } from '../shared/layout';
import { useSceneWidth } from '../shared/useSceneWidth';
import {
  DEFAULT_PLACE,
  PLACES,
  PRECIPITATION_RANGE,
  TEMPERATURE_RANGE,
  VEGETATION_FRAME,
  VEGETATION_KEY_POINTS,
  VEGETATION_OBSERVE,
  chartRegions,
  vegetationReadout,
} from './model';

export const VegetationZonesSimulation = framedView('VegetationZonesSimulation', VEGETATION_FRAME, VegetationScene);
export default VegetationZonesSimulation;

const PLACE_CHOICES = PLACES.map((p) => ({ key: p.name, label: p.name }));

function VegetationScene() {
  const [annualC, setAnnualC] = useState(DEFAULT_PLACE.annualC);
  const [mm, setMm] = useState(DEFAULT_PLACE.precipitationMm);
  const [ref, width] = useSceneWidth<HTMLDivElement>();
  const text = sceneText(width);
  const r = vegetationReadout(annualC, mm);
  const regions = useMemo(() => chartRegions(), []);
  const fields = regions.map((g, i) => ({ key: `${g.belt}-${i}`, ...g, colour: BELTS[g.belt].colour, selected: g.belt === r.belt }));
  const place = PLACES.find((p) => p.annualC === annualC && p.precipitationMm === mm)?.name ?? null;
  return (
    <>
      <p className="text-sm leading-relaxed text-[var(--text-secondary)]">{VEGETATION_OBSERVE}</p>
      <div ref={ref} className="grid gap-3 lg:grid-cols-[minmax(0,3fr)_minmax(0,2fr)]">
        <div className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-2">
          <ClimateChart
            fields={fields}
            temperature={TEMPERATURE_RANGE}
            precipitation={PRECIPITATION_RANGE}
            point={{ t: annualC, p: mm }}
            height={text.compact ? 280 : 360}
            fontSize={text.small}
          />
        </div>
        <Landscape belt={r.belt} fontSize={text.main} />
      </div>
      <ul className="flex flex-wrap gap-1.5" aria-label="图例">
        {BELT_ORDER.map((id) => (
          <li
            key={id}
            className={`rounded px-2 py-0.5 text-xs font-semibold ${id === r.belt ? 'ring-2 ring-[var(--text-primary)]' : ''}`}
            style={{ background: BELTS[id].colour, color: inkOn(BELTS[id].colour) }}
          >
            {BELTS[id].vegetation}
          </li>
        ))}
      </ul>
      <div className="control-panel grid gap-3 md:grid-cols-2">
        <SliderControl label="年均温" value={annualC} {...TEMPERATURE_RANGE} display={`${annualC}°C`} onChange={setAnnualC} />
        <SliderControl label="年降水量" value={mm} {...PRECIPITATION_RANGE} display={`${mm} mm`} onChange={setMm} />
        <div className="md:col-span-2">
          <div className="control-label mb-1">典型地点</div>
          <ChoiceButtons
            label="典型地点"
            choices={PLACE_CHOICES}
            value={place}
            onChange={(name) => {
              const p = PLACES.find((x) => x.name === name)!;
              setAnnualC(p.annualC);
              setMm(p.precipitationMm);
            }}
            className="grid grid-cols-3 gap-2 sm:grid-cols-6"
          />
        </div>
      </div>
      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        <InfoCard title="植被类型" value={r.vegetation} kind="text" note={r.note} />
        <InfoCard title="温度带" value={r.heat} kind="text" />
        <InfoCard title="最热月均温（推算）" value={r.warmestC} unit="°C" />
        <InfoCard title="主要限制" value={r.limit} kind="text" />
      </div>
      <KeyPointList items={VEGETATION_KEY_POINTS} />
    </>
  );
}

/** A strip of the vegetation the point falls in, drawn from its belt. */
function Landscape({ belt, fontSize }: { belt: BeltId; fontSize: number }) {
  const info = BELTS[belt];
  const W = 400;
  const H = 260;
  const ground = 200;
  const ice = belt === 'ice';
  return (
    <div className="min-h-[220px] overflow-hidden rounded-2xl border border-[var(--border-color)]">
      <svg viewBox={`0 0 ${W} ${H}`} preserveAspectRatio="xMidYMax slice" className="block h-full w-full" role="img" aria-label={`${info.vegetation}景观示意`} data-testid="landscape" data-belt={belt}>
        <rect width={W} height={ground} fill={ice ? '#dbeafe' : belt.includes('desert') ? '#fde68a' : '#e0f2fe'} />
        <rect y={ground} width={W} height={H - ground} fill={info.colour} />
        {Array.from({ length: 7 }, (_, k) => (
          <BeltGlyph key={k} belt={belt} x={40 + k * 53 + (k % 2) * 8} y={ground + 4 + (k % 2) * 10} size={belt === 'rainforest' ? 150 : 110} />
        ))}
        <text x={W / 2} y={H - 18} textAnchor="middle" fontSize={Math.round(fontSize * 1.6)} fontWeight={800} fill={inkOn(info.colour)}>
          {info.vegetation}
        </text>
      </svg>
    </div>
  );
}
