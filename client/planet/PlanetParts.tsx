import type { ReactNode } from 'react';
import { Link } from 'react-router-dom';
import { ChevronRight, Compass, type LucideIcon } from 'lucide-react';
import { NoWebGlNotice, useThreeScene, type SceneHandle } from './three/useThreeScene';

interface PlanetHeaderProps {
  /** Name of the page in the breadcrumb. */
  crumb: string;
  icon: LucideIcon;
  /** English caption of the pill, e.g. "Milky Way". */
  caption: string;
  heading: string;
  line: string;
  /** Background wash of the header band. */
  wash: string;
}

/** Header band of a 3D page of the digital planet: breadcrumb, pill, heading and one line. */
export function PlanetHeader({ crumb, icon: Icon, caption, heading, line, wash }: PlanetHeaderProps) {
  return (
    <section className={`border-b border-[var(--border-color)] ${wash}`}>
      <div className="mx-auto max-w-7xl px-4 pb-8 pt-6 sm:px-6 lg:px-8">
        <nav aria-label="面包屑" className="flex items-center gap-1.5 text-sm text-[var(--text-secondary)]">
          <Link to="/" className="hover:text-emerald-600 dark:hover:text-emerald-300">
            首页
          </Link>
          <ChevronRight className="h-4 w-4 opacity-60" aria-hidden="true" />
          <Link to="/star" className="hover:text-emerald-600 dark:hover:text-emerald-300">
            数字星球
          </Link>
          <ChevronRight className="h-4 w-4 opacity-60" aria-hidden="true" />
          <span aria-current="page" className="font-medium text-[var(--text-primary)]">
            {crumb}
          </span>
        </nav>
        <span className="mt-5 inline-flex items-center gap-1.5 rounded-full bg-white/70 px-3 py-1 text-xs font-semibold text-slate-700 shadow-sm dark:bg-white/10 dark:text-slate-200">
          <Icon className="h-3.5 w-3.5" aria-hidden="true" /> {caption}
        </span>
        <h1 className="mt-3 text-3xl font-black text-[var(--text-primary)] sm:text-4xl">{heading}</h1>
        <p className="mt-2 text-[var(--text-secondary)]">{line}</p>
      </div>
    </section>
  );
}

/** Cards of title and text, two per row, each with a compass icon. */
export function InfoCards({ cards }: { cards: ReadonlyArray<{ title: string; text: string }> }) {
  return (
    <div className="grid gap-4 md:grid-cols-2">
      {cards.map((card) => (
        <article key={card.title} className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-5 shadow-sm">
          <h2 className="flex items-center gap-2 font-bold text-[var(--text-primary)]">
            <Compass className="h-5 w-5 text-indigo-500" aria-hidden="true" />
            {card.title}
          </h2>
          <p className="mt-2 text-sm leading-relaxed text-[var(--text-secondary)]">{card.text}</p>
        </article>
      ))}
    </div>
  );
}

/** A titled panel of label-over-value cells, four per row on wide screens. */
export function FigurePanel({ title, figures }: { title: string; figures: ReadonlyArray<readonly [string, string]> }) {
  return (
    <section className="rounded-2xl border border-[var(--border-color)] bg-[var(--bg-secondary)] p-5 shadow-sm">
      <h2 className="font-bold text-[var(--text-primary)]">{title}</h2>
      <dl className="mt-4 grid grid-cols-2 gap-3 lg:grid-cols-4">
        {figures.map(([label, value]) => (
          <div key={label} className="flex flex-col-reverse rounded-xl bg-[var(--bg-tertiary)] p-3">
            <dd className="text-lg font-bold text-[var(--text-primary)]">{value}</dd>
            <dt className="text-xs text-[var(--text-secondary)]">{label}</dt>
          </div>
        ))}
      </dl>
    </section>
  );
}

interface SceneBoxProps<H extends SceneHandle> {
  build: (container: HTMLDivElement) => H;
  /** Name of the scene for assistive technology and tests. */
  label: string;
  className?: string;
  /** Overlays over the canvas (buttons, panels), given the live handle. */
  children?: (handle: H | null) => ReactNode;
}

/** A dark box holding one three scene, built once per visit. */
export function SceneBox<H extends SceneHandle>({ build, label, className = 'h-[520px]', children }: SceneBoxProps<H>) {
  const { containerRef, handle, failed, ready } = useThreeScene(build);
  return (
    <div className={`relative overflow-hidden rounded-3xl bg-[#020814] ${className}`}>
      <div ref={containerRef} className="absolute inset-0" role="img" aria-label={label} data-scene={label} data-ready={ready} />
      {failed ? <NoWebGlNotice /> : null}
      {children ? children(ready ? handle.current : null) : null}
    </div>
  );
}
