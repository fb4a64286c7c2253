import { useMemo, useState } from 'react';
import { inkOn } from '../../../lib/display';
import { SliderControl } from '../../../lib/SliderControl';
import { ChoiceButtons } from '../../shared/ChoiceButtons';
import { InfoCard } from '../../shared/InfoCard';
import { KeyPointList } from '../../shared/KeyPointList';
import { SceneFrame } from '../../shared/SceneFrame';
import { useSimulationContext } from '../../SimulationContext';
import { latitudeText } from '../shared/belts';
import { BeltGlyph } from '../shared/Glyphs';
import { sceneText, spreadLabels, textWidth } from '../shared/layout';
import { useSceneWidth } from '../shared/useSceneWidth';
import {
  BASE_MM_RANGE,
  INITIAL,
  LATITUDE_RANGE,
  MOUNTAIN_COLOURS,
  MOUNTAIN_FRAMES,
  MOUNTAIN_KEY_POINTS,
  MOUNTAIN_OBSERVE,
  PEAK_RANGE,
  focusOf,
  runName,
  shortRunName,
  slopeBelts,
  slopeReadout,
  slopeSnowLineM,
  slopeTags,
  spectraByLatitude,
  type Focus,
  type HeightRun,
  type MountainState,
  type Side,
} from './model';

/** One mountain for `vertical-zonality` (opening on the belts against latitude) and `mountain-vertical-zones` (on the snow line and the two slopes). */
export default function MountainZonesSimulation() {
  const focus = focusOf(useSimulationContext().knowledgeId);
  return (
    <SceneFrame texts={MOUNTAIN_FRAMES[focus]}>
      <MountainContent initialFocus={focus} />
    </SceneFrame>
  );
}

const FOCUS_CHOICES = [
  { key: 'spectrum' as const, label: '带谱与纬度' },
  { key: 'slopes' as const, label: '雪线与坡向' },
];
const WIND_CHOICES = [
  { key: 'south' as const, label: '来自南侧', detail: '南坡为迎风坡' },
  { key: 'north' as const, label: '来自北侧', detail: '北坡为迎风坡' },
];

function MountainContent({ initialFocus }: { initialFocus: Focus }) {
  const [focus, setFocus] = useState<Focus>(initialFocus);
  const [state, setState] = useState<MountainState>(INITIAL[initialFocus]);
  const set = (patch: Partial<MountainState>) => setState((s) => ({ ...s, ...patch }));
  const south = slopeReadout(state, 'south');
  const north = slopeReadout(state, 'north');
  return (
    <>
      <p className="text-sm leading-relaxed text-[var(--text-secondary)]">{MOUNTAIN_OBSERVE[focus]}</p>
      <ChoiceButtons label="观察重点" choices={FOCUS_CHOICES} value={focus} onChange={setFocus} className="grid grid-cols-2 gap-2 sm:max-w-md" />
      <MountainScene state={state} />
      <div className="control-panel grid gap-3 md:grid-cols-3">
        <SliderControl label="山地纬度" value={state.latitude} {...LATITUDE_RANGE} display={latitudeText(state.latitude)} onChange={(latitude) => set({ latitude })} />
        <SliderControl label="山峰海拔" value={state.peakM} {...PEAK_RANGE} display={`${state.peakM} m`} onChange={(peakM) => set({ peakM })} />
        <SliderControl label="山麓年降水量" value={state.baseMm} {...BASE_MM_RANGE} display={`${state.baseMm} mm`} onChange={(baseMm) => set({ baseMm })} />
        <div className="md:col-span-3">
          <div className="control-label mb-1">湿润气流</div>
          <ChoiceButtons label="湿润气流方向" choices={WIND_CHOICES} value={state.moistFrom} onChange={(moistFrom) => set({ moistFrom })} className="grid grid-cols-2 gap-2 sm:max-w-md" />
        </div>
        <p className="text-xs text-[var(--text-secondary)] md:col-span-3">北半球的山地：南坡为阳坡，北坡为阴坡</p>
      </div>
      {focus === 'spectrum' ? <SpectrumPanel state={state} /> : null}
      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        {[south, north].map((r) => (
          <InfoCard
            key={`snow-${r.side}`}
            title={`${r.title}雪线（${slopeTags(r)}）`}
            value={r.snowLineM}
            unit="m"
            note={`${r.snowReached ? '' : '山峰低于雪线，无冰雪带；'}3000 m处年降水约 ${r.mmAtTop} mm`}
          />
        ))}
        {[south, north].map((r) => (
          <InfoCard
            key={`belts-${r.side}`}
            title={`${r.title}自然带`}
            value={r.beltCount}
            unit="个"
            note={r.treeLineM === null ? '没有森林带' : `森林上限约 ${Math.round(r.treeLineM / 10) * 10} m`}
          />
        ))}
      </div>
      <KeyPointList items={MOUNTAIN_KEY_POINTS[focus]} />
    </>
  );
}

const MAX_M = 9000;

function MountainScene({ state }: { state: MountainState }) {
  const [ref, width] = useSceneWidth<HTMLDivElement>();
  const text = sceneText(width);
  const south = useMemo(() => slopeBelts(state, 'south'), [state]);
  const north = useMemo(() => slopeBelts(state, 'north'), [state]);

  const col = text.compact ? 100 : Math.min(210, width * 0.22);
  const top = text.main + 12;
  const plotH = text.compact ? 300 : 400;
  const bottom = top + plotH;
  const height = bottom + text.main * 2 + 20;
  const cx = width / 2;
  const halfMax = cx - col - (text.compact ? 10 : 40);
  const half = halfMax * (0.45 + (0.55 * state.peakM) / PEAK_RANGE.max);
  // Model → screen: height in m to y, and the slope surface's x at a height.
  const yOf = (m: number) => bottom - (m / MAX_M) * plotH;
  const surfaceX = (side: Side, m: number) => cx + (side === 'south' ? -1 : 1) * half * (1 - m / state.peakM);

  const bandPath = (side: Side, r: HeightRun) =>
    `M ${surfaceX(side, r.fromM)} ${yOf(r.fromM)} L ${surfaceX(side, r.toM)} ${yOf(r.toM)} L ${cx} ${yOf(r.toM)} L ${cx} ${yOf(r.fromM)} Z`;

  const labelsFor = (runs: HeightRun[]) => {
    const rowH = text.small + 8;
    const ys = spreadLabels(
      runs.map((r) => yOf((r.fromM + r.toM) / 2)),
      rowH,
      top,
      bottom,
    );
    return runs.map((r, i) => ({ run: r, y: ys[i], name: text.compact ? shortRunName(r) : runName(r), rowH }));
  };
  const windSide = state.moistFrom;
  const dir = windSide === 'south' ? 1 : -1;
  const sunX = cx - halfMax * 0.85;

  return (
    <div ref={ref} className="w-full overflow-hidden rounded-2xl border border-[var(--border-color)] bg-gradient-to-b from-sky-100 to-sky-50 dark:from-slate-900 dark:to-slate-950">
      <svg width={width} height={height} viewBox={`0 0 ${width} ${height}`} role="img" aria-label={`山地垂直自然带剖面：${latitudeText(state.latitude)}，山峰${state.peakM}米`} className="block" data-testid="mountain">
        {/* Height scale */}
        {[0, 2000, 4000, 6000, 8000].map((m) => (
          <g key={m}>
            <line x1={col} x2={width - col} y1={yOf(m)} y2={yOf(m)} stroke="#94a3b8" strokeDasharray="2 6" opacity={0.6} />
            {text.compact ? null : (
              <text x={col + 2} y={yOf(m) - 3} fontSize={text.small} fill="#475569" className="dark:fill-slate-300">
                {m} m
              </text>
            )}
          </g>
        ))}
        <g>
          <circle cx={sunX} cy={top + 24} r={text.compact ? 12 : 18} fill="#facc15" />
          <text x={sunX} y={top + 24 + (text.compact ? 28 : 36)} fontSize={text.small} textAnchor="middle" fill="#92400e" className="dark:fill-amber-300">
            阳光（偏南）
          </text>
        </g>

        {(['south', 'north'] as const).map((side) =>
          (side === 'south' ? south : north).map((r) => (
            <path key={`${side}-${r.fromM}`} d={bandPath(side, r)} fill={MOUNTAIN_COLOURS[r.belt]} data-belt={r.belt} data-side={side} />
          )),
        )}
        {(['south', 'north'] as const).map((side) =>
          (side === 'south' ? south : north)
            .filter((r) => r.belt !== 'snow')
            .flatMap((r) => {
              const n = Math.max(0, Math.floor(((r.toM - r.fromM) / state.peakM) * half / (text.compact ? 14 : 22)));
              return Array.from({ length: n }, (_, k) => {
                const m = r.fromM + ((r.toM - r.fromM) * (k + 0.5)) / n;
                return <BeltGlyph key={`${side}-${r.fromM}-${k}`} belt={r.belt} x={surfaceX(side, m)} y={yOf(m) + 2} size={text.compact ? 14 : 22} />;
              });
            }),
        )}
        <path
          d={`M ${cx - half} ${bottom} L ${cx} ${yOf(state.peakM)} L ${cx + half} ${bottom}`}
          fill="none"
          stroke="#44403c"
          strokeWidth={2}
          strokeLinejoin="round"
        />
        <line x1={cx} x2={cx} y1={yOf(state.peakM)} y2={bottom} stroke="#ffffff" strokeWidth={1.5} strokeDasharray="3 3" opacity={0.8} />
        <line x1={col - 10} x2={width - col + 10} y1={bottom} y2={bottom} stroke="#44403c" strokeWidth={2} />

        {/* Moist air rising up the windward slope */}
        {[0.12, 0.4].map((f, k) => {
          const m = state.peakM * f;
          const x1 = surfaceX(windSide, m) - dir * 4;
          const y1 = yOf(m) - 14;
          const x0 = x1 - dir * (text.compact ? 34 : 60);
          return (
            <g key={k}>
              <path d={`M ${x0} ${y1 + 18} Q ${x1 - dir * 16} ${y1 + 16} ${x1} ${y1}`} stroke="#0284c7" strokeWidth={3} fill="none" strokeLinecap="round" />
              <path d={`M ${x1 - 7} ${y1 + 5} L ${x1} ${y1} L ${x1 - dir * 2} ${y1 + 9}`} stroke="#0284c7" strokeWidth={3} fill="none" strokeLinecap="round" />
              {k === 1 && !text.compact ? (
                <text x={x0} y={y1 + 18 + text.small + 4} fontSize={text.small} fontWeight={600} textAnchor="middle" fill="#0369a1" className="dark:fill-sky-300">
                  湿润气流
                </text>
              ) : null}
            </g>
          );
        })}

        {(['south', 'north'] as const).map((side) => {
          const snow = slopeSnowLineM(state, side);
          if (snow >= state.peakM) return null;
          const x = surfaceX(side, snow);
          return (
            <g key={`snow-${side}`} data-testid={`snowline-${side}`}>
              <line x1={x} x2={cx} y1={yOf(snow)} y2={yOf(snow)} stroke="#dc2626" strokeWidth={2.5} strokeDasharray="6 3" />
            </g>
          );
        })}

        {(['south', 'north'] as const).map((side) => {
          const runs = side === 'south' ? south : north;
          const labels = labelsFor(runs);
          const snow = slopeSnowLineM(state, side);
          return (
            <g key={`labels-${side}`}>
              {labels.map(({ run, y, name, rowH }) => {
                const w = Math.min(col - 6, textWidth(name, text.small) + 10);
                const lx = side === 'south' ? col - w - 4 : width - col + 4;
                const m = (run.fromM + run.toM) / 2;
                const colour = MOUNTAIN_COLOURS[run.belt];
                return (
                  <g key={`${side}-${run.fromM}`}>
                    <line x1={side === 'south' ? lx + w : lx} y1={y} x2={surfaceX(side, m)} y2={yOf(m)} stroke="#64748b" strokeWidth={1} />
                    <rect x={lx} y={y - rowH / 2 + 2} width={w} height={rowH - 4} rx={4} fill={colour} stroke="#cbd5e1" />
                    <text x={lx + w / 2} y={y + text.small * 0.35} fontSize={text.small} textAnchor="middle" fontWeight={600} fill={inkOn(colour)} textLength={textWidth(name, text.small) > w - 6 ? w - 6 : undefined} lengthAdjust="spacingAndGlyphs">
                      {name}
                    </text>
                  </g>
                );
              })}
              {snow < state.peakM ? (
                <text
                  x={side === 'south' ? surfaceX(side, snow) - 6 : surfaceX(side, snow) + 6}
                  y={yOf(snow) - 6}
                  fontSize={text.main}
                  fontWeight={700}
                  textAnchor={side === 'south' ? 'end' : 'start'}
                  fill="#b91c1c"
                  className="dark:fill-rose-300"
                >
                  雪线 {Math.round(snow / 10) * 10} m
                </text>
              ) : null}
            </g>
          );
        })}

        {(['south', 'north'] as const).map((side) => {
          const r = slopeReadout(state, side);
          return (
            <text
              key={`caption-${side}`}
              x={side === 'south' ? col - 4 : width - col + 4}
              y={bottom + text.main + 10}
              fontSize={text.main}
              fontWeight={700}
              textAnchor={side === 'south' ? 'end' : 'start'}
              fill="#1e293b"
              className="dark:fill-slate-100"
            >
              <tspan>{r.title}</tspan>
              <tspan x={side === 'south' ? col - 4 : width - col + 4} dy={text.main + 4} fontSize={text.small} fontWeight={500}>
                {slopeTags(r)}
              </tspan>
            </text>
          );
        })}
        <text x={cx} y={top - 4} textAnchor="middle" fontSize={text.main} fontWeight={700} fill="#1e293b" className="dark:fill-slate-100">
          {latitudeText(state.latitude)} · 山峰 {state.peakM} m
        </text>
      </svg>
    </div>
  );
}

function SpectrumPanel({ state }: { state: MountainState }) {
  const spectra = useMemo(() => spectraByLatitude(state), [state]);
  return (
    <section className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4" aria-label="不同纬度的垂直带谱">
      <h3 className="mb-2 text-sm font-bold">同一座山放在不同纬度（{state.moistFrom === 'south' ? '南坡' : '北坡'}，迎风坡）</h3>
      <div className="grid grid-cols-5 gap-2">
        {spectra.map(({ latitude, runs }) => {
          const near = Math.abs(latitude - state.latitude) < 7.5;
          return (
            <div key={latitude} className={`flex flex-col items-center gap-1 rounded-lg p-1 ${near ? 'ring-2 ring-[var(--accent)]' : ''}`} data-near={near || undefined}>
              <div className="flex h-40 w-full max-w-[64px] flex-col-reverse overflow-hidden rounded border border-[var(--border-color)]">
                {runs.map((r) => (
                  <div key={r.fromM} title={runName(r)} style={{ flexGrow: r.toM - r.fromM, background: MOUNTAIN_COLOURS[r.belt] }} />
                ))}
              </div>
              <span className="text-sm font-semibold tabular-nums">{latitudeText(latitude)}</span>
              <span className="text-xs text-[var(--text-secondary)]">{runs.length} 个带</span>
            </div>
          );
        })}
      </div>
    </section>
  );
}
