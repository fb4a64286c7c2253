import { describe, expect, it } from 'vitest';
import type { Locator } from 'playwright-core';
import { gotoPlatform, watchedPage } from './harness';
import { browserSession } from './views';

const session = browserSession();

/** The ten labs of the natural module and the four labs with views of their own, each with a reading it shows at its defaults. */
const LABS = [
  { id: 'cloud-condensation-lab', title: '云雾凝结实验', reading: '凝结水量：1.4 g/kg', slider: '初始相对湿度', value: '90', moved: '凝结水量：4.3 g/kg' },
  { id: 'orographic-rain-lab', title: '地形雨形成实验', reading: '迎风坡降水：51', slider: '山体高度指数', value: '90', moved: '迎风坡降水：62' },
  {
    id: 'density-current-lab',
    title: '海水密度流实验',
    reading: '注入水密度：1029.6 kg/m³，密度差：+3.5 kg/m³',
    slider: '注入水盐度',
    value: '40',
    moved: '注入水密度：1031.9 kg/m³，密度差：+5.4 kg/m³',
  },
  { id: 'delta-growth-lab', title: '三角洲增长实验', reading: '三角洲增长指数：50', slider: '泥沙含量指数', value: '90', moved: '三角洲增长指数：61' },
  { id: 'freeze-thaw-weathering-lab', title: '冻融风化实验', reading: '裂隙宽度：1.9 mm', slider: '冻融循环次数', value: '90', moved: '裂隙宽度：3.7 mm' },
  { id: 'groundwater-cone-lab', title: '地下水降落漏斗实验', reading: '水位降深指数：42', slider: '抽水强度指数', value: '90', moved: '水位降深指数：54' },
  { id: 'river-bed-erosion-lab', title: '河流冲刷与河床变化', reading: '水流能量指数：55', slider: '流量指数', value: '90', moved: '水流能量指数：70' },
  { id: 'alluvial-fan-lab', title: '冲积扇形成实验', reading: '扇体扩展：152', slider: '泥沙供给指数', value: '90', moved: '扇体扩展：178' },
  { id: 'infiltration-runoff-lab', title: '土壤下渗与坡面径流', reading: '下渗比例：64%', slider: '植被覆盖', value: '90', moved: '下渗比例：82%' },
  { id: 'surface-heating-lab', title: '不同下垫面升温实验', reading: '52°C', slider: '太阳辐射', value: '1000', moved: '55°C' },
] as const;

const PLACEHOLDERS = ['课堂演示准备中', '实验台搭建中', '展项制作中'];

/** The lab's title appears once: on the experiment bench as the page heading, in the overlay as the frame's heading. */
async function expectLab(scope: Locator, lab: (typeof LABS)[number], bench = false): Promise<Locator> {
  const card = scope.locator(`[data-lab="${lab.id}"]`).first();
  await card.getByText(lab.reading, { exact: true }).first().waitFor({ timeout: 90_000 });
  if (bench) expect(await scope.page().getByRole('heading', { level: 1, name: `实验：${lab.title}`, exact: true }).count()).toBe(1);
  expect(await scope.getByRole('heading', { name: lab.title, exact: true }).count()).toBe(bench ? 0 : 1);
  expect(await card.getByRole('slider').count()).toBe(3);
  expect(await card.locator('svg path, svg rect, svg circle, svg line, svg ellipse').count()).toBeGreaterThanOrEqual(3);
  for (const text of PLACEHOLDERS) expect(await scope.getByText(text).count()).toBe(0);
  return card;
}

describe('natural process labs and stand-alone labs', () => {
  it.each(LABS)('$id opens on the experiment bench and in presentation, and a slider moves its reading', async (lab) => {
    const { page, errors } = await watchedPage(session());
    await gotoPlatform(page, `/knowledge/${lab.id}`);
    const card = await expectLab(page.locator('[data-simulation-mode="experiment"]').first(), lab, true);
    await card.getByRole('slider', { name: lab.slider, exact: true }).fill(lab.value);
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
