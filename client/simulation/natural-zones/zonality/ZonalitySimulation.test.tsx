import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import ZonalitySimulation from './ZonalitySimulation';
import LongitudeZonalitySimulation from '../longitude/LongitudeZonalitySimulation';

const card = (title: string) => screen.getByText(title, { selector: '.info-card-title' }).nextElementSibling?.textContent;

describe('ZonalitySimulation', () => {
  it('moves the marker and the readouts with the latitude slider', () => {
    const { container } = render(
      <SimulationContext.Provider value={{ mode: 'course', knowledgeId: 'zonality' }}>
        <ZonalitySimulation />
      </SimulationContext.Provider>,
    );
    expect(screen.getByRole('heading', { name: '纬度地带性', level: 2 })).toBeInTheDocument();
    expect(card('自然带')).toBe('温带落叶阔叶林带');
    const marker = () => container.querySelector('[data-testid="transect-marker"]')!.getAttribute('x1');
    const before = marker();
    fireEvent.change(screen.getByLabelText('纬度'), { target: { value: '85' } });
    expect(card('自然带')).toBe('冰原带');
    expect(marker()).not.toBe(before);
    expect(container.querySelectorAll('[data-belt]').length).toBe(8);
  });
});

describe('LongitudeZonalitySimulation', () => {
  it('dries inland and moves the belt boundaries with the coast precipitation', () => {
    const { container } = render(<LongitudeZonalitySimulation />);
    expect(card('自然带')).toBe('温带落叶阔叶林带');
    fireEvent.change(screen.getByLabelText('距海距离'), { target: { value: '3000' } });
    expect(card('干湿地区')).toBe('干旱区');
    expect(card('自然带')).toBe('温带荒漠带');
    const forestWidth = () => container.querySelector('[data-belt="temperate-deciduous"] rect')!.getAttribute('width');
    const before = forestWidth();
    fireEvent.change(screen.getByLabelText('沿海年降水量'), { target: { value: '1400' } });
    expect(Number(forestWidth())).toBeGreaterThan(Number(before));
  });
});
