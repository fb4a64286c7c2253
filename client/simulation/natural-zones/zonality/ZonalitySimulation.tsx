import { useMemo, useState } from 'react';
import { SliderControl } from '../../../lib/SliderControl';
import { InfoCard } from '../../shared/InfoCard';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import { latitudeText } from '../shared/belts';
import { TransectScene, type TransectCurve } from '../shared/TransectScene';
import {
  CURVE_RANGE_C,
  DEFAULT_LATITUDE,
  LATITUDE_RANGE,
  ZONALITY_FRAME,
  ZONALITY_KEY_POINTS,
  ZONALITY_OBSERVE,
  temperatureCurve,
  transectBelts,
  zonalityReadout,
} from './model';

export const ZonalitySimulation = framedView('ZonalitySimulation', ZONALITY_FRAME, ZonalityScene);
export default ZonalitySimulation;

const TICKS = [
  { at: 0, text: '赤道' },
  { at: 23.5, text: '23.5°N' },
  { at: 40, text: '40°N' },
  { at: 66.5, text: '66.5°N' },
  { at: 90, text: '北极' },
];

function ZonalityScene() {
  const [latitude, setLatitude] = useState(DEFAULT_LATITUDE);
  const runs = useMemo(() => transectBelts(), []);
  const curves = useMemo<TransectCurve[]>(
    () => [
      {
        label: '年均温（°C）',
        colour: '#dc2626',
        points: temperatureCurve().map((p) => [p.latitude, p.annualC] as const),
        min: CURVE_RANGE_C.min,
        max: CURVE_RANGE_C.max,
        levels: [{ value: 0, text: '0°C' }],
      },
    ],
    [],
  );
  const r = zonalityReadout(latitude);
  const lat = latitudeText(latitude);
  return (
    <>
      <p className="text-sm leading-relaxed text-[var(--text-secondary)]">{ZONALITY_OBSERVE}</p>
      <TransectScene
        label={`从赤道到北极的自然带剖面，标记在${lat}：${r.beltName}`}
        from={0}
        to={90}
        runs={runs}
        curves={curves}
        ticks={TICKS}
        marker={{ at: latitude, lines: [`${lat} ${r.beltName}`, `年均温 ${r.annualC}°C`] }}
      />
      <div className="control-panel">
        <SliderControl label="纬度" value={latitude} min={LATITUDE_RANGE.min} max={LATITUDE_RANGE.max} step={LATITUDE_RANGE.step} display={lat} onChange={setLatitude} />
        <p className="text-xs text-[var(--text-secondary)]">剖面为理想大陆西岸（非洲—欧洲西部—北冰洋沿岸），海拔按海平面计</p>
      </div>
      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        <InfoCard title="年均温" value={r.annualC} unit="°C" note={`最热月 ${r.warmestC}°C`} />
        <InfoCard title="年降水量" value={r.precipitationMm} unit="mm" />
        <InfoCard title="热量带" value={r.heat} kind="text" />
        <InfoCard title="自然带" value={r.beltName} kind="text" note={r.note} />
      </div>
      <KeyPointList items={ZONALITY_KEY_POINTS} />
    </>
  );
}
