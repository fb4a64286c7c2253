import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import MountainZonesSimulation from './MountainZonesSimulation';

const renderFor = (knowledgeId: string) =>
  render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId }}>
      <MountainZonesSimulation />
    </SimulationContext.Provider>,
  );
const card = (title: RegExp) => screen.getByText(title, { selector: '.info-card-title' }).nextElementSibling?.textContent;

describe('MountainZonesSimulation', () => {
  it('opens vertical-zonality on the belts against latitude', () => {
    renderFor('vertical-zonality');
    expect(screen.getByRole('heading', { name: '垂直地带性', level: 2 })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '带谱与纬度' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('region', { name: '不同纬度的垂直带谱' })).toBeInTheDocument();
  });

  it('opens mountain-vertical-zones on the two slopes, the windward south slope with the lower snow line', () => {
    const { container } = renderFor('mountain-vertical-zones');
    expect(screen.getByRole('heading', { name: '山地垂直地域分异', level: 2 })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '雪线与坡向' })).toHaveAttribute('aria-pressed', 'true');
    const south = Number(card(/^南坡雪线/)!.replace(/\D/g, ''));
    const north = Number(card(/^北坡雪线/)!.replace(/\D/g, ''));
    expect(south).toBeLessThan(north);
    const snowY = () => container.querySelector('[data-testid="snowline-south"] line')!.getAttribute('y1');
    const before = snowY();
    fireEvent.click(screen.getByRole('button', { name: /来自北侧/ }));
    expect(Number(card(/^南坡雪线/)!.replace(/\D/g, ''))).toBeGreaterThan(Number(card(/^北坡雪线/)!.replace(/\D/g, '')));
    expect(snowY()).not.toBe(before);
  });

  it('drops the snow belt when the peak is lowered below the snow line', () => {
    const { container } = renderFor('mountain-vertical-zones');
    expect(container.querySelector('[data-belt="snow"]')).not.toBeNull();
    fireEvent.change(screen.getByLabelText('山峰海拔'), { target: { value: '2500' } });
    expect(container.querySelector('[data-belt="snow"]')).toBeNull();
  });
});
