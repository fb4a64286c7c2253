import { describe, expect, it } from 'vitest';
import { runTimers } from './harness';
import { browserSession, expectViewInBothModes, openKnowledgeView, sceneText, type ViewProbe } from './views';

const session = browserSession();

/** Each point with a text only its own view draws. */
const VIEWS: ViewProbe[] = [
  { id: 'seasons', marker: '拖动滑块观察不同纬度的昼长变化', heading: '四季的形成' },
  { id: 'solar-altitude-basic', marker: '拖动滑块观察不同纬度的昼长变化', heading: '四季的形成' },
  { id: 'solar-altitude', marker: '拖动滑块观察不同纬度的昼长变化', heading: '四季的形成' },
  { id: 'sun-earth-moon', marker: 'Sun Earth Moon', heading: '日地月系统运动' },
  { id: 'tides', marker: 'Tides & Moon Phase', heading: '潮汐形成与潮位响应' },
];

describe('seasons, sun-earth-moon and tide views', () => {
  it.each(VIEWS)('$id opens its view in course mode and in presentation mode without console errors', (view) =>
    expectViewInBothModes(session(), view),
  );

  it('moves the seasons readouts with the keyboard on the latitude slider and with the solar-term buttons', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'seasons');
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
    const { page, errors, view } = await openKnowledgeView(session(), 'sun-earth-moon', { clock: true });
    await view.getByRole('button', { name: '暂停', exact: true }).waitFor();
    await runTimers(page, 1000);
    const moving = await sceneText(view, '公转第');
    expect(moving).toMatch(/^公转第 \d+ 天/);
    expect(moving).not.toBe('公转第 0 天 · 春分附近');
    await view.getByRole('button', { name: '暂停', exact: true }).click();
    const paused = await sceneText(view, '公转第');
    await runTimers(page, 2000);
    expect(await sceneText(view, '公转第')).toBe(paused);
    await view.getByRole('button', { name: '重置', exact: true }).click();
    await expect.poll(() => sceneText(view, '公转第')).toBe('公转第 0 天 · 春分附近');
    expect(errors).toEqual([]);
    await page.close();
  });

  it('runs the tide day animation, then sets the neap scenario', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'tides');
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
