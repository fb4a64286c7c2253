import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import ExternalForcesSimulation from './ExternalForcesSimulation';

const picture = (container: HTMLElement) => container.querySelector('svg[role="img"]')!;

describe('ExternalForcesSimulation', () => {
  it('opens on weathering with its card', () => {
    const { container } = render(<ExternalForcesSimulation />);
    expect(screen.getByRole('button', { name: '风化作用' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('heading', { name: '风化作用' })).toBeInTheDocument();
    expect(screen.getByText('• 生物风化（根劈）')).toBeInTheDocument();
    expect(screen.getByText('花岗岩球状风化、石灰岩溶蚀')).toBeInTheDocument();
    expect(within(picture(container) as HTMLElement).getByText('完整岩石')).toBeInTheDocument();
  });

  it('shows the river load only under transport and the dust under every process', () => {
    const { container } = render(<ExternalForcesSimulation />);
    const dust = () => container.querySelectorAll('svg > g[data-anim="carried"] circle').length;
    const load = () => container.querySelectorAll('[data-anim="load"] circle').length;
    expect(dust()).toBe(12);
    expect(load()).toBe(0);
    fireEvent.click(screen.getByRole('button', { name: '搬运作用' }));
    expect(load()).toBe(15);
    expect(screen.getAllByText(/^• /)).toHaveLength(3);
    fireEvent.click(screen.getByRole('button', { name: '侵蚀作用' }));
    expect(load()).toBe(0);
    expect(dust()).toBe(12);
    expect(screen.getAllByText(/^• /)).toHaveLength(4);
  });

  it('shows the same content for both of its knowledge points', () => {
    const shown = (id: string) => {
      const { container, unmount } = render(
        <SimulationContext.Provider value={{ mode: 'course', knowledgeId: id }}>
          <ExternalForcesSimulation />
        </SimulationContext.Provider>,
      );
      const seen = { text: container.textContent, shapes: Array.from(container.querySelectorAll('svg[role="img"] *'), (el) => el.tagName).join() };
      unmount();
      return seen;
    };
    expect(shown('external-forces')).toEqual(shown('internal-external-interaction'));
  });
});
