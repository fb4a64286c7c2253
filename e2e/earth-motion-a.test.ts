import { describe, expect, it } from 'vitest';
import { runTimers } from './harness';
import { browserSession, expectViewInBothModes, openKnowledgeView, type ViewProbe } from './views';

const session = browserSession();

/** Each point with a text only its own view draws. */
const VIEWS: ViewProbe[] = [
  { id: 'earth-rotation', marker: 'North Pole View', heading: '地球自转：方向、昼夜与地方时' },
  { id: 'earth-revolution', marker: 'Earth Revolution', heading: '地球公转与四季形成' },
  { id: 'day-night', marker: '演示重点', heading: '昼夜交替与地方时' },
  { id: 'day-length', marker: '拖动滑块观察不同纬度的昼长变化', heading: '四季的形成' },
];

describe('earth rotation, revolution and day-night views', () => {
  it.each(VIEWS)('$id opens its view in course mode and in presentation mode without console errors', (view) =>
    expectViewInBothModes(session(), view),
  );

  it('animates the day-night view: the selected city’s local time moves while playing and stops on pause', async () => {
    const { page, errors } = await openKnowledgeView(session(), 'day-night', { clock: true });
    const cards = page.getByRole('group', { name: '城市地方时' });
    await cards.waitFor();
    const london = cards.getByRole('button', { name: /伦敦/ });
    const first = await london.innerText();
    await runTimers(page, 1000);
    expect(await london.innerText()).not.toBe(first);
    await page.getByRole('button', { name: '暂停动画' }).click();
    const paused = await london.innerText();
    await runTimers(page, 2000);
    expect(await london.innerText()).toBe(paused);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('plays the rotation view from its scene button and moves the angle readout', async () => {
    const { page, errors } = await openKnowledgeView(session(), 'earth-rotation', { clock: true });
    const metrics = page.getByTestId('simulation-metrics');
    await metrics.getByText('直射 0°').waitFor();
    await page.getByRole('button', { name: '播放', exact: true }).click();
    await page.getByRole('button', { name: '暂停', exact: true }).waitFor();
    await runTimers(page, 1000);
    expect(await metrics.getByText('直射 0°').count()).toBe(0);
    expect(errors).toEqual([]);
    await page.close();
  });
});
