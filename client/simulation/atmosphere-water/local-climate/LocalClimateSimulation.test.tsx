import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import LocalClimateSimulation from './LocalClimateSimulation';

describe('LocalClimateSimulation', () => {
  it('turns the valley breeze into a mountain breeze at night and draws the föhn warming', () => {
    const { container } = render(<LocalClimateSimulation />);
    expect(container.querySelector('[data-wind]')).toHaveAttribute('data-wind', 'valley');
    fireEvent.change(screen.getByLabelText('地方时'), { target: { value: '3' } });
    expect(container.querySelector('[data-wind]')).toHaveAttribute('data-wind', 'mountain');
    expect(container.querySelector('[data-cold-pool]')).not.toBeNull();

    fireEvent.click(screen.getByRole('button', { name: /焚风/ }));
    const warming = () => Number(container.querySelector('[data-warming]')?.getAttribute('data-warming'));
    const first = warming();
    expect(first).toBeGreaterThan(0);
    fireEvent.change(screen.getByLabelText('山脊海拔'), { target: { value: '4500' } });
    expect(warming()).toBeGreaterThan(first);
  });
});
