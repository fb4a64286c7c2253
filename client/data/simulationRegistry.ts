import type { ComponentType } from 'react';
import { atmosphereWaterViews } from '../simulation/atmosphere-water/registry';
import { earthMotionViews } from '../simulation/earth-motion/registry';
import { humanViews } from '../simulation/human/registry';
import { labViews } from '../simulation/labs/registry';
import { landformViews } from '../simulation/landforms/registry';

/** Loads one view module; each view module has its view as default export. */
export type SimulationLoader = () => Promise<{ default: ComponentType }>;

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
};

/** The loader registered for a knowledge id, or undefined when it has none. */
export function getSimulationLoader(knowledgeId: string): SimulationLoader | undefined {
  return Object.prototype.hasOwnProperty.call(simulationRegistry, knowledgeId)
    ? simulationRegistry[knowledgeId]
    : undefined;
}
