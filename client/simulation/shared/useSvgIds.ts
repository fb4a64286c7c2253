import { useId, useMemo } from 'react';

/**
 * Unique ids for a view's SVG gradients and clip paths. The same view can be
 * on the page twice (compare mode, the presentation overlay over the page),
 * so fixed ids would make one instance paint with the other's definitions.
 */
export function useSvgIds<K extends string>(...names: K[]): Record<K, string> {
  const prefix = useId().replace(/[^a-zA-Z0-9_-]/g, '');
  // The names are fixed per call site, so their joined text is a stable key.
  const key = names.join('|');
  return useMemo(() => {
    const ids = {} as Record<K, string>;
    for (const name of key.split('|') as K[]) ids[name] = `${prefix}-${name}`;
    return ids;
  }, [prefix, key]);
}
