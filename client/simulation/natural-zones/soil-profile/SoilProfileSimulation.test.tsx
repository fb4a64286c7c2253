import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import SoilProfileSimulation from './SoilProfileSimulation';
import NonZonalitySimulation from '../non-zonality/NonZonalitySimulation';

const horizons = (c: HTMLElement) => Array.from(c.querySelectorAll('[data-horizon]')).map((e) => e.getAttribute('data-horizon'));

describe('SoilProfileSimulation', () => {
  it('draws the horizons and grows a leached E horizon under wet conifer forest', () => {
    const { container } = render(<SoilProfileSimulation />);
    expect(horizons(container)).not.toContain('E');
    fireEvent.click(screen.getByRole('button', { name: '针叶林' }));
    fireEvent.change(screen.getByLabelText('年降水量'), { target: { value: '1500' } });
    expect(horizons(container)).toEqual(['O', 'A', 'E', 'B', 'C', 'R']);
  });

  it('keeps a young soil thin: no B horizon after a century', () => {
    const { container } = render(<SoilProfileSimulation />);
    fireEvent.change(screen.getByLabelText('成土时间'), { target: { value: '2' } });
    expect(screen.getByText('成土时间', { selector: '.info-card-title' }).nextElementSibling).toHaveTextContent('100 年');
    const b = container.querySelector('[data-horizon="B"]');
    expect(b === null || Number(b.getAttribute('height')) < 40).toBe(true);
  });
});

describe('NonZonalitySimulation', () => {
  it('switches factor and moves the watched edge with the slider', () => {
    const { container } = render(<NonZonalitySimulation />);
    expect(container.querySelector('[data-testid="edge-shift"]')).not.toBeNull();
    fireEvent.change(screen.getByLabelText('暖流增温'), { target: { value: '0' } });
    expect(container.querySelector('[data-testid="edge-shift"]')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: /寒流/ }));
    expect(screen.getByLabelText('寒流使海水降温')).toBeInTheDocument();
    expect(container.querySelector('[data-testid="strip-actual"] [data-belt="tropical-desert"]')).not.toBeNull();
  });
});
