import { readFileSync } from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { markStarted } from './start';

// The platform page as served: its notice for browsers too old to run the app
// is plain markup that stays hidden once the app has started.
// The suite runs from the client folder.
const html = readFileSync(path.join(process.cwd(), 'index.html'), 'utf8');
const body = new DOMParser().parseFromString(html, 'text/html').body;
const classicScripts = Array.from(body.querySelectorAll('script:not([type]):not([nomodule])')).map((s) => s.textContent ?? '');

function loadPage(): HTMLElement {
  document.documentElement.removeAttribute('data-app');
  document.body.innerHTML = body.innerHTML;
  // Scripts set through innerHTML do not run: run the page's classic ones as the browser would.
  for (const script of classicScripts) new Function(script)();
  return document.getElementById('browser-notice') as HTMLElement;
}

describe('the old-browser notice', () => {
  afterEach(() => {
    vi.useRealTimers();
    document.body.innerHTML = '';
  });

  it('names the browsers to use and the address, hidden at first', () => {
    vi.useFakeTimers();
    const notice = loadPage();
    expect(notice.textContent).toContain('Microsoft Edge');
    expect(notice.textContent).toContain('Google Chrome');
    expect(notice.textContent).toContain('/platform/');
    expect(notice.style.display).toBe('none');
    expect(body.querySelector('script[nomodule]')?.textContent).toContain('browser-notice');
  });

  it('shows when the app has not started a while after loading, with this page address', () => {
    vi.useFakeTimers();
    const notice = loadPage();
    vi.advanceTimersByTime(10_000);
    expect(notice.style.display).toBe('block');
    expect(document.getElementById('browser-notice-address')?.textContent).toBe(`${window.location.protocol}//${window.location.host}/platform/`);
  });

  it('stays hidden once the app has started, and hides again if a slow start showed it', () => {
    vi.useFakeTimers();
    let notice = loadPage();
    markStarted();
    vi.advanceTimersByTime(10_000);
    expect(notice.style.display).toBe('none');

    notice = loadPage();
    vi.advanceTimersByTime(10_000);
    expect(notice.style.display).toBe('block');
    markStarted();
    expect(notice.style.display).toBe('none');
  });
});
