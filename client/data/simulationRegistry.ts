import type { ComponentType } from 'react';
import { atmosphereWaterViews } from '../simulation/atmosphere-water/registry';
import { earthMotionViews } from '../simulation/earth-motion/registry';
import { humanViews } from '../simulation/human/registry';
import { environmentViews } from '../simulation/environment/registry';
import { labViews } from '../simulation/labs/registry';
import { landformViews } from '../simulation/landforms/registry';
import { naturalZoneViews } from '../simulation/natural-zones/registry';
import type { SimulationLoader } from '../simulation/registryTypes';
import { resourceViews } from '../simulation/resources/registry';

export type { SimulationLoader } from '../simulation/registryTypes';

/**
 * Knowledge id → view loader. Every view is its own chunk, fetched the first
 * time one of its points is shown. Ids without a row are shown with
 * DefaultSimulation. Each view family keeps its rows in its own registry module.
 */
export const simulationRegistry: Readonly<Record<string, SimulationLoader>> = {
  ...earthMotionViews,
  ...atmosphereWaterViews,
  ...landformViews,
  ...labViews,
  ...humanViews,
  // Families whose rows replace an older shared view's for the same id.
  ...naturalZoneViews,
  ...environmentViews,
  ...resourceViews,
};

/** The loader registered for a knowledge id, or undefined when it has none. */
export function getSimulationLoader(knowledgeId: string): SimulationLoader | undefined {
  return Object.prototype.hasOwnProperty.call(simulationRegistry, knowledgeId)
    ? simulationRegistry[knowledgeId]
    : undefined;
}

// Views whose module has been fetched ahead (preloadView), by knowledge id.
const preloaded = new Map<string, ComponentType>();

/**
 * Fetches the view of a knowledge id ahead of its page (nothing for an id
 * without a view); never rejects: the page reports a view that cannot load.
 */
export async function preloadView(knowledgeId: string): Promise<void> {
  try {
    const view = await getSimulationLoader(knowledgeId)?.();
    if (view) preloaded.set(knowledgeId, view.default);
  } catch {
    // Left to the page, which tries again and shows its error.
  }
}

/** The view of a knowledge id when preloadView has fetched it, so it can be drawn without waiting. */
export function preloadedView(knowledgeId: string): ComponentType | undefined {
  return preloaded.get(knowledgeId);
}
