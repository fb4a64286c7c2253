import { useEffect, useRef, useState, type ReactNode } from 'react';

/** What a scene builder hands back: the way to tear the scene down, plus anything the view drives later. */
export interface SceneHandle {
  dispose(): void;
}

/**
 * Builds a three scene in the returned container once per mount and releases
 * it on unmount. `build` must not change between renders of one visit; the
 * view reaches the live scene through `handle` (toggles, selection) without
 * rebuilding it. `failed` is set when the browser cannot give a WebGL context.
 */
export function useThreeScene<H extends SceneHandle>(build: (container: HTMLDivElement) => H) {
  const containerRef = useRef<HTMLDivElement>(null);
  const handle = useRef<H | null>(null);
  const buildRef = useRef(build);
  const [failed, setFailed] = useState(false);
  const [ready, setReady] = useState(false);

  useEffect(() => {
    const container = containerRef.current;
    if (!container) return undefined;
    let built: H;
    try {
      built = buildRef.current(container);
    } catch {
      setFailed(true);
      return undefined;
    }
    handle.current = built;
    setReady(true);
    return () => {
      handle.current = null;
      built.dispose();
    };
  }, []);

  return { containerRef, handle, failed, ready };
}

/** Shown in place of a scene when the browser offers no WebGL. */
export function NoWebGlNotice({ children }: { children?: ReactNode }) {
  return (
    <div className="flex h-full items-center justify-center p-6 text-center text-sm text-slate-300">
      {children ?? '当前浏览器无法显示3D场景（需要WebGL支持）'}
    </div>
  );
}
