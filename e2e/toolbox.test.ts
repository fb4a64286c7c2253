import { describe, expect, it } from 'vitest';
import { browserSession, gotoPlatform, watchedPage } from './harness';
import { seriousViolations } from './a11y';

const session = browserSession();

describe('toolbox page', () => {
  it('recomputes each calculator as the user types, from the keyboard alone, without console errors', async () => {
    const { page, errors } = await watchedPage(session());
    await gotoPlatform(page, '/tools');
    await page.getByRole('heading', { level: 1, name: '地理工具箱' }).waitFor();

    // Each calculator: a field to retype and the result text that must follow.
    const cases = [
      { card: '比例尺换算与距离感', field: '图上距离 cm', text: '10', expect: '5 km' },
      { card: '坡度、坡角与地形风险', field: '高差 m', text: '350', expect: '10% · 5.71°' },
      { card: '暴雨径流过程估算', field: '径流系数', text: '0.1', expect: '14400 m³' },
      { card: '正午太阳高度与影长', field: '当地纬度 °N', text: '23.5', expect: '90° · 0 m' },
      { card: '人口密度与空间压力', field: '面积 km²', text: '8600', expect: '100 人/km²' },
      { card: '产业区位商 (LQ)', field: '区域总产值/总就业', text: '400', expect: '2.400' },
      { card: '坐标系转换', field: '纬度(°，南纬为负)', text: '81', expect: '51X' },
    ];
    for (const c of cases) {
      const card = page.getByRole('region', { name: c.card });
      await card.getByLabel(c.field, { exact: true }).focus();
      await page.keyboard.press('Control+A');
      await page.keyboard.type(c.text);
      await card.getByText(c.expect, { exact: false }).first().waitFor();
    }

    const pyramid = page.getByRole('region', { name: '人口金字塔' });
    await pyramid.getByLabel('女性各年龄组').fill('1,1');
    await expect.poll(() => pyramid.locator('rect[data-bar="female"]').count()).toBe(2);

    const profile = page.getByRole('region', { name: '等高线转地形剖面' });
    await profile.getByLabel(/剖面点序列/).fill('0,0 10,50 100,0');
    await expect.poll(() => profile.locator('svg[role="img"] circle').count()).toBe(3);
    expect(errors).toEqual([]);
    await page.close();
  });

  it('has no serious or critical accessibility violations', async () => {
    const { page } = await watchedPage(session());
    await gotoPlatform(page, '/tools');
    await page.getByRole('heading', { level: 1, name: '地理工具箱' }).waitFor();
    // The page's own content; the shell around it is checked with the other pages.
    expect(await seriousViolations(page, '[data-page="ToolsPage"]')).toEqual([]);
    await page.close();
  });
});
