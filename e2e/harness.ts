import { afterAll, beforeAll } from 'vitest';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

/** Origin of the server under test: the real host, or E2E_ORIGIN while developing. */
export function origin(): string {
  return process.env.E2E_ORIGIN ?? 'http://127.0.0.1:8080';
}

export function url(p: string): string {
  return `${origin()}${p}`;
}

export interface Session {
  browser: Browser;
  context: BrowserContext;
  close(): Promise<void>;
}

/** A headless Debian Chromium with a fresh profile; never downloads a browser. */
export async function launch(): Promise<Session> {
  const profile = mkdtempSync(path.join(tmpdir(), 'quarnel-e2e-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    headless: true,
    acceptDownloads: true,
    viewport: { width: 1440, height: 900 },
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
  const browser = context.browser() as Browser;
  return {
    browser,
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/** One Chromium for the file: launched before its tests, closed after them. */
export function browserSession(): () => Session {
  let session: Session | undefined;
  beforeAll(async () => {
    session = await launch();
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

/** A new page that records console errors and page errors. */
export async function watchedPage(session: Session): Promise<WatchedPage> {
  const page = await session.context.newPage();
  const errors: string[] = [];
  page.on('console', (msg) => {
    if (msg.type() === 'error') errors.push(`console: ${msg.text()}`);
  });
  page.on('pageerror', (err) => errors.push(`pageerror: ${err.message}`));
  return { page, errors };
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
