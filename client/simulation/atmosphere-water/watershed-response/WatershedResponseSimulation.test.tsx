import { fireEvent, render, screen } from '@testing-library/react';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import WatershedResponseSimulation from './WatershedResponseSimulation';

beforeAll(() => {
  // The chart sizes itself with a ResizeObserver, which jsdom lacks.
  vi.stubGlobal(
    'ResizeObserver',
    class {
      observe() {}
      unobserve() {}
      disconnect() {}
    },
  );
});

describe('WatershedResponseSimulation', () => {
  it('paving the catchment draws more houses and a higher peak', () => {
    const { container } = render(<WatershedResponseSimulation />);
    const peak = () => Number(screen.getByTestId('hydrograph').getAttribute('data-peak'));
    const before = peak();
    const houses = container.querySelectorAll('[data-house]').length;
    fireEvent.change(screen.getByLabelText('硬化地面比例'), { target: { value: '80' } });
    expect(peak()).toBeGreaterThan(before);
    expect(container.querySelectorAll('[data-house]').length).toBeGreaterThan(houses);
  });
});
