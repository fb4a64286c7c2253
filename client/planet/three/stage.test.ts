import { RedrawGate } from './stage';
import { displaySize } from './textures';

describe('redraw gate', () => {
  it('draws the first frame, then only after a change', () => {
    const gate = new RedrawGate();
    expect([gate.shouldDraw(true), gate.shouldDraw(true)]).toEqual([true, false]);
    gate.invalidate();
    gate.invalidate();
    expect([gate.shouldDraw(true), gate.shouldDraw(true)]).toEqual([true, false]);
  });

  it('keeps a change made off screen until the scene is back in view', () => {
    const gate = new RedrawGate();
    gate.shouldDraw(true);
    gate.invalidate();
    expect([gate.shouldDraw(false), gate.shouldDraw(false), gate.shouldDraw(true), gate.shouldDraw(true)]).toEqual([false, false, true, false]);
  });
});

describe('display size of a texture', () => {
  it.each([
    [4096, 2048, 2048, { width: 2048, height: 1024 }],
    [1600, 800, 1024, { width: 1024, height: 512 }],
    [2048, 1024, 2048, null],
    [1000, 333, 500, { width: 500, height: 167 }],
  ])('draws %i x %i no wider than %i', (width, height, max, expected) => {
    expect(displaySize(width, height, max)).toEqual(expected);
  });
});
