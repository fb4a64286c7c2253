import { describe, expect, it } from 'vitest';
import { browserSession, expectViewInBothModes, openKnowledgeView, type ViewProbe } from './views';

const session = browserSession();

/** Each point's own view: a text only it draws, and a control of its own that changes its picture. */
const PLACES: (ViewProbe & { control: { slider?: string; button?: string } })[] = [
  { id: 'retail-location', marker: '等级（例）', heading: '商业网点布局', control: { slider: '人口密度' } },
  { id: 'service-location', marker: '汽车城', heading: '服务业区位因素', control: { button: '物流中心' } },
  { id: 'urban-planning', marker: '风向频率', heading: '城市规划', control: { button: '西北' } },
  { id: 'rural-urban-landscape', marker: '建成区边缘', heading: '乡村与城镇空间结构', control: { slider: '城镇化率' } },
  { id: 'industry-transfer', marker: '承接地（中西部）', heading: '产业转移', control: { slider: '年份' } },
  { id: 'transport-layout', marker: '曲折系数（线长/直线距离）', heading: '交通运输布局', control: { slider: '运输需求（经济发展水平，指数）' } },
  { id: 'agriculture-types', marker: '年降水量', heading: '农业地域类型', control: { button: '西欧' } },
  { id: 'population-migration', marker: '迁出地（内地农村）', heading: '人口迁移', control: { slider: '收入比（迁入地/迁出地）' } },
];

describe('human-geography place views', () => {
  it.each(PLACES)('$id opens its own view in course mode and in presentation without console errors', (view) => expectViewInBothModes(session(), view));

  it.each(PLACES)('$id redraws its scene when its own control is used', async ({ id, marker, control }) => {
    const { page, errors, view } = await openKnowledgeView(session(), id);
    await view.getByText(marker, { exact: true }).first().waitFor();
    const scene = view.locator('svg[role="img"]').first();
    const before = await scene.innerHTML();
    if (control.slider) {
      await view.getByLabel(control.slider, { exact: true }).focus();
      for (let k = 0; k < 3; k += 1) await page.keyboard.press('ArrowRight');
    } else {
      await view.getByRole('button', { name: control.button, exact: true }).first().click();
    }
    await expect.poll(() => scene.innerHTML()).not.toBe(before);
    expect(errors).toEqual([]);
    await page.close();
  });
});
