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

/** Each point with a text only its own view draws, and a readout that moves while it plays. */
const VIEWS = [
  { id: 'earth-rotation', marker: 'North Pole View', heading: '地球自转：方向、昼夜与地方时' },
  { id: 'earth-revolution', marker: 'Earth Revolution', heading: '地球公转与四季形成' },
  { id: 'day-night', marker: '演示重点', heading: '昼夜交替与地方时' },
  { id: 'day-length', marker: '演示重点', heading: '昼夜交替与地方时' },
] as const;

const PLACEHOLDER_TITLES = ['课堂演示准备中', '实验台搭建中', '展项制作中'];

async function expectView(scope: Locator | Page, view: (typeof VIEWS)[number]): Promise<void> {
  await scope.getByText(view.marker, { exact: true }).first().waitFor({ timeout: 15_000 });
  expect(await scope.getByRole('heading', { name: view.heading, exact: true }).count()).toBeGreaterThan(0);
  for (const title of PLACEHOLDER_TITLES) expect(await scope.getByText(title).count()).toBe(0);
}

describe('earth rotation, revolution and day-night views', () => {
  it.each(VIEWS)('$id opens its view in course mode and in presentation mode without console errors', async (view) => {
    const { page, errors } = await watchedPage(session);
    await page.goto(url(`/platform/knowledge/${view.id}`), { waitUntil: 'networkidle' });
    const main = page.locator('[data-simulation-mode="course"]').first();
    await expectView(main, view);
    // Let the timers run a while: errors often surface on the first ticks, not on mount.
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

  it('animates the day-night view: the selected city’s local time moves while playing and stops on pause', async () => {
    const { page, errors } = await watchedPage(session);
    await page.goto(url('/platform/knowledge/day-night'), { waitUntil: 'networkidle' });
    const cards = page.getByRole('group', { name: '城市地方时' });
    await cards.waitFor();
    const london = cards.getByRole('button', { name: /伦敦/ });
    const first = await london.innerText();
    await page.waitForTimeout(400);
    expect(await london.innerText()).not.toBe(first);
    await page.getByRole('button', { name: '暂停动画' }).click();
    const paused = await london.innerText();
    await page.waitForTimeout(400);
    expect(await london.innerText()).toBe(paused);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('plays the rotation view from its scene button and moves the angle readout', async () => {
    const { page, errors } = await watchedPage(session);
    await page.goto(url('/platform/knowledge/earth-rotation'), { waitUntil: 'networkidle' });
    const metrics = page.getByTestId('simulation-metrics');
    await metrics.getByText('直射 0°').waitFor();
    await page.getByRole('button', { name: '播放', exact: true }).click();
    await page.getByRole('button', { name: '暂停', exact: true }).waitFor();
    await page.waitForTimeout(300);
    expect(await metrics.getByText('直射 0°').count()).toBe(0);
    expect(errors).toEqual([]);
    await page.close();
  });
});
