import { describe, expect, it } from 'vitest';
import { render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import ResourceEnvironmentSimulation from './ResourceEnvironmentSimulation';
import { INDICATORS, sceneFor } from './model';

function renderAt(id: string) {
  return render(
    <MemoryRouter initialEntries={[`/knowledge/${id}`]}>
      <Routes>
        <Route path="/knowledge/:knowledgeId" element={<ResourceEnvironmentSimulation />} />
      </Routes>
    </MemoryRouter>,
  );
}

describe('resources and environment', () => {
  it.each([
    ['resource-distribution', 'distribution', true],
    ['resource-transfer', 'transfer', true],
    ['environmental-issues', 'pollution', true],
    ['energy-security', 'energy', true],
    ['food-security', 'food', true],
    ['biodiversity', 'biodiversity', true],
    ['climate-change', 'climate', true],
    ['carbon-cycle', 'distribution', false],
    ['environmental-problems', 'distribution', false],
    ['pollution-control', 'distribution', false],
  ])('%s shows the %s scene (bare: %s)', (id, scene, bare) => expect(sceneFor(id)).toEqual({ scene, bare }));

  it('keeps each indicator bar inside its track and its pulse below its full length', () => {
    for (const panel of Object.values(INDICATORS)) {
      for (const row of panel!.rows) {
        expect(row.full).toBeLessThanOrEqual(panel!.track);
        expect(row.low).toBeLessThan(row.full);
      }
    }
  });

  it('renders a bare scene without the frame, and the wrapped one with it', () => {
    const { container, unmount } = renderAt('resource-transfer');
    expect(container.querySelector('[data-scene="transfer"]')).not.toBeNull();
    expect(screen.getByText('输出区')).toBeInTheDocument();
    expect(screen.queryByText('通过URL参数切换不同子主题')).toBeNull();
    unmount();
    renderAt('carbon-cycle');
    expect(screen.getByText('通过URL参数切换不同子主题')).toBeInTheDocument();
    expect(screen.getByText('矿产富集')).toBeInTheDocument();
  }, 20_000);
});
