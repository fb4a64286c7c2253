import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useState, type ReactNode } from 'react';
import { usePlayback } from './usePlayback';
import { framedView } from './SceneFrame';
import type { FrameTexts } from './model';

let frameRenders = 0;
vi.mock('../SimulationWrapper', () => ({
  SimulationWrapper: ({ title, children }: { title?: string; children?: ReactNode }) => {
    frameRenders += 1;
    return (
      <div>
        <h2>{title}</h2>
        {children}
      </div>
    );
  },
}));

function Counter({ autoplay = true }: { autoplay?: boolean }) {
  const [count, setCount] = useState(0);
  const playback = usePlayback({ autoplay, periodMs: 100, onTick: (speed) => setCount((c) => c + speed) });
  return (
    <div>
      <output>{count}</output>
      <button type="button" onClick={playback.togglePlaying}>
        {playback.playing ? 'pause' : 'play'}
      </button>
      <button type="button" onClick={() => playback.setSpeed(3)}>
        fast
      </button>
    </div>
  );
}

const count = () => Number(screen.getByRole('status').textContent);

function preferReducedMotion(reduce: boolean) {
  vi.stubGlobal('matchMedia', (query: string) => ({ matches: reduce && query.includes('reduce'), media: query }));
}

describe('usePlayback', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    preferReducedMotion(false);
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
  });

  it('plays from mount and applies a new speed on the next tick without restarting the timer', () => {
    render(<Counter />);
    act(() => vi.advanceTimersByTime(250));
    expect(count()).toBe(2);
    fireEvent.click(screen.getByRole('button', { name: 'fast' }));
    // The tick due at 300 ms still comes at 300 ms, now at speed 3.
    act(() => vi.advanceTimersByTime(50));
    expect(count()).toBe(5);
  });

  it('restarts the timer when play is pressed again', () => {
    render(<Counter />);
    act(() => vi.advanceTimersByTime(150));
    fireEvent.click(screen.getByRole('button', { name: 'pause' }));
    act(() => vi.advanceTimersByTime(500));
    expect(count()).toBe(1);
    fireEvent.click(screen.getByRole('button', { name: 'play' }));
    act(() => vi.advanceTimersByTime(99));
    expect(count()).toBe(1);
    act(() => vi.advanceTimersByTime(1));
    expect(count()).toBe(2);
  });

  it('keeps an autoplaying view still under a reduced-motion preference until play is pressed', () => {
    preferReducedMotion(true);
    render(<Counter />);
    act(() => vi.advanceTimersByTime(500));
    expect(count()).toBe(0);
    fireEvent.click(screen.getByRole('button', { name: 'play' }));
    act(() => vi.advanceTimersByTime(100));
    expect(count()).toBe(1);
  });

  it('stops its timer on unmount', () => {
    const { unmount } = render(<Counter />);
    expect(vi.getTimerCount()).toBe(1);
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe('framedView', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    preferReducedMotion(false);
    frameRenders = 0;
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
  });

  it('re-renders the scene on a tick and leaves the frame alone', () => {
    const texts: FrameTexts = { title: '测试视图' };
    const View = framedView('TestSimulation', texts, () => <Counter />);
    render(<View />);
    expect(screen.getByRole('heading', { name: '测试视图' })).toBeInTheDocument();
    const before = frameRenders;
    act(() => vi.advanceTimersByTime(500));
    expect(count()).toBe(5);
    expect(frameRenders).toBe(before);
    expect(View.displayName).toBe('TestSimulation');
  });
});
