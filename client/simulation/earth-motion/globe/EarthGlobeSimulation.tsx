import { Suspense, lazy, useEffect, useId, useState } from 'react';
import { Globe, Map as MapIcon, Navigation, Pause, Play } from 'lucide-react';
import { readText, writeText } from '../../../lib/storage';
import { NoWebGlNotice, useThreeScene } from '../../../planet/three/useThreeScene';
import { framedView } from '../../shared/SceneFrame';
import { buildGlobe } from './buildGlobe';
import {
  DEFAULT_TILE_URL,
  GLOBE_FRAME,
  LANDMARKS,
  TILE_URL_KEY,
  TYPE_FILTERS,
  checkTileUrl,
  coordinateLine,
  effectiveTileUrl,
  filterLabel,
  filterLandmarks,
  listHeading,
} from './model';

const FlatMap = lazy(() => import('./FlatMap'));

type View = 'globe' | 'map';

/** Landmarks of the world on a turning 3D globe or a flat map, with a type filter, list and detail card. */
function EarthGlobeScene() {
  const [view, setView] = useState<View>('globe');
  const [selected, setSelected] = useState<number | null>(null);
  const [filter, setFilter] = useState<string>('all');
  const [autoRotate, setAutoRotate] = useState(true);
  const [tileUrl, setTileUrl] = useState(() => effectiveTileUrl(readText(TILE_URL_KEY)));
  const listed = filterLandmarks(filter);
  const landmark = selected === null ? null : LANDMARKS[selected];

  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-center gap-2">
        <ViewButton on={view === 'globe'} onClick={() => setView('globe')} icon={<Globe className="h-4 w-4" aria-hidden="true" />} label="3D地球" />
        <ViewButton on={view === 'map'} onClick={() => setView('map')} icon={<MapIcon className="h-4 w-4" aria-hidden="true" />} label="2D地图" />
        <span className="mx-1 h-5 w-px bg-[var(--border-color)]" aria-hidden="true" />
        <div className="flex flex-wrap gap-1.5" role="group" aria-label="按类型筛选">
          {TYPE_FILTERS.map((f) => (
            <button
              key={f}
              type="button"
              aria-pressed={filter === f}
              onClick={() => setFilter(f)}
              className={`rounded-full px-3 py-1 text-xs font-semibold transition ${
                filter === f ? 'bg-cyan-500/20 text-cyan-800 ring-1 ring-cyan-500 dark:text-cyan-300' : 'bg-[var(--bg-tertiary)] text-[var(--text-secondary)] hover:text-[var(--text-primary)]'
              }`}
            >
              {filterLabel(f)}
            </button>
          ))}
        </div>
      </div>

      {view === 'globe' ? (
        <GlobeViewer selected={selected} onSelect={setSelected} autoRotate={autoRotate} onToggleRotate={() => setAutoRotate((on) => !on)} />
      ) : (
        <div className="space-y-2">
          <Suspense fallback={<div className="flex h-[520px] items-center justify-center rounded-2xl bg-slate-900 text-sm text-slate-300">正在加载地图...</div>}>
            <FlatMap key={tileUrl} tileUrl={tileUrl} onSelect={setSelected} />
          </Suspense>
          <TileSettings current={tileUrl} onChange={setTileUrl} />
        </div>
      )}

      {landmark ? (
        <section aria-label="地形详情" data-testid="landmark-detail" className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4">
          <div className="flex items-center gap-2">
            <span className="h-3 w-3 rounded-full ring-1 ring-slate-400/50" style={{ background: landmark.color }} aria-hidden="true" />
            <h3 className="font-bold text-[var(--text-primary)]">{landmark.name}</h3>
            <span className="text-sm text-[var(--text-secondary)]">{landmark.desc}</span>
          </div>
          <p className="mt-1 text-sm text-[var(--text-secondary)]">{coordinateLine(landmark)}</p>
        </section>
      ) : null}

      <section aria-label="地形标记列表" className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-4">
        <h3 className="flex items-center gap-2 font-semibold text-[var(--text-primary)]">
          <Navigation className="h-4 w-4 text-cyan-500" aria-hidden="true" />
          {listHeading(listed.length)}
        </h3>
        <ul className="mt-3 grid grid-cols-2 gap-2 sm:grid-cols-3 lg:grid-cols-4">
          {listed.map((i) => {
            const l = LANDMARKS[i];
            return (
              <li key={l.name}>
                <button
                  type="button"
                  aria-pressed={selected === i}
                  onClick={() => {
                    // The globe swings the landmark to the front and stays there.
                    setSelected(i);
                    setAutoRotate(false);
                  }}
                  className={`w-full rounded-xl p-2 text-left transition ${
                    selected === i ? 'bg-cyan-500/15 ring-1 ring-cyan-500' : 'bg-[var(--bg-tertiary)] hover:bg-cyan-500/10'
                  }`}
                >
                  <span className="flex items-center gap-1.5">
                    <span className="h-2.5 w-2.5 shrink-0 rounded-full ring-1 ring-slate-400/50" style={{ background: l.color }} aria-hidden="true" />
                    <span className="truncate text-sm font-semibold text-[var(--text-primary)]">{l.name}</span>
                  </span>
                  <span className="mt-0.5 block truncate text-xs text-[var(--text-secondary)]">{l.desc}</span>
                </button>
              </li>
            );
          })}
        </ul>
      </section>
    </div>
  );
}

function ViewButton({ on, onClick, icon, label }: { on: boolean; onClick: () => void; icon: JSX.Element; label: string }) {
  return (
    <button
      type="button"
      aria-pressed={on}
      onClick={onClick}
      className={`inline-flex items-center gap-1.5 rounded-full px-3.5 py-1.5 text-sm font-semibold transition ${
        on ? 'bg-cyan-500 text-slate-950 shadow-sm' : 'bg-[var(--bg-tertiary)] text-[var(--text-secondary)] hover:text-[var(--text-primary)]'
      }`}
    >
      {icon}
      {label}
    </button>
  );
}

interface GlobeViewerProps {
  selected: number | null;
  onSelect: (index: number) => void;
  autoRotate: boolean;
  onToggleRotate: () => void;
}

/** The globe is built each time it is shown and released when the map replaces it. */
function GlobeViewer({ selected, onSelect, autoRotate, onToggleRotate }: GlobeViewerProps) {
  const { containerRef, handle, failed, ready } = useThreeScene((container) => buildGlobe(container, onSelect, autoRotate));
  useEffect(() => handle.current?.select(selected), [handle, selected, ready]);
  useEffect(() => handle.current?.setAutoRotate(autoRotate), [handle, autoRotate, ready]);
  return (
    <div className="relative h-[520px] overflow-hidden rounded-2xl bg-[#020814]">
      <div ref={containerRef} className="absolute inset-0" role="img" aria-label="三维地球仪" data-scene="三维地球仪" data-ready={ready} />
      {failed ? <NoWebGlNotice /> : null}
      {!ready && !failed ? (
        <div className="absolute inset-0 flex flex-col items-center justify-center gap-3 bg-[#020814] text-sm text-slate-300">
          <span className="h-8 w-8 animate-spin rounded-full border-2 border-cyan-400 border-t-transparent" aria-hidden="true" />
          正在加载地球纹理...
        </div>
      ) : null}
      <button
        type="button"
        onClick={onToggleRotate}
        className="absolute right-3 top-3 inline-flex items-center gap-1.5 rounded-full bg-slate-900/70 px-3 py-1.5 text-xs font-semibold text-white backdrop-blur transition hover:bg-slate-800"
      >
        {autoRotate ? <Pause className="h-3.5 w-3.5" aria-hidden="true" /> : <Play className="h-3.5 w-3.5" aria-hidden="true" />}
        {autoRotate ? '暂停自转' : '开始自转'}
      </button>
    </div>
  );
}

/** Where the map's tiles come from: the public service, or a school's own tile server remembered in this browser. */
function TileSettings({ current, onChange }: { current: string; onChange: (url: string) => void }) {
  const [draft, setDraft] = useState(current);
  const [error, setError] = useState<string | null>(null);
  const id = useId();
  const save = (text: string) => {
    const check = checkTileUrl(text);
    if (!check.ok) {
      setError(check.error);
      return;
    }
    setError(null);
    writeText(TILE_URL_KEY, check.url);
    setDraft(check.url);
    onChange(check.url);
  };
  return (
    <details className="rounded-xl bg-[var(--bg-tertiary)] px-3 py-2 text-sm text-[var(--text-secondary)]">
      <summary className="cursor-pointer select-none">地图瓦片服务器</summary>
      <form
        className="mt-2 space-y-2"
        onSubmit={(e) => {
          e.preventDefault();
          save(draft);
        }}
      >
        <label htmlFor={id} className="block text-xs">
          瓦片地址模板（如学校自建的瓦片服务器），须含 {'{z}'}、{'{x}'}、{'{y}'}
        </label>
        <input
          id={id}
          type="url"
          value={draft}
          onChange={(e) => setDraft(e.target.value)}
          aria-invalid={error !== null}
          className="w-full rounded-lg border border-[var(--border-color)] bg-[var(--bg-primary)] px-2 py-1.5 font-mono text-xs text-[var(--text-primary)]"
        />
        {error ? (
          <p role="alert" className="text-xs text-red-500">
            {error}
          </p>
        ) : null}
        <div className="flex gap-2">
          <button type="submit" className="rounded-full bg-cyan-500 px-3 py-1 text-xs font-semibold text-white">
            保存
          </button>
          <button type="button" className="rounded-full bg-[var(--bg-secondary)] px-3 py-1 text-xs font-semibold" onClick={() => save(DEFAULT_TILE_URL)}>
            恢复默认
          </button>
        </div>
      </form>
    </details>
  );
}

export const EarthGlobeSimulation = framedView('EarthGlobeSimulation', GLOBE_FRAME, EarthGlobeScene);
export default EarthGlobeSimulation;
