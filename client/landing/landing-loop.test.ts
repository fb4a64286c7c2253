import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterEach, describe, expect, it } from 'vitest';

// The landing page as served, run in the DOM with the browser's frame clock,
// visibility, on-screen reports and motion preference under the test's control.
const assets = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../assets');
const html = readFileSync(path.join(assets, 'index.html'), 'utf8');
const source = readFileSync(path.join(assets, 'script.js'), 'utf8');

/** A 2D context that takes any drawing call: the test is about when frames run, not what they draw. */
function fakeContext(): unknown {
  const store = new Map<PropertyKey, unknown>();
  const context: unknown = new Proxy(function () {}, {
    get: (_target, key) => {
      if (store.has(key)) return store.get(key);
      if (key === Symbol.toPrimitive) return () => 0;
      if (key === 'then') return undefined;
      if (key === 'measureText') return () => ({ width: 0 });
      return context;
    },
    set: (_target, key, value) => {
      store.set(key, value);
      return true;
    },
    apply: () => context,
  });
  return context;
}

const frames = new Map<number, FrameRequestCallback>();
let nextFrame = 1;
let clock = 0;
let hidden = false;
let reducedListeners: Array<() => void> = [];
let reduced = false;
let reportOnScreen: (onScreen: boolean) => void = () => {};
const cleanups: Array<() => void> = [];

function openLanding(options: { reducedMotion?: boolean } = {}) {
  reduced = options.reducedMotion ?? false;
  reducedListeners = [];
  document.body.innerHTML = html.match(/<body[^>]*>([\s\S]*)<\/body>/)![1].replace(/<script[\s\S]*?<\/script>/g, '');
  const stubs: Record<string, unknown> = {
    requestAnimationFrame: (callback: FrameRequestCallback) => {
      frames.set(nextFrame, callback);
      return nextFrame++;
    },
    cancelAnimationFrame: (id: number) => frames.delete(id),
    matchMedia: (query: string) => ({
      get matches() {
        return query.includes('reduce') && reduced;
      },
      addEventListener: (_type: string, listener: () => void) => reducedListeners.push(listener),
      removeEventListener: () => {},
    }),
    // Only the hero's own observer is driven: the page's other observer paints its canvases once.
    IntersectionObserver: class {
      constructor(private callback: (entries: { isIntersecting: boolean; target: Element }[]) => void) {}
      observe(target: Element) {
        if (target.id === 'globeCanvas') reportOnScreen = (isIntersecting) => this.callback([{ isIntersecting, target }]);
      }
      disconnect() {}
    },
  };
  for (const [name, value] of Object.entries(stubs)) {
    const before = Object.getOwnPropertyDescriptor(window, name);
    Object.defineProperty(window, name, { configurable: true, writable: true, value });
    cleanups.push(() => (before ? Object.defineProperty(window, name, before) : delete (window as unknown as Record<string, unknown>)[name]));
  }
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = (() => fakeContext()) as typeof getContext;
  cleanups.push(() => (HTMLCanvasElement.prototype.getContext = getContext));
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
  cleanups.push(() => delete (document as unknown as Record<string, unknown>).hidden);
  // The page's listeners go when the test ends, so the next page starts alone.
  for (const target of [document, window]) {
    const add = target.addEventListener;
    target.addEventListener = function (
      this: EventTarget,
      type: string,
      listener: EventListenerOrEventListenerObject,
      options?: boolean | AddEventListenerOptions,
    ) {
      cleanups.push(() => target.removeEventListener(type, listener, options));
      return add.call(this, type, listener, options);
    } as typeof add;
    cleanups.push(() => (target.addEventListener = add));
  }
  new Function('module', source)({ exports: {} });
}

/** True when the page keeps asking for frames: one-off drawings settle within a few frames, a loop does not. */
function animating(): boolean {
  for (let i = 0; i < 4; i += 1) {
    const due = [...frames.values()];
    frames.clear();
    clock += 16;
    for (const callback of due) callback(clock);
  }
  return frames.size > 0;
}

function setHidden(value: boolean) {
  hidden = value;
  document.dispatchEvent(new Event('visibilitychange'));
}

function setReducedMotion(value: boolean) {
  reduced = value;
  for (const listener of reducedListeners) listener();
}

afterEach(() => {
  while (cleanups.length) cleanups.pop()!();
  frames.clear();
  hidden = false;
});

describe('the landing page hero animation', () => {
  it('runs while the hero is on screen in a shown tab', () => {
    openLanding();
    reportOnScreen(true);
    expect(animating()).toBe(true);
  });

  it.each([
    ['scrolled off screen', () => reportOnScreen(false), () => reportOnScreen(true)],
    ['in a hidden tab', () => setHidden(true), () => setHidden(false)],
    ['under reduced motion', () => setReducedMotion(true), () => setReducedMotion(false)],
  ])('stops %s and starts again when that ends', (_case, stop, resume) => {
    openLanding();
    reportOnScreen(true);
    expect(animating()).toBe(true);
    stop();
    expect(animating()).toBe(false);
    resume();
    expect(animating()).toBe(true);
  });

  it('never starts when reduced motion is asked for from the start', () => {
    openLanding({ reducedMotion: true });
    reportOnScreen(true);
    expect(animating()).toBe(false);
  });
});
