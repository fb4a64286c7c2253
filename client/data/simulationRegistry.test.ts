import { describe, expect, it } from 'vitest';
import { lazy } from 'react';
import { preloadView, preloadedView, simulationRegistry } from './simulationRegistry';
import { viewFor } from '../pages/knowledge/SimulationSlot';
import DefaultSimulation from '../simulation/DefaultSimulation';

const LAZY = (lazy(() => Promise.resolve({ default: DefaultSimulation })) as { $$typeof: symbol }).$$typeof;

describe('views fetched ahead', () => {
  it('keeps the view of a fetched id and nothing for an id without a view', async () => {
    expect(preloadedView('tides')).toBeUndefined();
    await preloadView('tides');
    expect(preloadedView('tides')).toBe((await simulationRegistry.tides()).default);

    await preloadView('no-such-point');
    expect(preloadedView('no-such-point')).toBeUndefined();
  });

  it('draws a fetched view as it is, and keeps one component per id', async () => {
    await preloadView('earth-rotation');
    const first = viewFor('earth-rotation');
    expect(first).toBe(preloadedView('earth-rotation'));
    expect(viewFor('earth-rotation')).toBe(first);
  });

  it('keeps the lazy component of an id once one has been drawn, even when the module arrives later', async () => {
    const early = viewFor('seasons') as unknown as { $$typeof: symbol };
    expect(early.$$typeof).toBe(LAZY);
    await preloadView('seasons');
    expect(viewFor('seasons')).toBe(early);
  });
});
