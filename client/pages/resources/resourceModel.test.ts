import { describe, expect, it } from 'vitest';
import { getAllKnowledgePoints } from '../../data/catalogue';
import { INITIAL_FILTERS, cardKeywords, filterResources, resourceCounts, type ResourceFilters } from './resourceModel';

const points = getAllKnowledgePoints();
const ids = (filters: Partial<ResourceFilters>) => filterResources(points, { ...INITIAL_FILTERS, ...filters }).map((p) => p.id);

describe('resource counts', () => {
  it('counts the whole catalogue, split into course points and experiments', () => {
    const experiment = points.filter((p) => p.category === 'experiments').length;
    expect(experiment).toBeGreaterThan(0);
    expect(resourceCounts(points)).toEqual({ all: points.length, course: points.length - experiment, experiment });
  });
});

describe('filterResources', () => {
  it.each<[string, Partial<ResourceFilters>, number]>([
    ['nothing chosen', {}, 106],
    ['course kind', { kind: 'course' }, 84],
    ['experiment kind', { kind: 'experiment' }, 22],
    ['one module', { category: 'elective2' }, 11],
    ['course kind inside experiments', { kind: 'course', category: 'experiments' }, 0],
    ['experiment kind inside required1', { kind: 'experiment', category: 'required1' }, 0],
    ['blank query', { query: '   ' }, 106],
  ])('%s shows %d', (_, filters, count) => {
    expect(ids(filters)).toHaveLength(count);
  });

  it('finds 坡度 in descriptions and keywords, in catalogue order', () => {
    // Written out from the catalogue: two hold it in description and keywords, three in the description only.
    expect(ids({ query: '坡度' })).toEqual([
      'contour-profile',
      'river-bed-erosion-lab',
      'alluvial-fan-lab',
      'slope-failure-lab',
      'debris-flow-lab',
    ]);
  });

  it('trims the query and ignores Latin case', () => {
    expect(ids({ query: ' cbd ' })).toEqual(['urban-structure']);
  });

  it('applies all three filters together', () => {
    expect(ids({ query: '地下水', kind: 'experiment' })).toEqual(['groundwater-pollution-lab', 'groundwater-cone-lab']);
    expect(ids({ query: '地下水', kind: 'course' })).toEqual(['groundwater']);
  });
});

describe('cardKeywords', () => {
  it('keeps the first four', () => {
    expect(cardKeywords({ keywords: ['a', 'b', 'c', 'd', 'e'] })).toEqual(['a', 'b', 'c', 'd']);
  });
});
