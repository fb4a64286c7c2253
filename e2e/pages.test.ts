import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { getAllKnowledgePoints } from '../client/data/catalogue';
import { browserSession, gotoPlatform, navigate, runTimers, watchedPage, type WatchedPage } from './harness';

const POINTS = getAllKnowledgePoints();
const countOf = (category: string) => POINTS.filter((p) => p.category === category).length;
const REQUIRED1 = countOf('required1');
const EXPERIMENTS = countOf('experiments');

const session = browserSession();

/**
 * A fresh page on `path`, waiting until its lazily loaded module has drawn `ready`;
 * `prepare` runs on the blank page first (emulation, init scripts); `clock` as for watchedPage.
 */
async function open(
  path: string,
  ready: string,
  prepare?: (page: Page) => Promise<void>,
  options: { clock?: boolean } = {},
): Promise<WatchedPage> {
  const watched = await watchedPage(session(), options);
  await prepare?.(watched.page);
  await gotoPlatform(watched.page, path);
  await watched.page.getByText(ready, { exact: true }).first().waitFor({ timeout: 15_000 });
  return watched;
}

/** Links inside the main area whose address starts with `prefix` (header links excluded). */
function mainLinks(page: Page, prefix: string) {
  return page.locator(`main a[href^="/platform${prefix}"]`);
}

/**
 * Scrolls to the bottom and waits until the browser has worked out what is on
 * screen there (its observers, the page's own included, have been told).
 */
async function scrollToEnd(page: Page): Promise<void> {
  await page.evaluate(
    () =>
      new Promise<void>((resolve) => {
        window.scrollTo({ top: document.body.scrollHeight, behavior: 'instant' });
        const last = document.querySelector('footer') ?? document.body.lastElementChild;
        if (!last) return resolve();
        const observer = new IntersectionObserver((entries) => {
          if (!entries.some((e) => e.isIntersecting)) return;
          observer.disconnect();
          resolve();
        });
        observer.observe(last);
      }),
  );
}

describe('home page', () => {
  it('on a first visit shows no recent section and progress at zero', async () => {
    const { page, errors } = await open('/', '课程模块');
    expect(await page.getByText('最近演示', { exact: true }).count()).toBe(0);
    expect(await page.getByText(`已访问 0 / ${POINTS.length} 个知识点`, { exact: true }).count()).toBe(1);
    expect(await page.getByText('0%', { exact: true }).count()).toBe(1);
    expect(await page.getByText(`${REQUIRED1} 个知识点`, { exact: true }).count()).toBeGreaterThan(0);
    expect(await page.getByText(`${EXPERIMENTS} 个知识点`, { exact: true }).count()).toBeGreaterThan(0);
    const hallCards = mainLinks(page, '/exhibitions/');
    expect(await hallCards.count()).toBe(7);
    // textContent: the hall sits below the first screen, where the browser has not laid it out yet.
    for (let i = 0; i < 7; i += 1) expect(await hallCards.nth(i).textContent()).toContain(`0${i + 1}`);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('after opening five points shows the last four, most recent first', async () => {
    const { page, errors } = await watchedPage(session());
    const opened = ['earth-rotation', 'water-cycle', 'tides', 'plate-tectonics', 'climate-types'];
    for (const id of opened) {
      await gotoPlatform(page, `/knowledge/${id}`);
      await page.waitForFunction(
        (pointId) => (localStorage.getItem('orvane-recent-sims') ?? '').includes(`"${pointId}"`),
        id,
        { timeout: 15_000 },
      );
    }
    await gotoPlatform(page, '/');
    const section = page.locator('section', { has: page.getByRole('heading', { name: '最近演示', exact: true }) });
    await section.waitFor({ timeout: 15_000 });
    const hrefs = await section.locator('a').evaluateAll((links) => links.map((a) => a.getAttribute('href')));
    expect(hrefs).toEqual(
      ['climate-types', 'plate-tectonics', 'tides', 'water-cycle'].map((id) => `/platform/knowledge/${id}`),
    );
    expect(await page.getByText(`已访问 5 / ${POINTS.length} 个知识点`).count()).toBe(1);
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe('category page', () => {
  it('shows seven groups and a card for every point of required1, one group of five for 地球上的水', async () => {
    const { page, errors } = await open('/category/required1', '宇宙中的地球');
    const groups = page.locator('main section[aria-labelledby^="group-"]');
    // The cards below the first screen follow once it has been painted.
    await expect.poll(() => groups.count()).toBe(7);
    await expect.poll(() => mainLinks(page, '/knowledge/').count()).toBe(REQUIRED1);

    await page.getByRole('button', { name: '地球上的水', exact: true }).click();
    await page.waitForFunction(() => document.querySelectorAll('main section[aria-labelledby^="group-"]').length === 1);
    expect(await mainLinks(page, '/knowledge/').count()).toBe(5);
    expect(await groups.first().getByRole('heading', { level: 2 }).innerText()).toBe('地球上的水');

    // Another category through the header keeps the query but returns the chip to 全部.
    await page.getByRole('searchbox').fill('城市');
    await navigate(page, '/category/required2');
    await page.getByRole('heading', { level: 1, name: '人文地理基础' }).waitFor();
    expect(await page.getByRole('button', { name: '全部', exact: true }).getAttribute('aria-pressed')).toBe('true');
    expect(await page.getByRole('searchbox').inputValue()).toBe('城市');

    // Back in required1 the chip chosen there earlier no longer holds.
    await page.getByRole('searchbox').fill('');
    await navigate(page, '/category/required1');
    await page.getByRole('heading', { level: 1, name: '自然地理基础' }).waitFor();
    expect(await page.getByRole('button', { name: '全部', exact: true }).getAttribute('aria-pressed')).toBe('true');
    await expect.poll(() => groups.count()).toBe(7);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('shows 未找到该分类 for an unknown category', async () => {
    const { page, errors } = await open('/category/oceans', '未找到该分类');
    expect(await page.getByRole('link', { name: '返回首页' }).getAttribute('href')).toMatch(/^\/platform\/?$/);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('draws lab cards for the experiments', async () => {
    const { page, errors } = await open('/category/experiments', '流水与地貌实验');
    await expect.poll(() => page.locator('main section[aria-labelledby^="group-"]').count()).toBe(6);
    expect(await page.getByText('Lab 01', { exact: true }).count()).toBe(6);
    expect(await page.getByText('进入实验台').count()).toBe(EXPERIMENTS);
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe('resource index', () => {
  it('shows the empty box for 课外实验 in required1 while the stat tiles stay', async () => {
    const { page, errors } = await open('/resources', '全站资源索引');
    const tiles = page.locator('main dl');
    const stats = async () => (await tiles.innerText()).replace(/\s+/g, ' ').trim();
    const tilesText = `全部资源 ${POINTS.length} 课程模拟 ${POINTS.length - EXPERIMENTS} 课外实验 ${EXPERIMENTS}`;
    expect(await stats()).toBe(tilesText);
    await expect.poll(() => mainLinks(page, '/knowledge/').count()).toBe(POINTS.length);

    await page.getByRole('button', { name: '课外实验', exact: true }).click();
    await page.getByRole('combobox').selectOption('required1');
    await page.getByText('没有找到匹配资源，换个关键词试试。').waitFor();
    expect(await mainLinks(page, '/knowledge/').count()).toBe(0);
    expect(await stats()).toBe(tilesText);
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe('exhibition hall', () => {
  it('shows seven route cards and the count 7 条路线', async () => {
    const { page, errors } = await open('/exhibitions', '选择一条导览路线', undefined, { clock: true });
    expect(await mainLinks(page, '/exhibitions/').count()).toBe(7);
    expect(await page.getByText('7 条路线', { exact: true }).count()).toBe(1);
    // Run the pictures' first 500 ms: errors tend to surface on the first frames.
    await runTimers(page, 500);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('links the river-life stop alluvial-fan-lab into exhibition mode', async () => {
    const { page, errors } = await open('/exhibitions/river-life', '展览路线');
    const stops = mainLinks(page, '/knowledge/');
    expect(await stops.count()).toBe(5);
    expect(await stops.nth(2).getAttribute('href')).toBe('/platform/knowledge/alluvial-fan-lab?exhibition=river-life');
    await stops.nth(2).click();
    await page.waitForURL(/\/platform\/knowledge\/alluvial-fan-lab\?exhibition=river-life$/);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('shows the first route for an unknown route id', async () => {
    const { page, errors } = await open('/exhibitions/no-such-route', '展览路线');
    expect(await page.getByRole('heading', { level: 1 }).innerText()).toBe('一条河流的一生');
    const hrefs = await mainLinks(page, '/knowledge/').evaluateAll((links) => links.map((a) => a.getAttribute('href')));
    expect(hrefs.every((h) => h?.endsWith('?exhibition=river-life'))).toBe(true);
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe('decorative motion', () => {
  // Endless animations only: entrance fades finish on their own.
  const running = (page: Page) =>
    page.evaluate(
      () =>
        document
          .getAnimations()
          .filter((a) => a.playState === 'running' && a.effect?.getComputedTiming().iterations === Infinity).length,
    );
  const firstPicturePlaying = (page: Page) =>
    page.evaluate(() => !(document.querySelector('svg[data-scene]') as SVGSVGElement).animationsPaused());

  it('turns the home solar system only while the hero is on screen', async () => {
    const { page, errors } = await open('/', '课程模块');
    // The orbits, like the page's backdrop, are shown once the text has been painted.
    await expect.poll(() => page.evaluate(() => document.documentElement.classList.contains('decor-ready'))).toBe(true);
    await expect.poll(() => running(page)).toBeGreaterThan(0);
    await scrollToEnd(page);
    await expect.poll(() => running(page)).toBe(0);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('holds a hall card still once it is scrolled away', async () => {
    const { page, errors } = await open('/exhibitions', '选择一条导览路线');
    expect(await firstPicturePlaying(page)).toBe(true);
    await scrollToEnd(page);
    await expect.poll(() => firstPicturePlaying(page)).toBe(false);
    // Its pill and stop discs pause with it.
    const states = () =>
      page.evaluate(() =>
        document
          .querySelector('main a[href$="/exhibitions/river-life"]')!
          .getAnimations({ subtree: true })
          .map((a) => a.playState),
      );
    await expect.poll(states).toEqual(Array(6).fill('paused'));
    expect(errors).toEqual([]);
    await page.close();
  });

  it.each([
    ['/', '课程模块'],
    ['/exhibitions', '选择一条导览路线'],
  ])('%s stands still under reduced motion', async (path, ready) => {
    const { page, errors } = await open(path, ready, (blank) => blank.emulateMedia({ reducedMotion: 'reduce' }), {
      clock: true,
    });
    // Nothing may start late either: run the first second of the page's timers and frames.
    await runTimers(page, 1000);
    expect(await running(page)).toBe(0);
    expect(await page.locator('svg[data-scene] animate').count()).toBe(0);
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe('console stays clean', () => {
  it.each(['/', '/category/required1', '/category/experiments', '/resources', '/exhibitions', '/exhibitions/warming-chain'])(
    '%s in the dark theme on a narrow screen',
    async (path) => {
      const { page, errors } = await watchedPage(session(), { clock: true });
      await page.setViewportSize({ width: 390, height: 844 });
      await page.addInitScript(() => localStorage.setItem('pelmor-theme', 'dark'));
      await gotoPlatform(page, path);
      await page.locator('main h1, main h2').first().waitFor({ timeout: 15_000 });
      await scrollToEnd(page);
      await runTimers(page, 400);
      // Nothing may stick out sideways on a phone.
      expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(390);
      expect(errors).toEqual([]);
      await page.close();
    },
  );
});
