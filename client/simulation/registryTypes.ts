import type { ComponentType } from 'react';

/** Loads one view module; each view module has its view as default export. */
export type SimulationLoader = () => Promise<{ default: ComponentType }>;
