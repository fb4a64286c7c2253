import { describe, expect, it } from 'vitest';
import { browserSession, openKnowledgeView, openPresentation } from './views';

const session = browserSession();

const TOPICS = [
  'regional-culture',
  'rock-cycle',
  'local-climate',
  'desertification-control',
  'loess-plateau',
  'marine-resources',
  'marine-rights',
  'nature-reserves',
];

describe('topic points', () => {
  it.each(TOPICS)('%s draws its own diagram in course mode and in presentation, without console errors', async (id) => {
    const { page, errors, view } = await openKnowledgeView(session(), id);
    await view.locator(`svg[data-diagram="${id}"]`).waitFor();
    const overlay = await openPresentation(page);
    await overlay.locator(`svg[data-diagram="${id}"]`).waitFor();
    expect(errors, id).toEqual([]);
    await page.close();
  });
});
