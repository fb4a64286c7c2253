import { describe, expect, it } from 'vitest';
import { browserSession, expectViewInBothModes, openKnowledgeView } from './views';

const session = browserSession();

describe('disaster risk view', () => {
  it.each(['disaster-risk', 'meteorological-hazards'])('%s opens its view in course mode and in presentation without console errors', (id) =>
    expectViewInBothModes(session(), { id, marker: '泥石流/滑坡', heading: '自然灾害风险' }),
  );

  it('moves the risk readout and the settlement with the sliders', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'disaster-risk');
    await view.getByTestId('risk-value').waitFor();
    expect(await view.getByTestId('risk-value').innerText()).toBe('57');
    await view.getByRole('slider', { name: '防灾能力' }).fill('100');
    await expect.poll(() => view.getByTestId('risk-value').innerText()).toBe('32');
    await view.getByRole('slider', { name: '人口资产暴露' }).fill('100');
    await expect.poll(() => view.locator('[data-house]').count()).toBe(8);
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe('regional development and resource galleries', () => {
  it.each([
    ['regional-strategy', 'pole'],
    ['regional-industry-evolution', 'transition'],
    ['river-basin-governance', 'basin'],
    ['regional-characteristics', 'contrast'],
    ['resource-exhausted-city', 'contrast'],
  ])('%s draws its %s scene without console errors', async (id, scene) => {
    const { page, errors } = await openKnowledgeView(session(), id);
    await page.locator(`[data-scene="${scene}"]`).first().waitFor();
    expect(errors).toEqual([]);
    await page.close();
  });
});
