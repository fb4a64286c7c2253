import { fireEvent, render, screen } from '@testing-library/react';
import { cloneElement, type ReactElement } from 'react';
import { describe, expect, it, vi } from 'vitest';
import UrbanizationProcessSimulation from './UrbanizationProcessSimulation';

vi.mock('recharts', async (importOriginal) => ({
  ...(await importOriginal<typeof import('recharts')>()),
  ResponsiveContainer: ({ children }: { children: ReactElement }) => cloneElement(children, { width: 480, height: 224 }),
}));

const card = (title: string) => screen.getByText(title, { selector: '.info-card-title' }).nextElementSibling?.textContent;
const pulse = (container: HTMLElement) => container.querySelector('[data-sprawl] animate')?.getAttribute('values');

// The charts make these renders slow on a busy machine.
describe('UrbanizationProcessSimulation', { timeout: 20_000 }, () => {
  it('opens on the middle stage: caption, cards and a sprawl pulsing from 70 to 88', () => {
    const { container } = render(<UrbanizationProcessSimulation />);
    expect(screen.getByRole('button', { name: /^中期阶段/ })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByText('中期阶段：工业化推动，人口大量涌入城市')).toBeInTheDocument();
    expect(card('城市化水平')).toBe('30%-70%');
    expect(card('发展速度')).toBe('快速');
    expect(pulse(container)).toBe('70;88;70');
  });

  it.each([
    ['后期阶段', '96;116;96', '>70%', '缓慢'],
    ['初期阶段', '42;54;42', '<30%', '缓慢'],
  ])('%s makes the sprawl pulse %s', (name, values, rate, speed) => {
    const { container } = render(<UrbanizationProcessSimulation />);
    fireEvent.click(screen.getByRole('button', { name: new RegExp(`^${name}`) }));
    expect(pulse(container)).toBe(values);
    expect(card('城市化水平')).toBe(rate);
    expect(card('发展速度')).toBe(speed);
  });

  it('draws the level chart and the problems panel whatever the stage', () => {
    render(<UrbanizationProcessSimulation />);
    expect(screen.getByText('城市化进程曲线')).toBeInTheDocument();
    expect(screen.getAllByText('发达国家').length).toBeGreaterThan(0);
    expect(screen.getByText('交通拥堵')).toBeInTheDocument();
  });
});
