import { afterAll, beforeAll, beforeEach, inject } from 'vitest';
import { chromium, type Browser, type BrowserContext, type BrowserContextOptions, type Page } from 'playwright-core';

/** Origin of the server under test: the host the global setup started, or E2E_ORIGIN while developing. */
export function origin(): string {
  return inject('origin');
}

export function url(p: string): string {
  return `${origin()}${p}`;
}

export interface Session {
  browser: Browser;
  /**
   * The context pages open in. Under browserSession() every test case gets a
   * new one, with empty storage, no cookies and its own clock, so that no case
   * depends on what an earlier one left behind.
   */
  context: BrowserContext;
  close(): Promise<void>;
}

const CONTEXT_OPTIONS: BrowserContextOptions = {
  acceptDownloads: true,
  viewport: { width: 1440, height: 900 },
};

/** A headless Debian Chromium with one fresh context; never downloads a browser. */
export async function launch(): Promise<Session> {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--use-gl=swiftshader',
      '--enable-unsafe-swiftshader',
    ],
  });
  return {
    browser,
    context: await browser.newContext(CONTEXT_OPTIONS),
    async close() {
      await browser.close();
    },
  };
}

/** Replaces the session's context by a new, empty one. */
export async function freshContext(session: Session): Promise<void> {
  const previous = session.context;
  session.context = await session.browser.newContext(CONTEXT_OPTIONS);
  await previous.close();
}

/** One Chromium for the file, launched before its tests; a fresh context for each test case. */
export function browserSession(): () => Session {
  let session: Session | undefined;
  let used = false;
  beforeAll(async () => {
    session = await launch();
  });
  beforeEach(async () => {
    if (session && used) await freshContext(session);
    used = true;
  });
  afterAll(async () => {
    await session?.close();
  });
  return () => {
    if (!session) throw new Error('the browser session is not running');
    return session;
  };
}

export interface WatchedPage {
  page: Page;
  /** Console errors and uncaught page errors seen so far. */
  errors: string[];
}

// The clock belongs to the context and can be installed once in it.
const clocked = new WeakSet<BrowserContext>();

/**
 * A new page that records console errors and page errors. With `clock` the
 * page runs on a clock the test can move on at once (page.clock.runFor), in
 * place of waiting for its timers and animation frames; until then its time
 * flows as usual.
 */
export async function watchedPage(session: Session, options: { clock?: boolean } = {}): Promise<WatchedPage> {
  if (options.clock && !clocked.has(session.context)) {
    clocked.add(session.context);
    await session.context.clock.install();
  }
  const page = await session.context.newPage();
  const errors: string[] = [];
  page.on('console', (msg) => {
    if (msg.type() === 'error') errors.push(`console: ${msg.text()}`);
  });
  page.on('pageerror', (err) => errors.push(`pageerror: ${err.message}`));
  return { page, errors };
}

/**
 * Runs `ms` of the page's time at once: every timer and animation frame due in
 * it fires, in order. Needs a page opened with `clock`. Throws what a callback threw.
 */
export async function runTimers(page: Page, ms: number): Promise<void> {
  await page.clock.runFor(ms);
}

/** Loads a client path and waits until the network is quiet (lazily loaded modules included). */
export async function gotoPlatform(page: Page, p: string): Promise<void> {
  await page.goto(url(`/platform${p}`), { waitUntil: 'networkidle' });
}

const LOADING_TEXT = '正在加载 澜澜带你看地理...';

/** Waits until the header stands and the page's own module has replaced the loading text. */
export async function waitForShell(page: Page): Promise<void> {
  await page.waitForSelector('header');
  await page.waitForFunction((text) => !document.body.innerText.includes(text), LOADING_TEXT);
}

/** Opens a client path and waits for the shell to settle on it. */
export async function openShell(page: Page, p: string): Promise<void> {
  await gotoPlatform(page, p);
  await waitForShell(page);
}

/** Client-side navigation, as a link inside the client would do it. */
export async function navigate(page: Page, p: string): Promise<void> {
  await page.evaluate((target) => {
    window.history.pushState({}, '', target);
    window.dispatchEvent(new PopStateEvent('popstate'));
  }, `/platform${p}`);
}
