import { describe, expect, it } from 'vitest';
import type { Locator } from 'playwright-core';
import { gotoPlatform, watchedPage } from './harness';
import { browserSession, expectView, expectViewInBothModes, openKnowledgeView, sceneText, type ViewProbe } from './views';

const session = browserSession();

/** Each point with a text only its own view draws. */
const VIEWS: ViewProbe[] = [
  { id: 'population-growth', marker: '年龄结构示意', heading: '人口增长模式' },
  { id: 'population-migration', marker: '迁出地（内地农村）', heading: '人口迁移' },
  { id: 'population-distribution', marker: '人口稀疏', heading: '人口分布' },
  { id: 'urban-structure', marker: '城市功能分区模式', heading: '城市功能分区' },
  { id: 'urban-planning', marker: '风向频率', heading: '城市规划' },
  { id: 'rural-urban-landscape', marker: '建成区边缘', heading: '乡村与城镇空间结构' },
  { id: 'urbanization-process', marker: '城市化空间扩展演示', heading: '城市化进程' },
  { id: 'urban-heat-island', marker: '城市热岛效应 · 手动调节', heading: '城市热岛效应' },
];

const probe = (id: string) => VIEWS.find((v) => v.id === id)!;

/** Where an element is drawn now, declarative animations included. */
function drawnBox(scope: Locator, selector: string): Promise<string> {
  return scope
    .locator(selector)
    .first()
    .evaluate((el) => {
      const r = el.getBoundingClientRect();
      return [r.x, r.y, r.width, r.height].map((v) => v.toFixed(1)).join(' ');
    });
}

describe('population and urban views', () => {
  it.each(VIEWS)('$id opens its view in course mode and in presentation mode without console errors', (view) =>
    expectViewInBothModes(session(), view),
  );

  it('opens each exhibition stop of these views in exhibition mode', async () => {
    const { page, errors } = await watchedPage(session());
    const stops = [
      ['population-growth', 'urbanization-story'],
      ['population-migration', 'urbanization-story'],
      ['urbanization-process', 'urbanization-story'],
      ['urban-structure', 'urbanization-story'],
      ['urban-heat-island', 'urbanization-story'],
      ['urban-heat-island', 'urban-storm'],
    ];
    for (const [id, route] of stops) {
      await gotoPlatform(page, `/knowledge/${id}?exhibition=${route}`);
      await expectView(page.locator('[data-simulation-mode="exhibition"]').first(), probe(id));
    }
    expect(errors).toEqual([]);
    await page.close();
  });

  it.each([
    ['population-growth', '[data-pulse="birth"]'],
    ['population-distribution', '[data-pulse="east-asia"]'],
    ['urban-structure', '[data-commuter]'],
    ['urbanization-process', '[data-migrant]'],
  ])('%s animates its scene: %s moves', async (id, selector) => {
    const { page, errors, view } = await openKnowledgeView(session(), id);
    await view.getByText(probe(id).marker, { exact: true }).first().waitFor();
    const first = await drawnBox(view, selector);
    await expect.poll(() => drawnBox(view, selector)).not.toBe(first);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('switches the growth view to custom rates from the keyboard', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'population-growth');
    await view.getByText('传统型人口增长模式').waitFor();
    await view.getByRole('slider', { name: /^出生率：/ }).focus();
    await page.keyboard.press('ArrowRight');
    await view.getByText('人口增长模拟曲线（出生36‰ 死亡15‰）').waitFor();
    expect(await sceneText(view, '自定义模式')).toBe('自定义模式人口增长模式');
    expect(await sceneText(view, '传统型（')).toBe('传统型（高增长）');
    expect(errors).toEqual([]);
    await page.close();
  });

  it('selects a zone by clicking its ring, and a region by clicking its ellipse', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'urban-structure');
    const disc = view.locator('[data-zone="residential"]');
    await disc.waitFor();
    const box = (await disc.boundingBox())!;
    // 85 of the ring's 110 units below the centre: inside the residential ring, outside the commercial one.
    await disc.click({ position: { x: box.width / 2, y: (box.height * (110 + 85)) / 220 } });
    await view.getByTestId('zone-detail').getByText('住宅区').waitFor();
    expect(await view.locator('[data-halo]').getAttribute('opacity')).toBe('0.3');
    expect(errors).toEqual([]);
    await page.close();

    const other = await openKnowledgeView(session(), 'population-distribution');
    await other.view.locator('[data-region="sahara"]').click();
    await other.view.getByText('热带沙漠、水源匮乏').waitFor();
    expect(other.errors).toEqual([]);
    await other.page.close();
  });

  it('shows both levels of 1980 when its point on the urbanization chart is hovered', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'urbanization-process');
    const dot = view.locator('.recharts-line-dots').first().locator('circle').nth(4);
    await dot.waitFor();
    await dot.hover();
    const tooltip = view.locator('.recharts-tooltip-wrapper');
    await tooltip.getByText('72%').waitFor();
    expect(await tooltip.getByText('30%').count()).toBe(1);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('plays the heat-island scenarios: the sliders take the next scenario and the dome changes', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'urban-heat-island');
    const index = view.getByTestId('heat-index');
    await index.getByText('55').waitFor();
    await view.getByRole('slider', { name: '绿地比例' }).fill('60');
    await expect.poll(() => index.innerText()).toBe('40');

    const dome = await drawnBox(view, '[data-testid="dome"]');
    await view.getByRole('button', { name: '自动播放情境' }).click();
    await expect.poll(() => view.getByRole('slider', { name: '建筑密度' }).inputValue(), { timeout: 5000 }).toBe('62');
    expect(await sceneText(view, '城市热岛效应')).toBe('城市热岛效应 · 绿地改造');
    await expect.poll(() => drawnBox(view, '[data-testid="dome"]')).not.toBe(dome);
    await view.getByRole('button', { name: '停止情境播放' }).click();
    expect(errors).toEqual([]);
    await page.close();
  });
});
