import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import InternalExternalSimulation from './InternalExternalSimulation';

describe('InternalExternalSimulation', () => {
  it('raises the drawn mountain with the uplift rate and lowers it with erosion', () => {
    render(<InternalExternalSimulation />);
    const peak = () => Number(screen.getByTestId('ground').getAttribute('data-peak'));
    const first = peak();
    fireEvent.change(screen.getByLabelText('地壳抬升速率'), { target: { value: '3' } });
    expect(peak()).toBeGreaterThan(first);
    const raised = peak();
    fireEvent.change(screen.getByLabelText(/外力侵蚀强度/), { target: { value: '10' } });
    expect(peak()).toBeLessThan(raised);
  });
});
