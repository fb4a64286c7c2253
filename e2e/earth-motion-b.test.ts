import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Locator, Page } from 'playwright-core';
import { launch, url, watchedPage, type Session } from './harness';

let session: Session;

beforeAll(async () => {
  session = await launch();
});

afterAll(async () => {
  await session?.close();
});

/** Each point with a text only its own view draws. */
const VIEWS = [
  { id: 'seasons', marker: '拖动滑块观察不同纬度的昼长变化', heading: '四季的形成' },
  { id: 'solar-altitude-basic', marker: '拖动滑块观察不同纬度的昼长变化', heading: '四季的形成' },
  { id: 'solar-altitude', marker: '拖动滑块观察不同纬度的昼长变化', heading: '四季的形成' },
  { id: 'sun-earth-moon', marker: 'Sun Earth Moon', heading: '日地月系统运动' },
  { id: 'tides', marker: 'Tides & Moon Phase', heading: '潮汐形成与潮位响应' },
] as const;

const PLACEHOLDER_TITLES = ['课堂演示准备中', '实验台搭建中', '展项制作中'];

async function expectView(scope: Locator | Page, view: (typeof VIEWS)[number]): Promise<void> {
  await scope.getByText(view.marker, { exact: true }).first().waitFor({ timeout: 15_000 });
  expect(await scope.getByRole('heading', { name: view.heading, exact: true }).count()).toBeGreaterThan(0);
  for (const title of PLACEHOLDER_TITLES) expect(await scope.getByText(title).count()).toBe(0);
}

/** The text of the first SVG text in scope that starts with `prefix`. */
async function sceneText(scope: Locator, prefix: string): Promise<string | undefined> {
  const texts = await scope.locator('svg text').allTextContents();
  return texts.find((t) => t.startsWith(prefix));
}

describe('seasons, sun-earth-moon and tide views', () => {
  it.each(VIEWS)('$id opens its view in course mode and in presentation mode without console errors', async (view) => {
    const { page, errors } = await watchedPage(session);
    await page.goto(url(`/platform/knowledge/${view.id}`), { waitUntil: 'networkidle' });
    const main = page.locator('[data-simulation-mode="course"]').first();
    await expectView(main, view);
    // Let timers and entrance animations run: errors often surface after mount.
    await page.waitForTimeout(600);

    await page.getByRole('button', { name: '全屏演示' }).click();
    const overlay = page.getByTestId('presentation-overlay');
    await overlay.waitFor();
    await expectView(overlay, view);
    await page.waitForTimeout(600);

    // Two instances are on the page now; each must paint with its own gradient and clip ids.
    const ids = await page.evaluate(() => Array.from(document.querySelectorAll('[data-simulation-mode] svg [id]')).map((el) => el.id));
    expect(new Set(ids).size).toBe(ids.length);

    expect(errors).toEqual([]);
    await page.close();
  });

  it('moves the seasons readouts with the keyboard on the latitude slider and with the solar-term buttons', async () => {
    const { page, errors } = await watchedPage(session);
    await page.goto(url('/platform/knowledge/seasons'), { waitUntil: 'networkidle' });
    const view = page.locator('[data-simulation-mode="course"]').first();
    await view.getByText('40°N 昼长').waitFor();
    await view.getByRole('slider', { name: /纬度调节/ }).focus();
    await page.keyboard.press('ArrowRight');
    await view.getByText('40.5°N 昼长').waitFor();
    await view.getByRole('button', { name: /冬至/ }).click();
    await view.getByText('不同纬度昼长（冬至）').waitFor();
    expect(await view.getByText('南回归线(23°26′S)').count()).toBe(1);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('plays the sun-earth-moon clock from the start and stops it on pause', async () => {
    const { page, errors } = await watchedPage(session);
    await page.goto(url('/platform/knowledge/sun-earth-moon'), { waitUntil: 'networkidle' });
    const view = page.locator('[data-simulation-mode="course"]').first();
    await view.getByRole('button', { name: '暂停', exact: true }).waitFor();
    await page.waitForTimeout(500);
    const moving = await sceneText(view, '公转第');
    expect(moving).not.toBe('公转第 0 天 · 春分附近');
    await view.getByRole('button', { name: '暂停', exact: true }).click();
    const paused = await sceneText(view, '公转第');
    await page.waitForTimeout(400);
    expect(await sceneText(view, '公转第')).toBe(paused);
    await view.getByRole('button', { name: '重置', exact: true }).click();
    await expect.poll(() => sceneText(view, '公转第')).toBe('公转第 0 天 · 春分附近');
    expect(errors).toEqual([]);
    await page.close();
  });

  it('runs the tide day animation, then sets the neap scenario', async () => {
    const { page, errors } = await watchedPage(session);
    await page.goto(url('/platform/knowledge/tides'), { waitUntil: 'networkidle' });
    const view = page.locator('[data-simulation-mode="course"]').first();
    await view.getByText('Tides & Moon Phase').waitFor();
    expect(await sceneText(view, '当前潮位')).toBe('当前潮位：2.6 m');
    await view.getByRole('button', { name: '播放日变化' }).click();
    await expect.poll(() => sceneText(view, '当前潮位')).not.toBe('当前潮位：2.6 m');
    await view.getByRole('button', { name: '暂停日变化' }).click();

    await view.getByRole('button', { name: '重置' }).first().click();
    await view.getByRole('button', { name: '小潮情境' }).click();
    await expect.poll(() => sceneText(view, '当前潮位')).toBe('当前潮位：-0.7 m');
    expect(await view.getByText('小潮', { exact: true }).count()).toBeGreaterThan(0);
    expect(errors).toEqual([]);
    await page.close();
  });
});
