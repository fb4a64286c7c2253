import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import type { Locator, Page } from 'playwright-core';
import { gotoPlatform, watchedPage } from './harness';
import { browserSession } from './views';

const session = browserSession();

/** The twelve labs of the two parametric modules, each with a reading only it shows at its defaults. */
const LABS = [
  { id: 'meander-cutoff-lab', title: '曲流裁弯取直实验', reading: '颈部宽度：77 m' },
  { id: 'coastal-erosion-lab', title: '海岸侵蚀与防护实验', reading: '海岸后退速率指数：45' },
  { id: 'urban-flood-lab', title: '城市硬化与内涝实验', reading: '径流系数：63' },
  { id: 'groundwater-pollution-lab', title: '地下水污染扩散实验', reading: '污染羽前锋距井：126 m' },
  { id: 'albedo-temperature-lab', title: '反照率与地表温度实验', reading: '反照率：47%' },
  { id: 'dune-migration-lab', title: '沙丘迁移实验', reading: '迁移速度：22 m/年' },
  { id: 'loess-deposition-lab', title: '黄土沉积与粒径分选实验', reading: '分选距离指数：52' },
  { id: 'greenhouse-bottle-lab', title: '瓶中温室效应实验', reading: '41°C' },
  { id: 'slope-failure-lab', title: '滑坡触发实验', reading: '坡体暂稳' },
  { id: 'debris-flow-lab', title: '泥石流启动实验', reading: '尚未启动' },
  { id: 'glacier-melt-lab', title: '冰川消融与海平面实验', reading: '海平面贡献指数' },
  { id: 'soil-salinization-lab', title: '土壤盐渍化实验', reading: '作物受盐害风险高' },
] as const;

/** Route stops that name one of these labs. */
const STOPS = [
  ['meander-cutoff-lab', 'river-life'],
  ['urban-flood-lab', 'urban-storm'],
  ['greenhouse-bottle-lab', 'warming-chain'],
  ['albedo-temperature-lab', 'warming-chain'],
  ['glacier-melt-lab', 'warming-chain'],
  ['dune-migration-lab', 'sand-and-wind'],
  ['loess-deposition-lab', 'sand-and-wind'],
] as const;

const PLACEHOLDERS = ['课堂演示准备中', '实验台搭建中', '展项制作中'];

/**
 * Waits for the lab inside `scope` to show its picture and default reading, with its three sliders.
 * Its title appears once: on the experiment bench as the page heading, elsewhere as the frame's heading.
 */
async function expectLab(scope: Locator, lab: (typeof LABS)[number], bench = false): Promise<void> {
  const card = scope.locator(`[data-lab="${lab.id}"]`).first();
  await card.getByText(lab.reading, { exact: true }).first().waitFor({ timeout: 30_000 });
  if (bench) expect(await scope.page().getByRole('heading', { level: 1, name: `实验：${lab.title}`, exact: true }).count()).toBe(1);
  expect(await scope.getByRole('heading', { name: lab.title, exact: true }).count()).toBe(bench ? 0 : 1);
  expect(await card.getByRole('slider').count()).toBe(3);
  expect(await card.locator('svg path, svg rect, svg circle').count()).toBeGreaterThan(3);
  for (const text of PLACEHOLDERS) expect(await scope.getByText(text).count()).toBe(0);
}

async function open(page: Page, path: string): Promise<void> {
  await gotoPlatform(page, path);
}

describe('parametric labs (extra and advanced modules)', () => {
  it.each(LABS)('$id opens on the experiment bench and in the presentation overlay without console errors', async (lab) => {
    const { page, errors } = await watchedPage(session());
    await open(page, `/knowledge/${lab.id}`);
    await expectLab(page.locator('[data-simulation-mode="experiment"]').first(), lab, true);
    await page.getByRole('button', { name: '演示', exact: true }).click();
    await expectLab(page.getByTestId('presentation-overlay'), lab);
    // Two instances on the page: each paints with its own SVG definitions.
    const ids = await page.evaluate(() => Array.from(document.querySelectorAll('[data-simulation-mode] svg [id]')).map((el) => el.id));
    expect(new Set(ids).size).toBe(ids.length);
    expect(errors).toEqual([]);
    await page.close();
  });

  it.each(STOPS)('%s opens as a stop of %s in exhibition mode, sliders still at hand', async (id, route) => {
    const { page, errors } = await watchedPage(session());
    await open(page, `/knowledge/${id}?exhibition=${route}`);
    const lab = LABS.find((l) => l.id === id);
    if (!lab) throw new Error(`no lab ${id}`);
    await expectLab(page.locator('[data-simulation-mode="exhibition"]').first(), lab);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('animates the scene: the water particles of the meander move', async () => {
    const { page, errors } = await watchedPage(session());
    await open(page, '/knowledge/meander-cutoff-lab');
    const particle = page.locator('[data-lab] svg circle').first();
    await particle.waitFor();
    const where = () => particle.evaluate((el) => JSON.stringify(el.getBoundingClientRect()));
    const first = await where();
    await expect.poll(where, { timeout: 5_000 }).not.toBe(first);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('keeps each compare group on its own sliders', async () => {
    const { page, errors } = await watchedPage(session());
    await open(page, '/knowledge/coastal-erosion-lab');
    await page.locator('[data-lab]').first().getByText('海岸后退速率指数：45', { exact: true }).waitFor();
    await page.getByRole('button', { name: '对比实验' }).click();
    const groupA = page.getByRole('region', { name: 'A 组：基准方案' });
    const groupB = page.getByRole('region', { name: 'B 组：调整变量' });
    await groupB.getByText('海岸后退速率指数：45', { exact: true }).waitFor();
    await groupA.getByRole('slider', { name: '波浪能量指数' }).fill('90');
    await groupA.getByText('海岸后退速率指数：64', { exact: true }).waitFor();
    expect(await groupB.getByRole('slider', { name: '波浪能量指数' }).inputValue()).toBe('66');
    expect(await groupB.getByText('海岸后退速率指数：45', { exact: true }).count()).toBe(1);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('exports the report with the lab’s current readings, per compare group', async () => {
    const { page, errors } = await watchedPage(session());
    await open(page, '/knowledge/meander-cutoff-lab');
    const lab = page.locator('[data-lab]').first();
    await lab.getByText('颈部宽度：77 m', { exact: true }).waitFor();
    await lab.getByRole('slider', { name: '流量指数' }).fill('90');
    await lab.getByRole('slider', { name: '洪水强度指数' }).fill('90');
    await lab.getByRole('slider', { name: '河岸抗蚀性指数' }).fill('10');
    await lab.getByText('牛轭湖：形成', { exact: true }).waitFor();
    const report = async () => {
      const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: '导出报告' }).click()]);
      expect(download.suggestedFilename()).toBe('曲流裁弯取直实验-实验报告.md');
      return readFileSync(await download.path(), 'utf8').split('\n');
    };
    const lines = await report();
    expect(lines.slice(5, 14)).toEqual([
      '## 观测指标',
      '变量、阈值、结果',
      '- 流量指数：90',
      '- 河岸抗蚀性指数：10',
      '- 洪水强度指数：90',
      '- 颈部宽度：0 m',
      '- 裁弯状态：已切穿',
      '- 牛轭湖：形成',
      '## 实验结论',
    ]);

    await page.getByRole('button', { name: '对比实验' }).click();
    const groupB = page.getByRole('region', { name: 'B 组：调整变量' });
    await groupB.getByRole('slider', { name: '河岸抗蚀性指数' }).fill('90');
    await groupB.getByText('颈部宽度：128 m', { exact: true }).waitFor();
    const compared = await report();
    expect(compared.slice(7, 23)).toEqual([
      '### A 组：基准方案',
      '- 流量指数：58',
      '- 河岸抗蚀性指数：42',
      '- 洪水强度指数：64',
      '- 颈部宽度：77 m',
      '- 裁弯状态：继续侵蚀',
      '- 牛轭湖：未形成',
      '### B 组：调整变量',
      '- 流量指数：58',
      '- 河岸抗蚀性指数：90',
      '- 洪水强度指数：64',
      '- 颈部宽度：128 m',
      '- 裁弯状态：继续侵蚀',
      '- 牛轭湖：未形成',
      '## 实验结论',
      expect.any(String),
    ]);
    expect(errors).toEqual([]);
    await page.close();
  });
});
