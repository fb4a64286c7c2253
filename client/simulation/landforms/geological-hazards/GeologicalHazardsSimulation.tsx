import { memo, useCallback, useMemo, useState, type KeyboardEvent } from 'react';
import { Bar, BarChart, CartesianGrid, Legend, Scatter, ScatterChart, Tooltip, XAxis, YAxis, ZAxis } from 'recharts';
import { ChartBox } from '../../shared/ChartBox';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { KeyPointList } from '../../shared/KeyPointList';
import { framedView } from '../../shared/SceneFrame';
import {
  BUBBLE_AREA,
  bubbleLegend,
  HAZARDS_FRAME,
  HAZARDS_KEY_POINTS,
  HAZARDS_TITLE,
  INTENSITY_ROWS,
  REGION_FILTERS,
  coordinatesText,
  countTick,
  deathDomain,
  deathsText,
  filterQuakes,
  frequencyBars,
  frequencyDomain,
  frequencyTicks,
  magnitudeDisc,
  quakeByName,
  quakePoints,
  type Earthquake,
  type FrequencyBar,
  type QuakePoint,
  type RegionFilter,
} from './model';

export const GeologicalHazardsSimulation = framedView('GeologicalHazardsSimulation', HAZARDS_FRAME, GeologicalHazardsScene);

export default GeologicalHazardsSimulation;

const TOOLTIP_STYLE = { background: 'var(--bg-primary)', border: '1px solid var(--border-color)', borderRadius: 8 } as const;
const AXIS_TICK = { fill: 'var(--text-secondary)', fontSize: 12 } as const;
const CHART_HEIGHT = 256;

const FILTER_CHOICES = REGION_FILTERS.map((f) => ({ key: f.key, label: f.label }));

function GeologicalHazardsScene() {
  const [selected, setSelected] = useState<Earthquake>(() => quakeByName(undefined));
  const [filter, setFilter] = useState<RegionFilter>('all');
  const select = useCallback((name: string | undefined) => setSelected(quakeByName(name)), []);
  return (
    <>
      <section className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4">
        <h3 className="text-lg font-bold text-[var(--text-primary)]">{HAZARDS_TITLE}</h3>
        <p className="mt-1 text-sm text-[var(--text-secondary)]">基于真实地震数据，分析震级、震源深度与灾害损失的关系。</p>
        <ChoiceButtons label="地区筛选" choices={FILTER_CHOICES} value={filter} onChange={setFilter} className="mt-3 flex flex-wrap gap-2" />
        <div className="mt-4 grid gap-4 lg:grid-cols-2">
          <BubbleChart filter={filter} onSelect={select} />
          <FrequencyChart />
        </div>
      </section>
      <QuakeCard quake={selected} />
      <IntensityTable />
      <KeyPointList items={HAZARDS_KEY_POINTS} />
    </>
  );
}

interface BubbleProps {
  cx?: number;
  cy?: number;
  width?: number;
  payload?: QuakePoint;
  onSelect: (name: string | undefined) => void;
}

/** A bubble that is also a keyboard control: Enter or Space picks its earthquake. */
function Bubble({ cx = 0, cy = 0, width = 0, payload, onSelect }: BubbleProps) {
  const pick = () => onSelect(payload?.name);
  const onKeyDown = (e: KeyboardEvent<SVGCircleElement>) => {
    if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      pick();
    }
  };
  return (
    <circle
      cx={cx}
      cy={cy}
      r={width / 2}
      fill="#ef4444"
      fillOpacity={0.75}
      stroke="#b91c1c"
      cursor="pointer"
      tabIndex={0}
      aria-label={`${payload?.name ?? ''}地震`}
      onClick={pick}
      onKeyDown={onKeyDown}
      className="outline-none focus-visible:stroke-[var(--accent)] focus-visible:stroke-[3px]"
      data-quake={payload?.name}
    />
  );
}

const BubbleChart = memo(function BubbleChart({ filter, onSelect }: { filter: RegionFilter; onSelect: (name: string | undefined) => void }) {
  const quakes = useMemo(() => filterQuakes(filter), [filter]);
  const points = useMemo(() => quakePoints(quakes), [quakes]);
  const domain = useMemo(() => deathDomain(quakes), [quakes]);
  return (
    <div data-testid="quake-bubbles">
      <ChartBox height={CHART_HEIGHT}>
        <ScatterChart margin={{ top: 10, right: 16, bottom: 10, left: 0 }}>
          <CartesianGrid strokeDasharray="3 3" stroke="var(--border-color)" />
          <XAxis type="number" dataKey="magnitude" name="震级" domain={[6, 10]} ticks={[6, 7, 8, 9, 10]} tick={AXIS_TICK} label={{ value: '震级', position: 'insideBottomRight', offset: -4, fontSize: 12 }} />
          {/* Depth grows downward, as below the ground: the shallowest foci at the top. */}
          <YAxis
            type="number"
            dataKey="depth"
            name="震源深度(km)"
            reversed
            domain={[0, 50]}
            ticks={[0, 10, 20, 30, 40, 50]}
            tick={AXIS_TICK}
            width={44}
            label={{ value: '震源深度(km)', angle: -90, position: 'insideLeft', offset: 10, fontSize: 12 }}
          />
          <ZAxis type="number" dataKey="deaths" name="遇难人数" domain={domain} range={[...BUBBLE_AREA]} />
          <Tooltip
            cursor={{ strokeDasharray: '3 3' }}
            contentStyle={TOOLTIP_STYLE}
            formatter={(value, name) => [name === '遇难人数' ? deathsText(Number(value)) : value, name]}
          />
          <Scatter name="地震" data={points} fill="#ef4444" shape={<Bubble onSelect={onSelect} />} isAnimationActive={false} />
        </ScatterChart>
      </ChartBox>
      <SizeKey domain={domain} />
    </div>
  );
});

/** What a bubble's size means: circles of the chart's own radii for the smallest, a middle and the largest toll. */
function SizeKey({ domain }: { domain: readonly [number, number] }) {
  const key = bubbleLegend(domain);
  const height = 2 * Math.max(...key.map((k) => k.r)) + 4;
  return (
    <div className="flex flex-wrap items-center justify-center gap-x-4 gap-y-1 text-xs text-[var(--text-secondary)]" data-testid="bubble-key">
      <span>圆点大小：遇难人数</span>
      {key.map((k) => (
        <span key={k.deaths} className="inline-flex items-center gap-1">
          <svg width={2 * k.r + 4} height={height} aria-hidden="true">
            <circle cx={k.r + 2} cy={height / 2} r={k.r} fill="#ef4444" fillOpacity={0.75} stroke="#b91c1c" />
          </svg>
          {deathsText(k.deaths)}
        </span>
      ))}
    </div>
  );
}

const BARS = frequencyBars();
const DOMAIN = frequencyDomain(BARS);
const TICKS = frequencyTicks(DOMAIN);

const FrequencyChart = memo(function FrequencyChart() {
  return (
    <div data-testid="quake-frequency">
      <ChartBox height={CHART_HEIGHT}>
        <BarChart data={BARS} margin={{ top: 10, right: 16, bottom: 10, left: 0 }}>
          <CartesianGrid strokeDasharray="3 3" stroke="var(--border-color)" />
          <XAxis dataKey="label" tick={AXIS_TICK} />
          <YAxis scale="log" domain={DOMAIN} ticks={TICKS} tickFormatter={countTick} allowDataOverflow tick={AXIS_TICK} width={48} />
          <Tooltip
            contentStyle={TOOLTIP_STYLE}
            formatter={(_value, name, item) => [(item.payload as FrequencyBar).countText, name]}
          />
          <Legend />
          <Bar dataKey="count" name="年发生次数" fill="#f59e0b" radius={[4, 4, 0, 0]} isAnimationActive={false} />
        </BarChart>
      </ChartBox>
      <p className="text-center text-xs text-[var(--text-tertiary)]">纵轴：每年发生次数（对数坐标，每格相差 10 倍）</p>
    </div>
  );
});

const QuakeCard = memo(function QuakeCard({ quake }: { quake: Earthquake }) {
  const cards = [
    { label: '震级', value: String(quake.magnitude) },
    { label: '震源深度', value: String(quake.depth), unit: 'km' },
    { label: '遇难人数', value: deathsText(quake.deaths), className: 'text-red-600 dark:text-red-400' },
    { label: '纬度/经度', value: coordinatesText(quake) },
  ];
  return (
    <section className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4" aria-live="polite" data-testid="quake-detail">
      <div className="flex items-center gap-3">
        <div className="flex h-14 w-14 shrink-0 items-center justify-center rounded-full bg-red-600 text-lg font-extrabold text-white" aria-label={`震级 ${magnitudeDisc(quake.magnitude)}`}>
          {magnitudeDisc(quake.magnitude)}
        </div>
        <div>
          <h4 className="text-lg font-bold text-[var(--text-primary)]">{quake.location}地震</h4>
          <p className="text-sm text-[var(--text-secondary)]">{quake.date}</p>
        </div>
      </div>
      <div className="mt-3 grid grid-cols-2 gap-3 lg:grid-cols-4">
        {cards.map((c) => (
          <div key={c.label} className="info-card">
            <span className="info-card-title">{c.label}</span>
            <span className={`info-card-value ${c.className ?? ''}`}>
              {c.value}
              {c.unit ? <span className="info-card-unit">{c.unit}</span> : null}
            </span>
          </div>
        ))}
      </div>
      <div className="mt-3 grid gap-3 md:grid-cols-2">
        <div className="rounded-xl bg-[var(--bg-tertiary)] p-3">
          <h5 className="text-sm font-semibold text-[var(--text-primary)]">灾害描述</h5>
          <p className="mt-1 text-sm leading-relaxed text-[var(--text-secondary)]">{quake.description}</p>
        </div>
        <div className="rounded-xl bg-[var(--bg-tertiary)] p-3">
          <h5 className="text-sm font-semibold text-[var(--text-primary)]">成因分析</h5>
          <p className="mt-1 text-sm leading-relaxed text-[var(--text-secondary)]">{quake.cause}</p>
        </div>
      </div>
    </section>
  );
});

const IntensityTable = memo(function IntensityTable() {
  return (
    <section className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4">
      <h4 className="mb-3 text-sm font-bold text-[var(--text-primary)]">地震烈度与震级关系</h4>
      <div className="grid grid-cols-2 gap-2 md:grid-cols-3 xl:grid-cols-6">
        {INTENSITY_ROWS.map((row) => (
          <div key={row.intensity} className="rounded-xl border border-[var(--border-color)] p-3">
            <div className="font-bold text-red-600 dark:text-red-400">{row.intensity}</div>
            <div className="mt-1 text-xs text-[var(--text-secondary)]">{row.effect}</div>
            <div className="mt-1 text-xs text-[var(--text-tertiary)]">对应震级：{row.magnitude}</div>
          </div>
        ))}
      </div>
    </section>
  );
});
