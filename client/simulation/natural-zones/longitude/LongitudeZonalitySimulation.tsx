import { useMemo, useState } from 'react';
import { SliderControl } from '../../../lib/SliderControl';
import { InfoCard } from '../../shared/InfoCard';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { TransectScene, type TransectCurve } from '../shared/TransectScene';
import {
  COAST_RANGE,
  DEFAULT_COAST_MM,
  DEFAULT_DISTANCE,
  DISTANCE_RANGE,
  LONGITUDE_FRAME,
  LONGITUDE_KEY_POINTS,
  LONGITUDE_OBSERVE,
  inlandBelts,
  longitudeReadout,
  precipitationAt,
  precipitationCurve,
} from './model';

export const LongitudeZonalitySimulation = framedView('LongitudeZonalitySimulation', LONGITUDE_FRAME, LongitudeScene);
export default LongitudeZonalitySimulation;

const SEA_KM = 350;
const TICKS = [
  { at: -SEA_KM / 2, text: '海洋' },
  { at: 0, text: '海岸' },
  { at: 1000, text: '1000 km' },
  { at: 2000, text: '2000 km' },
  { at: 3000, text: '3000 km' },
];

function kmText(km: number | null): string {
  return km === null ? '沿海已不足' : `距海约 ${km} km`;
}

function LongitudeScene() {
  const [distance, setDistance] = useState(DEFAULT_DISTANCE);
  const [coastMm, setCoastMm] = useState(DEFAULT_COAST_MM);
  const runs = useMemo(() => inlandBelts(coastMm), [coastMm]);
  const curves = useMemo<TransectCurve[]>(
    () => [
      {
        label: '年降水量（mm）',
        colour: '#2563eb',
        points: precipitationCurve(coastMm),
        min: 0,
        max: COAST_RANGE.max,
        levels: [
          { value: 400, text: '400 mm' },
          { value: 200, text: '200 mm' },
        ],
      },
    ],
    [coastMm],
  );
  const r = longitudeReadout(distance, coastMm);
  return (
    <>
      <p className="text-sm leading-relaxed text-[var(--text-secondary)]">{LONGITUDE_OBSERVE}</p>
      <TransectScene
        label={`从沿海到内陆的自然带剖面，标记距海${distance}千米：${r.beltName}`}
        from={-SEA_KM}
        to={DISTANCE_RANGE.max}
        runs={runs}
        curves={curves}
        ticks={TICKS}
        marker={{ at: distance, lines: [`距海 ${distance} km ${r.beltName}`, `年降水 ${r.precipitationMm} mm · ${r.region}`] }}
        decor={(xOf, groundY, size) => <SeaAndMoisture xOf={xOf} groundY={groundY} size={size} coastMm={coastMm} />}
      />
      <div className="control-panel grid gap-3 md:grid-cols-2">
        <SliderControl label="距海距离" value={distance} {...DISTANCE_RANGE} display={`${distance} km`} onChange={setDistance} />
        <SliderControl label="沿海年降水量" value={coastMm} {...COAST_RANGE} display={`${coastMm} mm`} onChange={setCoastMm} />
        <p className="text-xs text-[var(--text-secondary)] md:col-span-2">剖面沿约42°N自海岸伸向大陆内部，热量条件相近，只有水分随距海远近变化</p>
      </div>
      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        <InfoCard title="年降水量" value={r.precipitationMm} unit="mm" />
        <InfoCard title="干湿地区" value={r.region} kind="text" />
        <InfoCard title="自然带" value={r.beltName} kind="text" note={r.note} />
        <InfoCard title="森林 / 荒漠界线" value={`森林止于${kmText(r.forestLimitKm)}`} kind="text" note={`荒漠始于${kmText(r.desertFromKm)}`} />
      </div>
      <KeyPointList items={LONGITUDE_KEY_POINTS} />
    </>
  );
}

/** The sea at the left and arrows of moist air that thin out inland. */
function SeaAndMoisture({ xOf, groundY, size, coastMm }: { xOf: (v: number) => number; groundY: number; size: number; coastMm: number }) {
  const y = groundY - size * 1.5;
  return (
    <g>
      <rect x={xOf(-SEA_KM)} y={groundY} width={xOf(0) - xOf(-SEA_KM)} height={size * 0.5} fill="#3b82f6" />
      {[-250, 450, 1250, 2050].map((d) => {
        const share = precipitationAt(d, coastMm) / COAST_RANGE.max;
        const len = size * 1.3;
        const x = xOf(d);
        return (
          <path
            key={d}
            d={`M ${x} ${y} h ${len} m -8 -6 l 8 6 l -8 6`}
            stroke="#0284c7"
            strokeWidth={1 + 4 * share}
            strokeLinecap="round"
            strokeLinejoin="round"
            fill="none"
            opacity={0.25 + 0.75 * share}
          />
        );
      })}
    </g>
  );
}
