import type { ComponentType, ReactNode } from 'react';
import { SimulationWrapper } from '../SimulationWrapper';
import type { FrameTexts } from './model';

export interface SceneFrameProps {
  texts: FrameTexts;
  /** The scene: a component that owns the view's state. */
  children: ReactNode;
}

/**
 * The frame of a view whose frame properties never change. The animated state
 * lives in the scene below it, so a tick re-renders the scene and never the
 * frame's title, chips, facts and step strip.
 */
export function SceneFrame({ texts, children }: SceneFrameProps) {
  return (
    <SimulationWrapper
      title={texts.title}
      description={texts.description}
      keywords={texts.keywords}
      facts={texts.facts}
      tip={texts.tip}
    >
      <div className="space-y-4 p-3 text-[var(--text-primary)] sm:p-4">{children}</div>
    </SimulationWrapper>
  );
}

/**
 * A view made of a fixed frame and a scene that owns all of the view's state,
 * e.g. `export const TidesSimulation = framedView('TidesSimulation', TIDES_FRAME, TidesScene)`.
 */
export function framedView(name: string, texts: FrameTexts, Scene: ComponentType): ComponentType {
  function FramedView() {
    return (
      <SceneFrame texts={texts}>
        <Scene />
      </SceneFrame>
    );
  }
  FramedView.displayName = name;
  return FramedView;
}

export interface SceneHeaderProps {
  /** Small English caption above the heading ("Sun Earth Moon"). */
  caption: string;
  heading: string;
  text: string;
  /** Buttons or chips at the right. */
  children?: ReactNode;
}

/** The header of a dark scene card: caption, heading and explanation, with the card's buttons beside them. */
export function SceneHeader({ caption, heading, text, children }: SceneHeaderProps) {
  return (
    <div className="relative flex flex-wrap items-start gap-3 p-4 sm:p-5">
      <div className="min-w-0 flex-1 basis-72">
        <div className="text-[11px] font-semibold uppercase tracking-[0.2em] text-cyan-300/80">{caption}</div>
        <h3 className="mt-0.5 text-lg font-bold text-white">{heading}</h3>
        <p className="mt-1 text-sm leading-relaxed text-slate-300">{text}</p>
      </div>
      {children ? <div className="flex flex-wrap gap-2">{children}</div> : null}
    </div>
  );
}
