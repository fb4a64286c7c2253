import { describe, expect, it } from 'vitest';
import type { Locator } from 'playwright-core';
import { runTimers } from './harness';
import { browserSession, expectViewInBothModes, openKnowledgeView, sceneText, type ViewProbe } from './views';

const session = browserSession();

/** Each point with a text only its own view draws. */
const VIEWS: ViewProbe[] = [
  { id: 'atmosphere-structure', marker: '温度变化曲线', heading: '大气垂直分层' },
  { id: 'heat-balance', marker: '射向宇宙', heading: '地面辐射平衡' },
  { id: 'atmospheric-circulation', marker: '三圈环流（经向剖面）', heading: '大气环流与气压带风带季节移动' },
  { id: 'monsoon', marker: '三圈环流（经向剖面）', heading: '大气环流与气压带风带季节移动' },
  { id: 'weather-systems', marker: '北半球（俯视）', heading: '天气系统' },
  { id: 'pressure-systems', marker: '北半球（俯视）', heading: '天气系统' },
  { id: 'sea-land-breeze', marker: '由陆海温差造成气压差。', heading: '海陆风环流' },
];

/** The value of a read-out card, found by its title. */
const cardValue = (view: Locator, title: string) =>
  view.locator('.info-card', { has: view.page().getByText(title, { exact: true }) }).locator('.info-card-value').textContent();

/** Resolves once the picture differs from what it showed when called: the animation draws something new. */
async function expectPictureChanges(picture: Locator): Promise<void> {
  const first = await picture.screenshot();
  await expect.poll(async () => (await picture.screenshot()).equals(first), { timeout: 10_000 }).toBe(false);
}

describe('atmosphere structure, heat balance, circulation, weather systems and sea-land breeze views', () => {
  it.each(VIEWS)('$id opens its view in course mode and in presentation mode without console errors', (view) =>
    expectViewInBothModes(session(), view),
  );

  it('shows a layer’s card from its button in the atmosphere structure', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'atmosphere-structure');
    await view.getByRole('button', { name: /^平流层/ }).click();
    await view.getByText('高度范围：').waitFor();
    expect(await view.getByText('随高度递增').count()).toBeGreaterThan(0);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('animates the heat balance and the weather systems pictures', async () => {
    for (const [id, button] of [
      ['heat-balance', null],
      ['weather-systems', '反气旋（高压）'],
    ] as const) {
      const { page, errors, view } = await openKnowledgeView(session(), id);
      if (button) await view.getByRole('button', { name: button }).click();
      await expectPictureChanges(view.getByRole('img').first());
      expect(errors).toEqual([]);
      await page.close();
    }
  });

  it('steps the circulation months on its own, moves the Sun, and drives the readouts from the contrast slider', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'atmospheric-circulation', { clock: true });
    await view.getByText('三圈环流（经向剖面）').waitFor();
    // The page's time flows until the test moves it: on a slow machine the
    // carousel may already have left 7月, so compare with what was on show.
    const month = await cardValue(view, '当前月份');
    expect(month).toMatch(/^\d{1,2}月$/);
    const sun = view.getByTestId('sun-marker');
    const sunBefore = await sun.getAttribute('data-y');
    await runTimers(page, 2200);
    await expect.poll(() => cardValue(view, '当前月份')).not.toBe(month);
    expect(await sun.getAttribute('data-y')).not.toBe(sunBefore);

    await view.getByRole('button', { name: '1月', exact: true }).click();
    await view.getByRole('button', { name: '自动轮播' }).waitFor();
    await view.getByLabel('海陆热力差异').fill('100');
    await expect.poll(() => cardValue(view, '季风强度')).toBe('95/100');
    expect(await cardValue(view, '降水带范围')).toBe('103/100');
    expect(await sceneText(view, '1月：')).toBe('1月：气压带风带整体南移，降水带随之移动。');
    expect(errors).toEqual([]);
    await page.close();
  });

  it('runs the sea-land breeze clock and particles, and turns to the land breeze from the hour slider', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'sea-land-breeze', { clock: true });
    await view.getByText('由陆海温差造成气压差。').waitFor();
    // The page's time flows until the test moves it, so compare with what was on show.
    const title = await sceneText(view, '地方时');
    expect(title).toMatch(/^地方时 \d+:00 · (海风|陆风)环流$/);
    const particle = view.getByTestId('particles').locator('circle').first();
    const x = await particle.getAttribute('cx');
    await runTimers(page, 1000);
    await expect.poll(() => sceneText(view, '地方时')).not.toBe(title);
    expect(await particle.getAttribute('cx')).not.toBe(x);

    await view.getByRole('button', { name: '暂停', exact: true }).click();
    const tendency = await cardValue(view, '风速倾向');
    await view.getByLabel('地方时').fill('3');
    await expect.poll(() => sceneText(view, '地方时')).toBe('地方时 3:00 · 陆风环流');
    expect(await cardValue(view, '风速倾向')).not.toBe(tendency);
    expect(errors).toEqual([]);
    await page.close();
  });
});
