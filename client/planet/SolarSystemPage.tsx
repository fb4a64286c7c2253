import { useState } from 'react';
import { AnimatePresence, motion, useReducedMotion } from 'framer-motion';
import { Ruler, Scale, Sun } from 'lucide-react';
import { FigurePanel, PlanetHeader } from './PlanetParts';
import { KNOWN_PLANET_MOONS_ROUNDED, PLANETS, SOLAR_FIGURES, SUN_BAR, distanceBars, sizeBars, volumeText } from './solar/model';
import { SolarViewer } from './solar/SolarViewer';

/** The solar system as a 3D model, with planet cards, figures and a true-proportion comparison. */
export default function SolarSystemPage() {
  const [comparing, setComparing] = useState(false);
  const reduced = useReducedMotion();
  return (
    <div className="pb-20">
      <PlanetHeader
        crumb="太阳系"
        icon={Sun}
        caption="Solar System"
        heading="太阳系"
        line={`1恒星 · 8大行星 · 5颗矮行星 · ${KNOWN_PLANET_MOONS_ROUNDED}+卫星 · 小行星带 · 柯伊伯带 · 奥尔特云`}
        wash="bg-gradient-to-br from-amber-50 via-white to-orange-50 dark:from-amber-950/50 dark:via-slate-900 dark:to-orange-950/30"
      />
      <div className="mx-auto mt-8 max-w-7xl space-y-8 px-4 sm:px-6 lg:px-8">
        <SolarViewer />

        <section className="space-y-4">
          <div className="flex flex-wrap items-center justify-between gap-3">
            <h2 className="text-xl font-bold text-[var(--text-primary)]">八大行星详解</h2>
            <button
              type="button"
              aria-expanded={comparing}
              onClick={() => setComparing((c) => !c)}
              className="inline-flex items-center gap-2 rounded-full bg-amber-500 px-4 py-2 text-sm font-semibold text-slate-950 shadow-sm transition hover:bg-amber-400"
            >
              <Ruler className="h-4 w-4" aria-hidden="true" />
              {comparing ? '隐藏比例对比' : '真实比例对比'}
            </button>
          </div>
          <AnimatePresence initial={false}>
            {comparing ? (
              <motion.div key="compare" initial={reduced ? false : { opacity: 0 }} animate={{ opacity: 1 }} exit={{ opacity: 0 }}>
                <ComparisonPanel />
              </motion.div>
            ) : null}
          </AnimatePresence>
          <ul className="grid gap-4 sm:grid-cols-2 lg:grid-cols-4">
            {PLANETS.map((p) => (
              <li key={p.name} className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 shadow-sm">
                <div className="flex items-center gap-2">
                  <span className="h-3 w-3 rounded-full" style={{ background: p.color }} aria-hidden="true" />
                  <h3 className="font-bold text-[var(--text-primary)]">{p.name}</h3>
                  <span className="ml-auto rounded-full bg-[var(--bg-tertiary)] px-2 py-0.5 text-xs text-[var(--text-secondary)]">{p.type}</span>
                </div>
                <p className="mt-2 text-sm leading-relaxed text-[var(--text-secondary)]">{p.cardInfo}</p>
              </li>
            ))}
          </ul>
        </section>

        <FigurePanel title="太阳系数据" figures={SOLAR_FIGURES} />
      </div>
    </div>
  );
}

function Bar({ name, color, widthPercent, label }: { name: string; color: string; widthPercent: number; label: string }) {
  return (
    <li className="grid grid-cols-[3.5rem_1fr] items-center gap-3 text-sm">
      <span className="text-[var(--text-primary)]">{name}</span>
      <div>
        {/* A few pixels at least, so that Mercury's 0.35 % of the Sun still shows. */}
        <div className="h-3 rounded-full" style={{ width: `${widthPercent}%`, minWidth: '3px', background: color }} />
        <div className="mt-0.5 text-xs text-[var(--text-secondary)]">{label}</div>
      </div>
    </li>
  );
}

function ComparisonPanel() {
  return (
    <section className="space-y-6 rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-5 shadow-sm">
      <h3 className="flex items-center gap-2 font-bold text-[var(--text-primary)]">
        <Scale className="h-5 w-5 text-amber-500" aria-hidden="true" />
        行星真实大小与距离比例对比
      </h3>
      <div>
        <h4 className="text-sm font-semibold text-[var(--text-secondary)]">大小对比 (平均直径，与太阳同一比例)</h4>
        <ul className="mt-3 space-y-2">
          <Bar {...SUN_BAR} />
          {sizeBars().map((bar) => (
            <Bar key={bar.name} {...bar} />
          ))}
        </ul>
      </div>
      <div>
        <h4 className="text-sm font-semibold text-[var(--text-secondary)]">距太阳距离对比</h4>
        <ul className="mt-3 space-y-2">
          {distanceBars().map((bar) => (
            <Bar key={bar.name} {...bar} />
          ))}
        </ul>
      </div>
      <div>
        <h4 className="text-sm font-semibold text-[var(--text-secondary)]">体积对比 (以地球=1)</h4>
        <ul className="mt-3 grid grid-cols-2 gap-3 sm:grid-cols-4">
          {PLANETS.map((p) => (
            <li key={p.name} className="flex items-center gap-3 rounded-xl bg-[var(--bg-tertiary)] p-3">
              <span className="h-6 w-6 shrink-0 rounded-full" style={{ background: p.color }} aria-hidden="true" />
              <div>
                <div className="text-sm font-semibold text-[var(--text-primary)]">{p.name}</div>
                <div className="text-xs text-[var(--text-secondary)]">
                  {volumeText(p)} 地球体积
                </div>
              </div>
            </li>
          ))}
        </ul>
      </div>
      <p className="rounded-xl bg-amber-500/10 p-3 text-sm text-[var(--text-primary)]">
        <strong>注意：</strong>
        如果按真实比例，木星直径是地球的11倍，但距太阳的距离是地球的5.2倍(7.78亿km)。太阳直径是地球的109倍！
      </p>
    </section>
  );
}
