import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import RockCycleSimulation from './RockCycleSimulation';

describe('RockCycleSimulation', () => {
  it('highlights only the chosen process and names what it turns into what', () => {
    const { container } = render(<RockCycleSimulation />);
    const active = () => Array.from(container.querySelectorAll('[data-active="true"]')).map((p) => p.getAttribute('data-process'));
    expect(active()).toHaveLength(10);
    fireEvent.click(screen.getByRole('button', { name: /重熔再生/ }));
    expect(new Set(active())).toEqual(new Set(['melting']));
    expect(active()).toHaveLength(3);
    expect(screen.getByText(/变质岩 → 岩浆/)).toBeInTheDocument();
  });
});
