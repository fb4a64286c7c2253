import { describe, expect, it } from 'vitest';
import {
  CITY_BLOCK,
  STAGES,
  SPRAWL_CENTRE,
  TOWERS,
  URBANIZATION_LEVELS,
  averageRise,
  restingMigrant,
  stageOf,
  yearReaching,
} from './model';

describe('urbanization stages', () => {
  it.each([
    [0, 'initial'],
    [29.9, 'initial'],
    [30, 'acceleration'],
    [70, 'acceleration'],
    [70.1, 'late'],
    [100, 'late'],
  ] as const)('a level of %d%% is the %s stage', (level, key) => {
    expect(stageOf(level).key).toBe(key);
  });

  it('grows the built-up area from stage to stage, the late one reaching past the city block on both sides', () => {
    STAGES.slice(1).forEach((s, i) => {
      expect(s.sprawl.rest).toBeGreaterThan(STAGES[i].sprawl.rest);
      expect(s.sprawl.max).toBeGreaterThan(STAGES[i].sprawl.max);
    });
    for (const s of STAGES) {
      expect(s.sprawl.min).toBeLessThan(s.sprawl.rest);
      expect(s.sprawl.max).toBeGreaterThan(s.sprawl.rest);
    }
    const late = STAGES[2].sprawl.max;
    expect(SPRAWL_CENTRE.x - late).toBeLessThan(CITY_BLOCK.x);
    expect(SPRAWL_CENTRE.x + late).toBeGreaterThan(CITY_BLOCK.x + CITY_BLOCK.width);
  });
});

describe('urbanization curve', () => {
  it('rises all the time in both groups, the developed countries always ahead', () => {
    URBANIZATION_LEVELS.slice(1).forEach((row, i) => {
      expect(row.developed).toBeGreaterThan(URBANIZATION_LEVELS[i].developed);
      expect(row.developing).toBeGreaterThan(URBANIZATION_LEVELS[i].developing);
      expect(row.developed).toBeGreaterThan(row.developing);
    });
  });

  it('is S-shaped for developed countries on a true time scale: slow below 30 %, fastest from 30 to 70 %, slow again above', () => {
    const initial = averageRise('developed', 10, 30)!;
    const middle = averageRise('developed', 30, 70)!;
    const late = averageRise('developed', 70, 82)!;
    expect(middle).toBeGreaterThan(initial);
    expect(middle).toBeGreaterThan(late);
  });

  it('has developing countries start late and move fast: in the middle stage since 1980, rising faster than developed ones did', () => {
    expect(yearReaching('developed', 30)).toBe(1875);
    expect(yearReaching('developing', 30)).toBe(1980);
    expect(stageOf(URBANIZATION_LEVELS[6].developing).key).toBe('acceleration');
    expect(stageOf(URBANIZATION_LEVELS[6].developed).key).toBe('late');
    expect(averageRise('developing', 30, 55)!).toBeGreaterThan(averageRise('developed', 30, 70)!);
    expect(yearReaching('developing', 70)).toBeNull();
  });
});

describe('scene', () => {
  it('stands every tower on the city block’s foot, inside the block', () => {
    for (const t of TOWERS) {
      expect(t.y + t.height).toBe(CITY_BLOCK.y + CITY_BLOCK.height);
      expect(t.x).toBeGreaterThanOrEqual(CITY_BLOCK.x);
      expect(t.x + 20).toBeLessThanOrEqual(CITY_BLOCK.x + CITY_BLOCK.width);
    }
  });

  it('spreads resting migrants along the road from the countryside to the city', () => {
    expect(restingMigrant(0)).toEqual({ x: 182, y: 184 });
    const xs = Array.from({ length: 12 }, (_, k) => restingMigrant(k).x);
    xs.slice(1).forEach((x, k) => expect(x).toBeGreaterThan(xs[k]));
    expect(xs[11]).toBeLessThan(438);
  });
});
