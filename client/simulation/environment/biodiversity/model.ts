import type { FrameTexts } from '../../shared/model';

/** The landscape: a square region, km on a side, that was all habitat before clearing. */
export const REGION_KM = 100;
/** Width of the edge band of a patch, km, where light, wind, weeds and predators from the farmland reach in. */
export const EDGE_KM = 1;
/** Species–area exponent z of S = c·A^z (about 0.25 for habitat islands). */
export const Z = 0.25;
/** Species the unbroken region holds. */
export const SPECIES_FULL = 200;

/** Most of the region that can stay habitat: roads and fields always take a share, and keep patches apart. */
export const HABITAT_MAX = 90;

export const FRAGMENT_CHOICES = [1, 4, 9, 16] as const;
export type Fragments = (typeof FRAGMENT_CHOICES)[number];

export interface Landscape {
  /** Share of the region still habitat, per cent. */
  habitat: number;
  /** Number of equal, separate patches the habitat is broken into. */
  fragments: Fragments;
  /** Whether corridors link the patches. */
  corridors: boolean;
}

export const INITIAL_LANDSCAPE: Landscape = { habitat: 60, fragments: 4, corridors: false };

/** Total habitat area, km². */
export const habitatArea = ({ habitat }: Landscape): number => (REGION_KM * REGION_KM * habitat) / 100;

/** Side of one square patch, km. */
export const patchSide = (l: Landscape): number => Math.sqrt(habitatArea(l) / l.fragments);

/**
 * Interior habitat, km²: each patch less its edge band. The whole region left
 * as one habitat has no farmland edge inside it.
 */
export function interiorArea(l: Landscape): number {
  if (l.habitat >= 100 && l.fragments === 1) return habitatArea(l);
  const inner = Math.max(0, patchSide(l) - 2 * EDGE_KM);
  return l.fragments * inner * inner;
}

/** The species–area rule, with c set so the unbroken region holds SPECIES_FULL. */
export const C = SPECIES_FULL / (REGION_KM * REGION_KM) ** Z;
export const speciesForArea = (areaKm2: number): number => C * Math.max(0, areaKm2) ** Z;

/**
 * Area that acts as one habitat for the species count: linked patches pool
 * their interior; isolated patches are islands, and the landscape keeps in the
 * long run about what one of them can keep.
 */
export function effectiveArea(l: Landscape): number {
  const interior = interiorArea(l);
  return l.corridors || l.fragments === 1 ? interior : interior / l.fragments;
}

/** Species the landscape keeps in the long run. */
export const species = (l: Landscape): number => speciesForArea(effectiveArea(l));

/** The species–area curve for the chart. */
export function speciesCurve(steps = 50): { area: number; species: number }[] {
  return Array.from({ length: steps + 1 }, (_, i) => {
    const area = (REGION_KM * REGION_KM * i) / steps;
    return { area, species: speciesForArea(area) };
  });
}

export interface Patch {
  /** Lower-left corner, km from the region's lower-left corner (+y north). */
  x: number;
  y: number;
  side: number;
}

/** The patches drawn on the map: an even grid, each centred in its cell. */
export function patches(l: Landscape): Patch[] {
  const perRow = Math.sqrt(l.fragments);
  const cell = REGION_KM / perRow;
  const side = Math.min(cell, patchSide(l));
  const out: Patch[] = [];
  for (let row = 0; row < perRow; row++)
    for (let col = 0; col < perRow; col++) out.push({ x: col * cell + (cell - side) / 2, y: row * cell + (cell - side) / 2, side });
  return out;
}

export const BIODIVERSITY_FRAME: FrameTexts = {
  title: '生物多样性',
  description: '生物多样性包括物种、遗传和生态系统多样性，栖息地破坏使濒危物种增多，建立保护区是重要的保护措施',
  keywords: ['物种', '生态系统', '保护区', '濒危'],
  facts: ['物种数与栖息地面积：S = c·A^z，z 约为 0.25', '栖息地减半，物种约减少 16%', '破碎化使斑块孤立、边缘增多', '生态廊道连通斑块，减缓物种丧失'],
};
