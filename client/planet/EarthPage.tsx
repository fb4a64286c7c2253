import { Suspense, lazy } from 'react';
import { Globe, Layers, Mountain } from 'lucide-react';
import { EARTH_FIGURES, LANDFORMS, LAYERS } from './earth/model';
import { darkStageClass, darkStageStyle } from '../pages/knowledge/darkStage';
import { FigurePanel, PlanetHeader } from './PlanetParts';

const EarthStructureView = lazy(() => import('./earth/EarthStructureView'));
const EarthGlobeSimulation = lazy(() => import('../simulation/earth-motion/globe/EarthGlobeSimulation'));

function Loading({ text, height }: { text: string; height: string }) {
  return <div className={`flex ${height} items-center justify-center rounded-2xl bg-[#0a1628] text-sm text-slate-300`}>{text}</div>;
}

function FramedPanel({ icon: Icon, title, hint, children }: { icon: typeof Globe; title: string; hint: string; children: React.ReactNode }) {
  return (
    <section className="rounded-3xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 shadow-sm sm:p-5">
      <div className="mb-4 flex flex-wrap items-center justify-between gap-2">
        <h2 className="flex items-center gap-2 text-lg font-bold text-[var(--text-primary)]">
          <Icon className="h-5 w-5 text-emerald-500" aria-hidden="true" />
          {title}
        </h2>
        <span className="text-xs text-[var(--text-tertiary)]">{hint}</span>
      </div>
      {children}
    </section>
  );
}

/** The Earth page: the interior cutaway, the layers, the interactive globe, landforms and key figures. */
export default function EarthPage() {
  return (
    <div className="pb-20">
      <PlanetHeader
        crumb="数字地球"
        icon={Globe}
        caption="Digital Earth"
        heading="数字地球"
        line="3D交互地球仪 · 全球高程标记 · 地球内部圈层构造 · 可旋转缩放切换视角"
        wash="bg-gradient-to-br from-emerald-50 via-white to-teal-50 dark:from-emerald-950/50 dark:via-slate-900 dark:to-teal-950/30"
      />
      <div className="mx-auto mt-8 max-w-7xl space-y-8 px-4 sm:px-6 lg:px-8">
        <FramedPanel icon={Layers} title="地球内部圈层构造（3D剖面透视）" hint="拖拽旋转 · 滚轮缩放">
          <Suspense fallback={<Loading text="加载3D构造模型..." height="h-[520px]" />}>
            <EarthStructureView />
          </Suspense>
        </FramedPanel>

        <ul className="grid gap-4 md:grid-cols-2 lg:grid-cols-3">
          {LAYERS.map((layer) => (
            <li key={layer.name} className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 shadow-sm">
              <div className="flex items-center gap-2">
                <span className="h-3 w-3 rounded-full ring-1 ring-slate-400/50" style={{ background: layer.cardColor }} aria-hidden="true" />
                <h3 className="font-bold text-[var(--text-primary)]">{layer.name}</h3>
                <span className="ml-auto rounded-full bg-[var(--bg-tertiary)] px-2 py-0.5 text-xs text-[var(--text-secondary)]">{layer.cardState}</span>
              </div>
              <p className="mt-2 text-sm">
                <span className="font-semibold text-[var(--accent)]">{layer.thickness}</span>
                <span className="ml-3 text-[var(--text-secondary)]">{layer.temp}</span>
              </p>
              <p className="mt-2 text-sm leading-relaxed text-[var(--text-secondary)]">{layer.cardText}</p>
            </li>
          ))}
        </ul>

        <FramedPanel icon={Globe} title="交互式数字地球仪" hint="拖拽旋转 · 3D/平面切换 · 点击标记查看详情">
          {/* The view's frame and controls take the dark tokens of the panel they stand on. */}
          <div className={`rounded-2xl bg-[#0a1629] p-2 sm:p-3 ${darkStageClass}`} style={darkStageStyle}>
            <Suspense fallback={<Loading text="加载地球仪..." height="h-[420px]" />}>
              <EarthGlobeSimulation />
            </Suspense>
          </div>
        </FramedPanel>

        <section>
          <h2 className="flex items-center gap-2 text-xl font-bold text-[var(--text-primary)]">
            <Mountain className="h-5 w-5 text-amber-600" aria-hidden="true" />
            全球重要地形标记
          </h2>
          <ul className="mt-4 grid gap-4 md:grid-cols-2 lg:grid-cols-3">
            {LANDFORMS.map((l) => (
              <li key={l.name} className="flex items-center gap-4 rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4 shadow-sm">
                <span className="flex h-16 w-16 shrink-0 items-center justify-center rounded-xl bg-gradient-to-br from-emerald-500 to-teal-600 text-xs font-bold text-white">
                  {l.elevation}
                </span>
                <div>
                  <h3 className="font-bold text-[var(--text-primary)]">{l.name}</h3>
                  <p className="text-sm text-[var(--text-secondary)]">
                    {l.type} · {l.text}
                  </p>
                </div>
              </li>
            ))}
          </ul>
        </section>

        <FigurePanel title="地球关键参数" figures={EARTH_FIGURES} />
      </div>
    </div>
  );
}
