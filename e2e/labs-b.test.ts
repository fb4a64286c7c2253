import { describe, expect, it } from 'vitest';
import type { Locator } from 'playwright-core';
import { gotoPlatform, watchedPage } from './harness';
import { browserSession } from './views';

const session = browserSession();

/** The ten labs of the natural module and the four labs with views of their own, each with a reading it shows at its defaults. */
const LABS = [
  { id: 'cloud-condensation-lab', title: '云雾凝结实验', reading: '云雾浓度：42', slider: '水汽含量', moved: '云雾浓度：52' },
  { id: 'orographic-rain-lab', title: '地形雨形成实验', reading: '迎风坡降水：51', slider: '山体高度', moved: '迎风坡降水：62' },
  { id: 'density-current-lab', title: '海水密度流实验', reading: '底层冷咸密度流：60', slider: '盐度', moved: '底层冷咸密度流：72' },
  { id: 'delta-growth-lab', title: '三角洲增长实验', reading: '三角洲增长指数：50', slider: '泥沙含量', moved: '三角洲增长指数：61' },
  { id: 'freeze-thaw-weathering-lab', title: '冻融风化实验', reading: '裂隙扩展指数：47', slider: '冻融循环次数', moved: '裂隙扩展指数：64' },
  { id: 'groundwater-cone-lab', title: '地下水降落漏斗实验', reading: '水位降深：42', slider: '抽水强度', moved: '水位降深：54' },
  { id: 'river-bed-erosion-lab', title: '河流冲刷与河床变化', reading: '水流能量：55', slider: '流量', moved: '水流能量：70' },
  { id: 'alluvial-fan-lab', title: '冲积扇形成实验', reading: '扇体扩展：152', slider: '泥沙供给', moved: '扇体扩展：178' },
  { id: 'infiltration-runoff-lab', title: '土壤下渗与坡面径流', reading: '下渗比例：64', slider: '植被覆盖', moved: '下渗比例：81' },
  { id: 'surface-heating-lab', title: '不同下垫面升温实验', reading: '73°C', slider: '太阳辐射', moved: '88°C' },
] as const;

const PLACEHOLDERS = ['课堂演示准备中', '实验台搭建中', '展项制作中'];

async function expectLab(scope: Locator, lab: (typeof LABS)[number]): Promise<Locator> {
  const card = scope.locator(`[data-lab="${lab.id}"]`).first();
  await card.getByText(lab.reading, { exact: true }).first().waitFor({ timeout: 90_000 });
  expect(await card.getByRole('heading', { name: lab.title, exact: true }).count()).toBe(1);
  expect(await card.getByRole('slider').count()).toBe(3);
  expect(await card.locator('svg path, svg rect, svg circle, svg line, svg ellipse').count()).toBeGreaterThanOrEqual(3);
  for (const text of PLACEHOLDERS) expect(await scope.getByText(text).count()).toBe(0);
  return card;
}

describe('natural process labs and stand-alone labs', () => {
  it.each(LABS)('$id opens on the experiment bench and in presentation, and a slider moves its reading', async (lab) => {
    const { page, errors } = await watchedPage(session());
    await gotoPlatform(page, `/knowledge/${lab.id}`);
    const card = await expectLab(page.locator('[data-simulation-mode="experiment"]').first(), lab);
    await card.getByRole('slider', { name: lab.slider }).fill('90');
    await card.getByText(lab.moved, { exact: true }).first().waitFor();
    await page.getByRole('button', { name: '演示', exact: true }).click();
    await expectLab(page.getByTestId('presentation-overlay'), lab);
    const ids = await page.evaluate(() => Array.from(document.querySelectorAll('[data-simulation-mode] svg [id]')).map((el) => el.id));
    expect(new Set(ids).size).toBe(ids.length);
    expect(errors).toEqual([]);
    await page.close();
  }, 180_000);

  it('animates the delta: the river’s sediment grains move', async () => {
    const { page, errors } = await watchedPage(session());
    await gotoPlatform(page, '/knowledge/delta-growth-lab');
    const grain = page.locator('[data-lab] svg circle').first();
    await grain.waitFor();
    const where = () => grain.evaluate((el) => JSON.stringify(el.getBoundingClientRect()));
    const first = await where();
    await expect.poll(where, { timeout: 5_000 }).not.toBe(first);
    expect(errors).toEqual([]);
    await page.close();
  });
});
