import { describe, expect, it } from 'vitest';
import {
  BASE_MM_RANGE,
  INITIAL,
  PEAK_RANGE,
  coldRank,
  meltTemperatureC,
  slopeBelts,
  slopeReadout,
  slopeSnowLineM,
  snowLineM,
  spectraByLatitude,
  type MountainState,
  type Side,
} from './model';
import { temperaturesAt, beltOf } from '../shared/belts';

const SIDES: Side[] = ['south', 'north'];
const states: MountainState[] = [];
for (const latitude of [0, 15, 30, 45, 60, 70])
  for (const baseMm of [BASE_MM_RANGE.min, 800, BASE_MM_RANGE.max])
    for (const moistFrom of SIDES) states.push({ latitude, peakM: PEAK_RANGE.max, baseMm, moistFrom });

describe('snow line', () => {
  it('is higher on the sunny slope for the same precipitation', () => {
    for (const lat of [10, 30, 45, 60]) for (const mm of [300, 1000, 2500]) expect(snowLineM(lat, mm, 1)).toBeGreaterThan(snowLineM(lat, mm, -1));
  });

  it('is lower on the wetter slope of the same aspect', () => {
    for (const lat of [0, 30, 50]) expect(snowLineM(lat, 2000, 0)).toBeLessThan(snowLineM(lat, 500, 0));
  });

  it('falls from the subtropics to the pole', () => {
    for (let lat = 25; lat <= 70; lat += 5) expect(snowLineM(lat, 1000, 0)).toBeLessThan(snowLineM(lat - 5, 1000, 0));
  });

  it('needs a warmer summer to melt more snow, 0 °C at 645 mm', () => {
    expect(meltTemperatureC(645)).toBeCloseTo(0, 5);
    expect(meltTemperatureC(2000)).toBeGreaterThan(meltTemperatureC(500));
  });

  it('lies lower on the Himalaya-like south slope (sunny but windward) than on the dry north slope', () => {
    const s = INITIAL.slopes;
    expect(slopeSnowLineM(s, 'south')).toBeLessThan(slopeSnowLineM(s, 'north'));
    // Moist air from the north: the sunny south slope is also the dry one, and its snow line the higher.
    expect(slopeSnowLineM({ ...s, moistFrom: 'north' }, 'south')).toBeGreaterThan(slopeSnowLineM({ ...s, moistFrom: 'north' }, 'north'));
  });
});

describe('belts on a slope', () => {
  it('keep their order upward: never warmer above than below, snow on top', () => {
    for (const s of states)
      for (const side of SIDES) {
        let last = -1;
        for (let h = 0; h < s.peakM; h += 50) {
          const rank = coldRank(s, side, h);
          expect(rank).toBeGreaterThanOrEqual(last);
          last = rank;
        }
      }
  });

  it('cover the slope from foot to peak without gaps', () => {
    for (const s of states)
      for (const side of SIDES) {
        const runs = slopeBelts(s, side);
        expect(runs[0].fromM).toBe(0);
        expect(runs[runs.length - 1].toM).toBe(s.peakM);
        runs.slice(1).forEach((r, i) => expect(r.fromM).toBe(runs[i].toM));
      }
  });

  it('start with the horizontal belt of the region on both slopes (the base belt)', () => {
    for (const s of states) {
      const zonal = beltOf({ ...temperaturesAt(s.latitude), precipitationMm: s.baseMm });
      // A mountain names the cold belts by their alpine forms.
      const horizontal = zonal === 'tundra' ? 'meadow' : zonal === 'ice' ? 'cold-desert' : zonal;
      // (Unless the snow line comes down to the foot, as on wet high-latitude coasts.)
      for (const side of SIDES) if (slopeSnowLineM(s, side) > 0) expect(slopeBelts(s, side)[0].belt).toBe(horizontal);
    }
  });

  it('grow more belts on a low-latitude mountain than on a high-latitude one', () => {
    const counts = spectraByLatitude(INITIAL.spectrum).map((s) => s.runs.length);
    expect(counts[0]).toBeGreaterThan(counts[counts.length - 1]);
  });

  it('reach the snow only when the peak stands above the snow line', () => {
    const low = { ...INITIAL.slopes, peakM: 3000 };
    expect(slopeBelts(low, 'south').some((r) => r.belt === 'snow')).toBe(false);
    expect(slopeReadout(low, 'south').snowReached).toBe(false);
    expect(slopeBelts(INITIAL.slopes, 'south').at(-1)!.belt).toBe('snow');
  });

  it('puts forest higher on the sunny slope when both get the same rain', () => {
    const s: MountainState = { latitude: 45, peakM: 5000, baseMm: 900, moistFrom: 'south' };
    // Equal rain: compare each slope's tree line against its own climate shifted only by aspect.
    const south = slopeReadout({ ...s, moistFrom: 'south' }, 'south').treeLineM!;
    const north = slopeReadout({ ...s, moistFrom: 'north' }, 'north').treeLineM!;
    expect(south).toBeGreaterThan(north);
  });
});
