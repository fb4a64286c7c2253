import { describe, expect, it } from 'vitest';
import { DECOR_READY_CLASS, DECOR_WAIT_MS, revealDecorAfterFirstPaint, type DecorHost } from './decor';

/** A host whose clock, frames and paint entries the test drives by hand. */
function fakeHost(paintTiming = true) {
  const classes = new Set<string>();
  let listener: ((list: { getEntries(): ReadonlyArray<{ name: string }> }) => void) | null = null;
  let stopped = false;
  const timers = new Map<number, { run: () => void; at: number }>();
  const frames: Array<() => void> = [];
  let next = 1;
  const host: DecorHost = {
    root: { classList: { add: (name) => classes.add(name) } },
    observePaints(onEntries) {
      if (!paintTiming) return null;
      listener = onEntries;
      return () => {
        stopped = true;
      };
    },
    setTimeout(run, ms) {
      timers.set(next, { run, at: ms });
      return next++;
    },
    clearTimeout(handle) {
      timers.delete(handle as number);
    },
    requestAnimationFrame(run) {
      frames.push(run);
      return frames.length;
    },
  };
  return {
    host,
    ready: () => classes.has(DECOR_READY_CLASS),
    paint: (...names: string[]) => listener?.({ getEntries: () => names.map((name) => ({ name })) }),
    frame: () => frames.splice(0).forEach((run) => run()),
    elapse: (ms: number) =>
      [...timers.entries()].filter(([, t]) => t.at <= ms).forEach(([id, t]) => (timers.delete(id), t.run())),
    pendingTimers: () => timers.size,
    stopped: () => stopped,
  };
}

describe('revealDecorAfterFirstPaint', () => {
  it('waits for the first contentful paint, then shows the decoration in the next frame', () => {
    const page = fakeHost();
    revealDecorAfterFirstPaint(page.host);
    page.paint('first-paint');
    page.frame();
    expect(page.ready()).toBe(false);
    page.paint('first-contentful-paint');
    expect(page.ready()).toBe(false);
    page.frame();
    expect(page.ready()).toBe(true);
    expect(page.stopped()).toBe(true);
    expect(page.pendingTimers()).toBe(0);
  });

  it('shows it anyway when no contentful paint is reported in time', () => {
    const page = fakeHost();
    revealDecorAfterFirstPaint(page.host);
    page.elapse(DECOR_WAIT_MS - 1);
    page.frame();
    expect(page.ready()).toBe(false);
    page.elapse(DECOR_WAIT_MS);
    page.frame();
    expect(page.ready()).toBe(true);
    expect(page.stopped()).toBe(true);
  });

  it('shows it at once where the browser has no paint timing', () => {
    const page = fakeHost(false);
    revealDecorAfterFirstPaint(page.host);
    page.frame();
    expect(page.ready()).toBe(true);
    expect(page.pendingTimers()).toBe(0);
  });
});
