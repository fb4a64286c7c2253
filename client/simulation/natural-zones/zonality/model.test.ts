import { describe, expect, it } from 'vitest';
import { BELT_ORDER } from '../shared/belts';
import { beltAtLatitude, transectBelts, transectClimate, zonalityReadout } from './model';

describe('the equator-to-pole transect', () => {
  it('keeps the order of the belts from the equator to the pole', () => {
    const order = transectBelts().map((run) => BELT_ORDER.indexOf(run.belt));
    expect(order).toEqual([...order].sort((a, b) => a - b));
  });

  it('shows the full west-coast sequence, ice cap included', () => {
    expect(transectBelts().map((r) => r.belt)).toEqual([
      'rainforest',
      'savanna',
      'tropical-desert',
      'sclerophyll',
      'temperate-deciduous',
      'taiga',
      'tundra',
      'ice',
    ]);
  });

  it.each([
    [0, 'rainforest'],
    [12, 'savanna'],
    [25, 'tropical-desert'],
    [35, 'sclerophyll'],
    [48, 'temperate-deciduous'],
    [60, 'taiga'],
    [72, 'tundra'],
    [88, 'ice'],
  ])('%s°N lies in %s', (lat, belt) => expect(beltAtLatitude(lat)).toBe(belt));

  it('loses heat poleward: the annual mean never rises with latitude', () => {
    for (let lat = 1; lat <= 90; lat++) expect(transectClimate(lat).annualC).toBeLessThanOrEqual(transectClimate(lat - 1).annualC);
  });

  it('reads out the belt the picture marks', () => {
    const r = zonalityReadout(40);
    expect(r.beltName).toBe('温带落叶阔叶林带');
    expect(r.heat).toBe('温带');
    expect(r.annualC).toBe(13);
  });
});
