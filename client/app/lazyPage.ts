import { createElement, lazy, type ComponentType } from 'react';

export interface LazyPage {
  /** Renders the page, suspending while its module is still on the way. */
  Page: ComponentType;
  /** Fetches the page's module; safe to call any number of times. */
  preload: () => Promise<unknown>;
}

/**
 * A page in a chunk of its own. Unlike a bare React.lazy, a page whose module
 * was preloaded before it is first shown renders in the same pass as the
 * shell, so its text is in the first frame instead of behind a loading
 * message. Whether it renders directly is settled at its first render and kept,
 * so it is never remounted when the module lands later.
 */
export function lazyPage(load: () => Promise<{ default: ComponentType }>): LazyPage {
  let pending: Promise<{ default: ComponentType }> | null = null;
  let loaded: ComponentType | null = null;
  let direct: ComponentType | null | undefined;

  const preload = () => {
    pending ??= load().then(
      (module) => {
        loaded = module.default;
        return module;
      },
      (error: unknown) => {
        // A failed fetch (host restarting) may succeed when asked again.
        pending = null;
        throw error;
      },
    );
    return pending;
  };
  const Deferred = lazy(preload);

  function Page() {
    if (direct === undefined) direct = loaded;
    return createElement(direct ?? Deferred);
  }
  return { Page, preload };
}
