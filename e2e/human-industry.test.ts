import { describe, expect, it } from 'vitest';
import { browserSession, expectViewInBothModes, openKnowledgeView } from './views';

const session = browserSession();

describe('industry location and transport views', () => {
  it.each([
    { id: 'industry-location', marker: '其他因素：交通、能源、政策、环境等', heading: '工业区位因素' },
    { id: 'transport-modes', marker: '五种交通运输方式', heading: '交通运输方式' },
  ])('$id opens its view in course mode and in presentation without console errors', (view) => expectViewInBothModes(session(), view));

  it('moves the highlighted factor and the cards with the orientation buttons', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'industry-location');
    await view.getByText('钢铁、制糖、水产加工').waitFor();
    await view.getByRole('button', { name: '技术导向型' }).click();
    await view.getByText('航空航天、集成电路').waitFor();
    expect(await view.locator('[data-selected]').getAttribute('data-orientation')).toBe('tech');
    expect(errors).toEqual([]);
    await page.close();
  });

  it('selects a transport mode from the keyboard', async () => {
    const { page, errors, view } = await openKnowledgeView(session(), 'transport-modes');
    const card = view.getByTestId('mode-card');
    await card.getByText('铁路运输').waitFor();
    await view.getByRole('button', { name: '航空运输' }).focus();
    await page.keyboard.press('Enter');
    await card.getByText('航空运输').waitFor();
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe('agriculture location view', () => {
  it.each(['agriculture-location'])('%s opens its view in course mode and in presentation without console errors', (id) =>
    expectViewInBothModes(session(), { id, marker: '农业生产', heading: '农业区位因素' }),
  );
});
