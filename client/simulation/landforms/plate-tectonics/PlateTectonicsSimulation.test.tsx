import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import PlateTectonicsSimulation from './PlateTectonicsSimulation';

const card = (label: string) => screen.getByText(label, { selector: '.info-card-title' }).nextElementSibling?.textContent;
const marks = (container: HTMLElement) => container.querySelector('[data-quake-marks]')?.getAttribute('data-quake-marks');

describe('PlateTectonicsSimulation', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('opens on the convergent boundary with the default indices, cycling', () => {
    const { container } = render(<PlateTectonicsSimulation />);
    expect(screen.getByRole('button', { name: '汇聚边界' })).toHaveAttribute('aria-pressed', 'true');
    expect(card('地震活动')).toBe('67/100');
    expect(card('岩浆火山')).toBe('55/100');
    expect(card('地形隆升')).toBe('62/100');
    expect(marks(container)).toBe('5');
    expect(screen.getByRole('button', { name: '停止轮播' })).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(2600));
    expect(screen.getByRole('button', { name: '离散边界' })).toHaveAttribute('aria-pressed', 'true');
    expect(card('岩浆火山')).toBe('46/100');
    act(() => vi.advanceTimersByTime(2600));
    expect(card('地震活动')).toBe('81/100');
    expect(marks(container)).toBe('6');
  });

  it('stops the carousel on the current type when a slider moves', () => {
    render(<PlateTectonicsSimulation />);
    fireEvent.change(screen.getByLabelText('运动速度'), { target: { value: '100' } });
    expect(screen.getByRole('button', { name: '自动轮播' })).toBeInTheDocument();
    expect(screen.getByText('100%')).toBeInTheDocument();
    expect(card('地震活动')).toBe('84/100');
    act(() => vi.advanceTimersByTime(6000));
    expect(screen.getByRole('button', { name: '汇聚边界' })).toHaveAttribute('aria-pressed', 'true');
    expect(vi.getTimerCount()).toBe(0);
  });

  it('picks a boundary by its button, and the carousel button resumes from it', () => {
    const { container, unmount } = render(<PlateTectonicsSimulation />);
    fireEvent.click(screen.getByRole('button', { name: '转换边界' }));
    expect(screen.getByText('斜视块体图：两侧板块沿断层水平错动')).toBeInTheDocument();
    const slide = () => container.querySelector('[data-anim="slide"]')?.getAttribute('transform');
    const still = slide();
    act(() => vi.advanceTimersByTime(900));
    expect(slide()).toBe(still);
    fireEvent.click(screen.getByRole('button', { name: '自动轮播' }));
    act(() => vi.advanceTimersByTime(450));
    expect(slide()).not.toBe(still);
    act(() => vi.advanceTimersByTime(2600));
    expect(screen.getByRole('button', { name: '汇聚边界' })).toHaveAttribute('aria-pressed', 'true');
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
