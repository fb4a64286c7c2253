import { describe, expect, it } from 'vitest';
import type { Locator } from 'playwright-core';
import { runTimers } from './harness';
import { browserSession, expectViewInBothModes, openKnowledgeView, sceneText, type ViewProbe } from './views';

const session = browserSession();

/** Each point with a text only its own view draws. */
const VIEWS: ViewProbe[] = [
  { id: 'climate-types', marker: '理论模型', heading: '气候类型分布' },
  { id: 'water-cycle', marker: '海陆间循环', heading: '水循环：海陆间循环' },
  { id: 'watershed-response', marker: '河道', heading: '流域响应与洪涝' },
  { id: 'groundwater', marker: '海陆间循环', heading: '水循环：海陆间循环' },
  { id: 'ocean-currents', marker: '显示标签', heading: '世界洋流分布' },
  { id: 'lake-wetland', marker: 'Lake & Wetland Process', heading: '湖泊与湿地' },
  { id: 'river-features', marker: '水流方向 →', heading: '河流水文特征' },
];

/** Resolves once the picture differs from what it showed when called: the animation draws something new. */
async function expectPictureChanges(picture: Locator): Promise<void> {
  const first = await picture.screenshot();
  await expect.poll(async () => (await picture.screenshot()).equals(first), { timeout: 10_000 }).toBe(false);
}

/** The value of a frame readout: the line after its label. */
async function metric(view: Locator, label: string): Promise<string | null> {
  return view.getByTestId('simulation-metrics').getByText(label, { exact: true }).locator('xpath=following-sibling::div[1]').textContent();
}

describe('climate, water cycle, ocean current, lake-wetland and river views', () => {
  it.each(VIEWS)('$id opens its view in course mode and in presentation mode without console errors', (view) =>
    expectViewInBothModes(session(), view),
  );

  it('animates the climate map and opens a city’s real data from its dot', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'climate-types');
    const map = view.getByRole('group', { name: '全球气候类型分布示意图' });
    await expectPictureChanges(map);
    await map.getByRole('button', { name: '兰州气候数据' }).click();
    const card = view.getByRole('region', { name: '真实数据' });
    await card.getByText('以水定型：年降水 266 mm，降水少 → 温带大陆性').waitFor();
    // The climograph draws its twelve months.
    await card.getByText('12月').first().waitFor();
    expect(errors).toEqual([]);
    await page.close();
  });

  it('rains in the water cycle while playing and moves the readouts with the cycle type', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'water-cycle', { clock: true });
    await view.getByText('海陆间循环', { exact: true }).waitFor();
    expect(await metric(view, '蒸发强度')).toBe('79');
    await view.getByRole('button', { name: '播放', exact: true }).click();
    const streak = view.locator('[data-rain] line').first();
    const y = await streak.getAttribute('y1');
    await runTimers(page, 1000);
    await expect.poll(() => streak.getAttribute('y1')).not.toBe(y);

    await view.getByRole('button', { name: '陆地内循环' }).click();
    await expect.poll(() => metric(view, '蒸发强度')).toBe('48');
    expect(await view.locator('[data-active]').count()).toBe(5);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('runs the ocean currents and picks the Peru Current from the map', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'ocean-currents');
    const map = view.getByRole('group', { name: '世界主要洋流分布示意图' });
    await expectPictureChanges(map);
    // The current's dashes keep moving, so the line never holds still for a pointer click.
    await map.getByRole('button', { name: '秘鲁寒流' }).dispatchEvent('click');
    const card = view.getByRole('group', { name: '洋流列表' }).getByRole('button', { name: /秘鲁寒流/ });
    await expect.poll(() => card.getAttribute('aria-pressed')).toBe('true');
    await view.getByRole('button', { name: '显示', exact: true }).click();
    await expect.poll(() => sceneText(view, '纽芬兰渔场')).toBeUndefined();
    expect(await sceneText(view, '赤道')).toBe('赤道');
    expect(errors).toEqual([]);
    await page.close();
  });

  it('cycles the lake-wetland scenarios on its timer and animates the water', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'lake-wetland', { clock: true });
    await view.getByText('Lake & Wetland Process').waitFor();
    expect(await sceneText(view, '清洁度')).toBe('清洁度 73%');
    await runTimers(page, 5300);
    await expect.poll(() => sceneText(view, '清洁度')).toBe('清洁度 84%');
    await view.getByRole('button', { name: '暂停情境' }).click();
    await view.getByRole('button', { name: /污染输入/ }).click();
    await expect.poll(() => sceneText(view, '清洁度')).toBe('清洁度 43%');
    await expectPictureChanges(view.getByRole('img', { name: '湖泊调蓄与湿地净化示意图' }));
    expect(errors).toEqual([]);
    await page.close();
  });

  it('shows a river feature’s definition from its button', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'river-features');
    await view.getByRole('button', { name: /结冰期/ }).click();
    await view.getByText('河流封冻的时间长度').waitFor();
    expect(await view.getByRole('row').count()).toBe(5);
    expect(errors).toEqual([]);
    await page.close();
  });
});
