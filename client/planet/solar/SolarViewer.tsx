import { useEffect, useId, useState } from 'react';
import { Pause, Play } from 'lucide-react';
import { prefersReducedMotion } from '../../lib/hooks';
import { NoWebGlNotice, useThreeScene } from '../three/useThreeScene';
import { buildSolar, type SolarSettings } from './buildSolar';
import { PLANETS, SCALE_MODE_LABELS, SCALE_MODE_NOTES, keplerFirstLawText, keplerText, moonsOf, nextScaleMode, type Planet } from './model';

type Toggle = 'orbits' | 'labels' | 'moons' | 'belt';
const TOGGLES: ReadonlyArray<[Toggle, string]> = [
  ['orbits', '轨道'],
  ['labels', '标注'],
  ['moons', '卫星'],
  ['belt', '小行星带'],
];

const overlayButton = (on: boolean) =>
  `rounded-lg px-2.5 py-1 text-xs font-semibold backdrop-blur transition ${
    on ? 'bg-cyan-400/90 text-slate-950' : 'bg-white/10 text-slate-300 hover:bg-white/20'
  }`;

/** The solar system model with its overlays: scale mode, toggles, speed, planet picker and fact panel. */
export function SolarViewer() {
  const [settings, setSettings] = useState<SolarSettings>(() => ({
    speed: 1,
    playing: !prefersReducedMotion(),
    orbits: true,
    labels: true,
    moons: true,
    belt: true,
    mode: 'normal',
  }));
  const [selected, setSelected] = useState<number | null>(null);
  const { containerRef, handle, failed, ready } = useThreeScene((container) => buildSolar(container, setSelected, settings));
  const speedId = useId();

  useEffect(() => handle.current?.apply(settings), [handle, settings, ready]);
  useEffect(() => handle.current?.select(selected), [handle, selected]);

  const update = (change: Partial<SolarSettings>) => setSettings((s) => ({ ...s, ...change }));
  const planet = selected === null ? null : PLANETS[selected];

  return (
    <div className="relative">
      <div className="relative h-[520px] overflow-hidden rounded-3xl bg-[#020814]">
        <div ref={containerRef} className="absolute inset-0" role="img" aria-label="太阳系三维模型" data-scene="太阳系三维模型" data-ready={ready} />
        {failed ? <NoWebGlNotice /> : null}

        <div className="absolute left-3 top-3 flex max-w-[60%] flex-wrap gap-1.5">
          <button type="button" className={overlayButton(true)} onClick={() => update({ mode: nextScaleMode(settings.mode) })}>
            {SCALE_MODE_LABELS[settings.mode]}
          </button>
          {TOGGLES.map(([key, label]) => (
            <button key={key} type="button" aria-pressed={settings[key]} className={overlayButton(settings[key])} onClick={() => update({ [key]: !settings[key] })}>
              {label}
            </button>
          ))}
          <button type="button" className={overlayButton(false)} onClick={() => update({ playing: !settings.playing })} aria-label={settings.playing ? '暂停公转' : '继续公转'}>
            {settings.playing ? <Pause className="h-3.5 w-3.5" aria-hidden="true" /> : <Play className="h-3.5 w-3.5" aria-hidden="true" />}
          </button>
        </div>

        <div className="absolute right-3 top-3 w-40 rounded-xl bg-slate-900/70 p-3 text-white backdrop-blur sm:w-48">
          <div className="flex items-center justify-between text-xs">
            <label htmlFor={speedId} className="font-semibold">
              公转速度
            </label>
            <span className="tabular-nums text-cyan-300">{settings.speed}x</span>
          </div>
          <input
            id={speedId}
            type="range"
            min={0.1}
            max={5}
            step={0.1}
            value={settings.speed}
            aria-valuetext={`${settings.speed}x`}
            onChange={(e) => update({ speed: Number(e.target.value) })}
            className="mt-2 w-full accent-cyan-400"
          />
        </div>

        <p className="absolute bottom-14 left-3 right-3 text-xs text-slate-400">{SCALE_MODE_NOTES[settings.mode]}</p>

        <div className="absolute bottom-3 left-3 right-3 flex gap-1.5 overflow-x-auto" role="group" aria-label="选择行星">
          {PLANETS.map((p, i) => (
            <button
              key={p.name}
              type="button"
              aria-pressed={selected === i}
              onClick={() => setSelected(selected === i ? null : i)}
              className={`flex shrink-0 items-center gap-1.5 rounded-full px-3 py-1 text-xs font-semibold transition ${
                selected === i ? 'bg-white text-slate-900' : 'bg-white/10 text-slate-200 hover:bg-white/20'
              }`}
            >
              <span className="h-2.5 w-2.5 rounded-full" style={{ background: p.color }} aria-hidden="true" />
              {p.name}
            </button>
          ))}
        </div>
      </div>
      {planet ? <FactPanel planet={planet} /> : null}
    </div>
  );
}

function FactPanel({ planet }: { planet: Planet }) {
  const moons = moonsOf(planet.name);
  const cells: Array<[string, string]> = [
    ['直径', planet.realDiameter],
    ['距太阳', planet.realDistance],
    ['质量', planet.mass],
    ['自转周期', planet.dayLength],
    ['公转周期', planet.yearLength],
    ['偏心率', String(planet.eccentricity)],
    ['卫星数', String(planet.moonsCount)],
    ['光环', planet.ring ? '有' : '无'],
  ];
  return (
    <section
      aria-label={`${planet.name}资料`}
      data-testid="planet-facts"
      className="mt-4 rounded-2xl bg-slate-900/90 p-4 text-white shadow-xl lg:absolute lg:right-3 lg:top-24 lg:mt-0 lg:max-h-[380px] lg:w-80 lg:overflow-y-auto"
    >
      <div className="flex items-center gap-2">
        <span className="h-3 w-3 rounded-full" style={{ background: planet.color }} aria-hidden="true" />
        <h2 className="font-bold">{planet.name}</h2>
        <span className="rounded-full bg-white/10 px-2 py-0.5 text-xs text-slate-300">{planet.type}</span>
      </div>
      <p className="mt-2 text-xs leading-relaxed text-slate-300">{planet.info}</p>
      <dl className="mt-3 grid grid-cols-2 gap-2">
        {cells.map(([label, value]) => (
          <div key={label} className="flex flex-col-reverse rounded-lg bg-white/5 p-2">
            <dd className="text-xs font-semibold">{value}</dd>
            <dt className="text-xs text-slate-400">{label}</dt>
          </div>
        ))}
      </dl>
      {moons.length > 0 ? (
        <div className="mt-3">
          <div className="text-xs text-slate-400">主要卫星</div>
          <ul className="mt-1 flex flex-wrap gap-1">
            {moons.map((m) => (
              <li key={m.name} className="rounded-full bg-white/10 px-2 py-0.5 text-xs">
                {m.name}
              </li>
            ))}
          </ul>
        </div>
      ) : null}
      <div className="mt-3 rounded-lg bg-cyan-400/10 p-2 text-xs leading-relaxed text-cyan-100">
        <div className="font-semibold">开普勒第一定律</div>
        {keplerFirstLawText(planet.eccentricity)}
      </div>
      <div className="mt-2 rounded-lg bg-amber-400/10 p-2 text-xs leading-relaxed text-amber-100">
        <div className="font-semibold">开普勒第三定律</div>
        {keplerText(planet)}（T以年、a以AU计，各行星都约为1）。示意模式的轨道距离不按比例，切换到“真实距离”可对照轨道大小。
      </div>
    </section>
  );
}
