import { act, render, screen } from '@testing-library/react';
import { Suspense, useState, type ComponentType } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { lazyPage } from './lazyPage';

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

function Counter() {
  const [n, setN] = useState(0);
  return (
    <button type="button" onClick={() => setN(n + 1)}>
      count {n}
    </button>
  );
}

const shell = (Page: ComponentType) => (
  <Suspense fallback={<p>loading</p>}>
    <Page />
  </Suspense>
);

describe('lazyPage', () => {
  it('renders a preloaded page in the first pass, without the loading message', async () => {
    const load = vi.fn(() => Promise.resolve({ default: () => <h1>ready</h1> }));
    const { Page, preload } = lazyPage(load);
    await preload();
    render(shell(Page));
    expect(screen.getByRole('heading', { name: 'ready' })).toBeInTheDocument();
    expect(screen.queryByText('loading')).not.toBeInTheDocument();
    await preload();
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('suspends a page not yet loaded, and keeps its state once the module lands', async () => {
    const module = deferred<{ default: () => JSX.Element }>();
    const { Page } = lazyPage(() => module.promise);
    const { rerender } = render(shell(Page));
    expect(screen.getByText('loading')).toBeInTheDocument();
    await act(async () => module.resolve({ default: Counter }));
    act(() => screen.getByRole('button').click());
    expect(screen.getByRole('button')).toHaveTextContent('count 1');
    // A later render must not swap the component and lose the count.
    rerender(shell(Page));
    expect(screen.getByRole('button')).toHaveTextContent('count 1');
  });

  it('asks again after a failed fetch', async () => {
    const first = deferred<{ default: () => JSX.Element }>();
    const load = vi
      .fn<() => Promise<{ default: () => JSX.Element }>>()
      .mockReturnValueOnce(first.promise)
      .mockResolvedValueOnce({ default: () => <h1>second try</h1> });
    const { preload } = lazyPage(load);
    const failed = preload();
    first.reject(new Error('offline'));
    await expect(failed).rejects.toThrow('offline');
    await expect(preload()).resolves.toBeTruthy();
    expect(load).toHaveBeenCalledTimes(2);
  });
});
