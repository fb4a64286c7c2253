import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import ContourProfileSimulation from './ContourProfileSimulation';

const density = () => screen.getByText('等高线密度', { selector: '.info-card-title' }).nextElementSibling?.textContent;

describe('ContourProfileSimulation', () => {
  it('opens with the default terrain, its contours and the profile', () => {
    const { container } = render(<ContourProfileSimulation />);
    expect(density()).toBe('53/100');
    expect(container.querySelector('[data-contours]')?.getAttribute('data-contours')).toBe('10');
    expect(container.querySelector('[data-profile]')?.getAttribute('d')).toMatch(/^M 505 /);
    expect(screen.getByText('垂直比例尺放大约 2 倍')).toBeInTheDocument();
    expect(screen.getByText('山顶 472m')).toBeInTheDocument();
  });

  // Each change of the ground retraces the whole map, which is slow under jsdom on a busy machine.
  it('redraws the contours and the readout from the sliders', { timeout: 30_000 }, () => {
    const { container } = render(<ContourProfileSimulation />);
    const lines = () => Number(container.querySelector('[data-contours]')?.getAttribute('data-contours'));
    const before = lines();
    fireEvent.change(screen.getByLabelText('等高距'), { target: { value: '20' } });
    expect(lines()).toBeGreaterThan(before);
    expect(screen.getByText('等高距 20 m')).toBeInTheDocument();
    fireEvent.change(screen.getByLabelText('地势起伏'), { target: { value: '100' } });
    fireEvent.change(screen.getByLabelText('谷地切割'), { target: { value: '0' } });
    expect(density()).toBe('90/100');
    const stream = container.querySelector('path[stroke="#0284c7"]');
    expect(stream?.getAttribute('stroke-width')).toBe('3');
    fireEvent.change(screen.getByLabelText('谷地切割'), { target: { value: '100' } });
    expect(density()).toBe('100/100');
  });
});
