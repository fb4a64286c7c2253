import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import LoessPlateauSimulation from './LoessPlateauSimulation';

describe('LoessPlateauSimulation', () => {
  it('terraces and check dams are drawn and cut the sediment read out', () => {
    const { container } = render(<LoessPlateauSimulation />);
    const yieldNow = () => Number(container.querySelector('[data-yield]')?.getAttribute('data-yield'));
    const before = yieldNow();
    fireEvent.click(screen.getByRole('button', { name: '修梯田' }));
    expect(container.querySelector('[data-terraced]')).toHaveAttribute('data-terraced', 'true');
    fireEvent.click(screen.getByRole('button', { name: '打淤地坝' }));
    expect(container.querySelector('[data-dam]')).not.toBeNull();
    expect(yieldNow()).toBeLessThan(before);
  });
});
