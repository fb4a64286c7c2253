import { RECENT_SIMS_KEY, getRecentSims, pushRecentSim, recordRecentSim } from './recentSims';

const stored = () => JSON.parse(window.localStorage.getItem(RECENT_SIMS_KEY) ?? 'null');

describe('recent simulations', () => {
  it.each([
    ['adds to an empty list', [], 'a', ['a']],
    ['puts a new id first', ['b', 'c'], 'a', ['a', 'b', 'c']],
    ['moves a listed id to the front without duplicating it', ['b', 'a', 'c'], 'a', ['a', 'b', 'c']],
    ['keeps the first 8', ['1', '2', '3', '4', '5', '6', '7', '8'], 'x', ['x', '1', '2', '3', '4', '5', '6', '7']],
  ])('%s', (_name, list, id, expected) => {
    expect(pushRecentSim(list, id)).toEqual(expected);
  });

  it('drops the first point after nine different visits and moves a revisited point to the front', () => {
    const ids = ['p1', 'p2', 'p3', 'p4', 'p5', 'p6', 'p7', 'p8', 'p9'];
    ids.forEach(recordRecentSim);
    expect(stored()).toEqual(['p9', 'p8', 'p7', 'p6', 'p5', 'p4', 'p3', 'p2']);
    recordRecentSim('p5');
    expect(stored()).toEqual(['p5', 'p9', 'p8', 'p7', 'p6', 'p4', 'p3', 'p2']);
    expect(getRecentSims()).toEqual(stored());
  });

  it.each(['not json', '{"a":1}', '"text"', '[1,2]'])('replaces the unreadable value %s by the current id', (raw) => {
    window.localStorage.setItem(RECENT_SIMS_KEY, raw);
    expect(getRecentSims()).toEqual([]);
    recordRecentSim('earth-rotation');
    expect(stored()).toEqual(['earth-rotation']);
  });

  it('keeps working when the browser refuses the write', () => {
    const spy = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('quota');
    });
    try {
      expect(recordRecentSim('tides')).toEqual(['tides']);
    } finally {
      spy.mockRestore();
    }
  });
});
