import { fireEvent, render, screen } from '@testing-library/react';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import VegetationZonesSimulation from './VegetationZonesSimulation';
import SoilTypesSimulation from '../soil-types/SoilTypesSimulation';

beforeAll(() => {
  // The chart sizes itself with a ResizeObserver, which jsdom lacks.
  vi.stubGlobal(
    'ResizeObserver',
    class {
      observe() {}
      unobserve() {}
      disconnect() {}
    },
  );
});

const card = (title: string) => screen.getByText(title, { selector: '.info-card-title' }).nextElementSibling?.textContent;

describe('VegetationZonesSimulation', () => {
  it('names the vegetation of the point and redraws the landscape as it moves', () => {
    render(<VegetationZonesSimulation />);
    expect(card('植被类型')).toBe('温带落叶阔叶林');
    fireEvent.change(screen.getByLabelText('年降水量'), { target: { value: '100' } });
    expect(card('植被类型')).toBe('温带荒漠');
    expect(screen.getByTestId('landscape')).toHaveAttribute('data-belt', 'temperate-desert');
    fireEvent.click(screen.getByRole('button', { name: '马瑙斯' }));
    expect(card('植被类型')).toBe('热带雨林');
    expect(screen.getByRole('button', { name: '马瑙斯' })).toHaveAttribute('aria-pressed', 'true');
  });
});

describe('SoilTypesSimulation', () => {
  it('turns the soil into paddy soil under rice and into loess soil on loess', () => {
    render(<SoilTypesSimulation />);
    expect(card('土壤类型')).toBe('黑土');
    fireEvent.click(screen.getByRole('button', { name: '长期种植水稻' }));
    expect(card('土壤类型')).toBe('水稻土');
    expect(screen.getByText('由黑土经长期水耕熟化而成')).toBeInTheDocument();
    expect(screen.getByTestId('soil-monolith')).toHaveAttribute('data-soil', 'paddy');
    fireEvent.click(screen.getByRole('button', { name: '陕北黄土高原' }));
    expect(screen.getByTestId('soil-monolith')).toHaveAttribute('data-soil', 'loess');
  });
});
