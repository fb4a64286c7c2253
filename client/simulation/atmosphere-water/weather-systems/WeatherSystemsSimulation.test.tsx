import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { SimulationContext } from '../../SimulationContext';
import WeatherSystemsSimulation from './WeatherSystemsSimulation';

function renderView(knowledgeId = 'weather-systems') {
  return render(
    <SimulationContext.Provider value={{ mode: 'course', knowledgeId }}>
      <WeatherSystemsSimulation />
    </SimulationContext.Provider>,
  );
}

const card = (label: string) => screen.getByText(label, { selector: '.info-card-title' }).nextElementSibling?.textContent;

describe('WeatherSystemsSimulation', () => {
  it('opens on the cyclone: counter-clockwise inflow in the northern hemisphere and its four cards', () => {
    const { container } = renderView();
    expect(container.querySelector('[data-system="cyclone"]')).not.toBeNull();
    expect(container.querySelector('[data-spin]')).toHaveAttribute('data-spin', '-360');
    expect(screen.getByText('北半球（俯视）')).toBeInTheDocument();
    expect(card('气压特征')).toBe('中心气压低');
    expect(card('气流运动')).toBe('气流辐合上升');
    expect(card('天气特征')).toBe('多阴雨天气');
    expect(card('其他特点')).toBe('北半球逆时针，南半球顺时针');
    expect(screen.getByRole('button', { name: '气旋（低压）' })).toHaveAttribute('aria-pressed', 'true');
  });

  it('turns the anticyclone the other way', () => {
    const { container } = renderView();
    fireEvent.click(screen.getByRole('button', { name: '反气旋（高压）' }));
    expect(container.querySelector('[data-system="anticyclone"]')).not.toBeNull();
    expect(container.querySelector('[data-spin]')).toHaveAttribute('data-spin', '360');
    expect(card('天气特征')).toBe('晴朗干燥天气');
  });

  it('swaps the front symbol, the direction of movement and the side of the rain between the fronts', () => {
    const { container } = renderView();
    fireEvent.click(screen.getByRole('button', { name: '冷锋' }));
    expect(container.querySelectorAll('[data-symbol="triangle"]')).toHaveLength(4);
    expect(container.querySelector('[data-movement]')).toHaveAttribute('data-movement', '1');
    expect(screen.getByText('锋后降水')).toBeInTheDocument();
    expect(card('天气特征')).toBe('锋后降水，过境后气温下降');

    fireEvent.click(screen.getByRole('button', { name: '暖锋' }));
    expect(container.querySelectorAll('[data-symbol="triangle"]')).toHaveLength(0);
    expect(container.querySelectorAll('[data-symbol="semicircle"]')).toHaveLength(4);
    expect(container.querySelector('[data-movement]')).toHaveAttribute('data-movement', '-1');
    expect(screen.getByText('锋前降水')).toBeInTheDocument();
    expect(card('其他特点')).toBe('移动速度慢，降水时间长');
  });

  it('shows the same view for the pressure-systems point', () => {
    renderView('pressure-systems');
    expect(screen.getByRole('heading', { name: '天气系统', level: 2 })).toBeInTheDocument();
    expect(screen.getAllByRole('button', { pressed: false })).toHaveLength(3);
  });
});
