import { Component, Suspense, lazy, type ComponentType, type ErrorInfo, type ReactNode } from 'react';
import { getSimulationLoader, preloadedView } from '../../data/simulationRegistry';
import DefaultSimulation from '../../simulation/DefaultSimulation';
import { darkStageClass, darkStageStyle } from './darkStage';

// One lazy component per knowledge id, created once, so re-renders of the page
// never swap the component type under a mounted view.
const lazyViews = new Map<string, ComponentType>();

/**
 * The view of a knowledge point: its registered module, or the placeholder
 * view. A view fetched ahead is drawn as it is, without a lazy wrapper that
 * would show the loading text for a frame first.
 */
export function viewFor(knowledgeId: string): ComponentType {
  const loader = getSimulationLoader(knowledgeId);
  if (!loader) return DefaultSimulation;
  let view = lazyViews.get(knowledgeId) ?? preloadedView(knowledgeId);
  if (!view) view = lazy(loader);
  lazyViews.set(knowledgeId, view);
  return view;
}

interface BoundaryProps {
  dark: boolean;
  children: ReactNode;
}

/** Keeps a failing view from taking the lesson page down with it. */
class ViewErrorBoundary extends Component<BoundaryProps, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError(): { failed: boolean } {
    return { failed: true };
  }

  componentDidCatch(error: Error, info: ErrorInfo): void {
    // Still reported, so that a broken view is noticed during development.
    console.error('simulation view failed', error, info.componentStack);
  }

  render() {
    if (this.state.failed) {
      return (
        <div
          role="alert"
          className={`flex min-h-[200px] items-center justify-center px-6 text-center text-sm ${
            this.props.dark ? 'text-rose-200' : 'text-rose-700 dark:text-rose-300'
          }`}
        >
          演示加载失败，请刷新页面后重试。
        </div>
      );
    }
    return this.props.children;
  }
}

interface SimulationSlotProps {
  knowledgeId: string;
  /** Text shown while the view's module loads. */
  placeholder: string;
  /** Drawn on a dark panel: the view gets the dark theme's tokens. */
  dark?: boolean;
}

/** One instance of a point's view; give it a key to control when it restarts. */
export function SimulationSlot({ knowledgeId, placeholder, dark = false }: SimulationSlotProps) {
  const View = viewFor(knowledgeId);
  const slot = (
    <ViewErrorBoundary dark={dark}>
      <Suspense
        fallback={
          <div
            role="status"
            className={`flex min-h-[320px] items-center justify-center gap-3 text-sm ${
              dark ? 'text-slate-400' : 'text-[var(--text-secondary)]'
            }`}
          >
            <span
              className={`h-4 w-4 animate-spin rounded-full border-2 border-current border-t-transparent ${dark ? 'opacity-70' : 'opacity-60'}`}
              aria-hidden="true"
            />
            {placeholder}
          </div>
        }
      >
        <View />
      </Suspense>
    </ViewErrorBoundary>
  );
  if (!dark) return slot;
  return (
    <div className={darkStageClass} style={darkStageStyle}>
      {slot}
    </div>
  );
}
