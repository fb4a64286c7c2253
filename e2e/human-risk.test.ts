import { describe, expect, it } from 'vitest';
import { browserSession, expectViewInBothModes, openKnowledgeView } from './views';

const session = browserSession();

describe('disaster risk and meteorological hazard views', () => {
  it.each([
    { id: 'disaster-risk', marker: '泥石流/滑坡', heading: '自然灾害风险' },
    { id: 'meteorological-hazards', marker: '10 级风圈', heading: '气象灾害' },
  ])('$id opens its view in course mode and in presentation without console errors', (view) => expectViewInBothModes(session(), view));

  it('shows each of the four meteorological hazards with a control of its own', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'meteorological-hazards');
    const hazards = view.getByRole('group', { name: '气象灾害' });
    for (const [hazard, slider] of [
      ['暴雨洪涝', '降雨强度'],
      ['干旱', '降水距平百分率'],
      ['寒潮', '冷空气带来的总降温'],
      ['台风', '海上中心气压'],
    ]) {
      await hazards.getByRole('button', { name: hazard, exact: true }).click();
      await view.getByRole('slider', { name: slider, exact: true }).waitFor();
      expect(await hazards.getByRole('button', { name: hazard, exact: true }).getAttribute('aria-pressed')).toBe('true');
    }
    expect(errors).toEqual([]);
    await page.close();
  });

  it('moves the risk readout and the settlement with the sliders', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'disaster-risk');
    await view.getByTestId('risk-value').waitFor();
    expect(await view.getByTestId('risk-value').innerText()).toBe('18');
    await view.getByRole('slider', { name: '防灾能力' }).fill('100');
    await expect.poll(() => view.getByTestId('risk-value').innerText()).toBe('7');
    await view.getByRole('slider', { name: '人口资产暴露' }).fill('100');
    await expect.poll(() => view.locator('[data-house]').count()).toBe(8);
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe('regional development, resource and climate views', () => {
  it.each([
    { id: 'regional-strategy', marker: '东部与西部人均GDP之比（倍）', heading: '区域发展战略' },
    { id: 'regional-industry-evolution', marker: '人均GDP（美元）', heading: '区域产业结构演化' },
    { id: 'river-basin-governance', marker: '上游：水源涵养', heading: '流域综合治理' },
    { id: 'regional-characteristics', marker: '指标比较（各指标换算为0–100，人口密度取对数）', heading: '区域特征分析' },
    { id: 'resource-exhausted-city', marker: '城市GDP构成（亿元）', heading: '资源枯竭型城市转型' },
    { id: 'climate-change', marker: '二氧化碳浓度与升温（2020—2100年）', heading: '全球气候变化' },
    { id: 'carbon-cycle', marker: '大气二氧化碳浓度（ppm）', heading: '碳循环与碳中和' },
  ])('$id opens its own view in course mode and in presentation without console errors', (view) => expectViewInBothModes(session(), view));
});
