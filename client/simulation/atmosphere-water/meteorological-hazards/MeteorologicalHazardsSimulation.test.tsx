import { fireEvent, render, screen } from '@testing-library/react';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import MeteorologicalHazardsSimulation from './MeteorologicalHazardsSimulation';

beforeAll(() => {
  // The charts size themselves with a ResizeObserver, which jsdom lacks.
  vi.stubGlobal(
    'ResizeObserver',
    class {
      observe() {}
      unobserve() {}
      disconnect() {}
    },
  );
});

describe('MeteorologicalHazardsSimulation', () => {
  it('each hazard has its own control that changes its picture', () => {
    const { container } = render(<MeteorologicalHazardsSimulation />);
    const attr = (sel: string, name: string) => container.querySelector(sel)?.getAttribute(name);

    const r7 = attr('[data-r7]', 'r');
    fireEvent.change(screen.getByLabelText('海上中心气压'), { target: { value: '930' } });
    expect(attr('[data-r7]', 'r')).not.toBe(r7);

    fireEvent.click(screen.getByRole('button', { name: /暴雨洪涝/ }));
    const stage = Number(attr('[data-stage]', 'data-stage'));
    fireEvent.change(screen.getByLabelText('降雨强度'), { target: { value: '50' } });
    expect(Number(attr('[data-stage]', 'data-stage'))).toBeGreaterThan(stage);

    fireEvent.click(screen.getByRole('button', { name: /干旱/ }));
    const deficit = Number(screen.getByTestId('drought-chart').getAttribute('data-deficit'));
    fireEvent.change(screen.getByLabelText('降水距平百分率'), { target: { value: '-80' } });
    expect(Number(screen.getByTestId('drought-chart').getAttribute('data-deficit'))).toBeGreaterThan(deficit);

    fireEvent.click(screen.getByRole('button', { name: /寒潮/ }));
    expect(screen.getByTestId('cold-chart')).toHaveAttribute('data-grade', '寒潮');
    fireEvent.change(screen.getByLabelText('冷空气带来的总降温'), { target: { value: '4' } });
    expect(screen.getByTestId('cold-chart')).toHaveAttribute('data-grade', '未达寒潮');
  });
});
