import { memo, useCallback, useId, useMemo, useState, type CSSProperties } from 'react';
import { DATA_INK_CLASS } from '../../../lib/display';
import { useReducedMotion } from 'framer-motion';
import { Bar, CartesianGrid, ComposedChart, Legend, Line, Tooltip, XAxis, YAxis } from 'recharts';
import { ChartBox } from '../../shared/ChartBox';
import { KeyPointList } from '../../shared/KeyPointList';
import { ChoiceButton } from '../../shared/ChoiceButton';
import { framedView } from '../../shared/SceneFrame';
import { ClimateMap } from './ClimateMap';
import {
  CITIES,
  CLIMATE_FRAME,
  CLIMATE_KEY_POINTS,
  CLIMATE_TYPES,
  DEFAULT_CITY,
  DEFAULT_CLIMATE,
  ZONE_BADGES,
  ZONE_COLOURS,
  buttonInk,
  cityByName,
  cityOptionText,
  climateDetail,
  climateType,
  climographRows,
  precipitationFill,
  readingLines,
  temperatureColour,
  temperatureSegment,
  type City,
  type ClimateId,
} from './model';

type InfoTab = 'theory' | 'real';

const BUTTON_INKS = Object.fromEntries(CLIMATE_TYPES.map((t) => [t.id, buttonInk(t.colour)])) as Record<ClimateId, ReturnType<typeof buttonInk>>;

/** One view for `climate-types` and `vegetation-zones`; it looks the same in every mode. */
export const ClimateTypesSimulation = framedView('ClimateTypesSimulation', CLIMATE_FRAME, ClimateTypesContent);

export default ClimateTypesSimulation;

function ClimateTypesContent() {
  const [selectedClimateId, setSelectedClimateId] = useState<ClimateId>(DEFAULT_CLIMATE);
  const [infoTab, setInfoTab] = useState<InfoTab>('theory');
  const [selectedCity, setSelectedCity] = useState(DEFAULT_CITY);
  const animated = !useReducedMotion();

  const pickCityOnMap = useCallback((name: string) => {
    setSelectedCity(name);
    setInfoTab('real');
  }, []);

  return (
    <>
      <ClimateMap selectedClimateId={selectedClimateId} selectedCity={selectedCity} onCity={pickCityOnMap} animated={animated} />

      <div className="grid grid-cols-3 gap-2 sm:grid-cols-4 lg:grid-cols-6" role="group" aria-label="气候类型">
        {CLIMATE_TYPES.map((type) => {
          const on = type.id === selectedClimateId;
          const ink = BUTTON_INKS[type.id];
          return (
            <button
              key={type.id}
              type="button"
              aria-pressed={on}
              onClick={() => setSelectedClimateId(type.id)}
              className={`rounded-xl px-2 py-2 text-sm font-semibold transition ${on ? '' : DATA_INK_CLASS}`}
              style={
                on
                  ? { ...ink.selected, border: `2px solid ${ink.selected.backgroundColor}`, boxShadow: `0 4px 12px ${type.colour}40` }
                  : { background: `${type.colour}20`, border: `1px solid ${type.colour}30`, '--ink-light': ink.idleLight, '--ink-dark': ink.idleDark } as CSSProperties
              }
            >
              {type.name}
            </button>
          );
        })}
      </div>

      <div className="flex gap-2" role="group" aria-label="信息卡片">
        <ChoiceButton selected={infoTab === 'theory'} onClick={() => setInfoTab('theory')} title="理论模型" className={TAB_CLASS} />
        <ChoiceButton selected={infoTab === 'real'} onClick={() => setInfoTab('real')} title="真实数据" className={TAB_CLASS} />
      </div>

      {infoTab === 'theory' ? (
        <TheoryCard id={selectedClimateId} />
      ) : (
        <RealDataCard city={cityByName(selectedCity)} onCity={setSelectedCity} animated={animated} />
      )}

      <KeyPointList items={CLIMATE_KEY_POINTS} />
    </>
  );
}

const TAB_CLASS = 'rounded-lg px-4 py-1.5 text-sm';

const TheoryCard = memo(function TheoryCard({ id }: { id: ClimateId }) {
  const type = climateType(id);
  const detail = climateDetail(id);
  const [min, max] = detail.range;
  const segment = temperatureSegment(detail.range);
  const minColour = temperatureColour(min);
  const rainFill = precipitationFill(detail.annualMm);
  const zoneColour = ZONE_COLOURS[type.zone];
  return (
    <section
      className="space-y-4 rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4"
      style={{ borderLeft: `4px solid ${type.colour}` }}
      aria-label="理论模型"
    >
      <h3 className="flex items-center gap-2 text-base font-bold">
        <span className="inline-block h-3 w-3 rounded-sm" style={{ background: type.colour }} aria-hidden="true" />
        {type.name}气候
        <span className="rounded-full px-2 py-0.5 text-xs font-semibold" style={{ color: zoneColour, background: `${zoneColour}20` }}>
          {ZONE_BADGES[type.zone]}
        </span>
      </h3>

      <div>
        <div className="mb-1 text-sm font-semibold text-[var(--text-secondary)]">气温范围</div>
        <div className="relative h-3 overflow-hidden rounded-full bg-[var(--bg-tertiary)]" data-testid="temperature-track">
          <div
            className="absolute inset-y-0 rounded-full transition-all duration-700 ease-out"
            data-testid="temperature-segment"
            style={{
              left: `${segment.left}%`,
              width: `${segment.width}%`,
              background: `linear-gradient(90deg, ${minColour}, ${temperatureColour(max)})`,
            }}
          />
        </div>
        <div className="mt-1 flex justify-between text-[11px] text-[var(--text-tertiary)]">
          <span>-60°C</span>
          <span>0°C</span>
          <span>40°C</span>
        </div>
        <div className="mt-1 flex justify-between text-sm font-bold tabular-nums" style={{ color: minColour }}>
          <span>{min}°C</span>
          <span>{max}°C</span>
        </div>
      </div>

      <div>
        <div className="mb-1 text-sm font-semibold text-[var(--text-secondary)]">年降水量</div>
        <div className="h-3 overflow-hidden rounded-full bg-[var(--bg-tertiary)]">
          <div
            className="h-full rounded-full bg-gradient-to-r from-cyan-400 to-blue-600 transition-all duration-700 ease-out"
            data-testid="precipitation-bar"
            style={{ width: `${rainFill}%` }}
          />
        </div>
        <div className="mt-1 text-sm font-bold tabular-nums text-blue-600 dark:text-blue-300">{detail.annualMm}mm</div>
      </div>

      <ul className="grid gap-1.5 text-sm text-[var(--text-secondary)] sm:grid-cols-2">
        <li>气温：{detail.temperature}</li>
        <li>降水：{detail.precipitation}</li>
        <li>分布：{detail.distribution}</li>
        <li>成因：{detail.cause}</li>
      </ul>
    </section>
  );
});

const TOOLTIP_STYLE = { background: '#ffffff', border: '1px solid #e2e8f0', borderRadius: 8, fontSize: 12 } as const;
const AXIS_TICK = { fontSize: 10 } as const;

function RealDataCard({ city, onCity, animated }: { city: City; onCity: (name: string) => void; animated: boolean }) {
  const selectId = useId();
  const rows = useMemo(() => climographRows(city), [city]);
  const [beltLine, typeLine] = readingLines(city);
  const cards = [
    { title: '年均温', value: city.annualMeanC, unit: '°C' },
    { title: '年降水', value: city.annualMm, unit: 'mm' },
    { title: '气候类型', value: city.climateName, unit: '' },
    { title: '纬度', value: city.latitude, unit: '°N' },
  ];
  return (
    <section className="space-y-4 rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4" aria-label="真实数据">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <h3 className="text-base font-bold">中国主要城市气候数据</h3>
        <label htmlFor={selectId} className="sr-only">
          选择城市
        </label>
        <select
          id={selectId}
          value={city.name}
          onChange={(e) => onCity(e.target.value)}
          className="rounded-lg border border-[var(--border-color)] bg-[var(--bg-primary)] px-2 py-1 text-sm text-[var(--text-primary)]"
        >
          {CITIES.map((c) => (
            <option key={c.name} value={c.name}>
              {cityOptionText(c)}
            </option>
          ))}
        </select>
      </div>

      <div className="grid grid-cols-2 gap-2 md:grid-cols-4">
        {cards.map((card) => (
          <div key={card.title} className="info-card">
            <span className="info-card-title">{card.title}</span>
            <span className="info-card-value">
              {card.value}
              {card.unit ? <span className="info-card-unit">{card.unit}</span> : null}
            </span>
          </div>
        ))}
      </div>

      <div className="rounded-xl bg-[var(--bg-tertiary)] px-3 py-2 text-sm leading-relaxed text-[var(--text-secondary)]" aria-label="气候判读">
        <div>{beltLine}</div>
        <div>{typeLine}</div>
      </div>

      <div className="h-64 w-full" data-testid="climograph">
        <ChartBox height={256}>
          <ComposedChart data={rows} margin={{ top: 8, right: 4, bottom: 0, left: -12 }}>
            <CartesianGrid strokeDasharray="3 3" stroke="#e2e8f0" />
            <XAxis dataKey="month" stroke="#64748b" tick={AXIS_TICK} />
            <YAxis yAxisId="temperature" stroke="#ef4444" tick={AXIS_TICK} />
            <YAxis yAxisId="precipitation" orientation="right" stroke="#3b82f6" tick={AXIS_TICK} />
            <Tooltip contentStyle={TOOLTIP_STYLE} />
            <Legend wrapperStyle={AXIS_TICK} />
            <Bar yAxisId="precipitation" dataKey="precipitation" name="降水量(mm)" fill="#3b82f6" radius={[4, 4, 0, 0]} isAnimationActive={animated} />
            <Line
              yAxisId="temperature"
              type="monotone"
              dataKey="temperature"
              name="气温(°C)"
              stroke="#ef4444"
              strokeWidth={2}
              dot={{ r: 3 }}
              isAnimationActive={animated}
            />
          </ComposedChart>
        </ChartBox>
      </div>
    </section>
  );
}
