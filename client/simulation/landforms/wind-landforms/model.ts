import { roundHalfUp } from '../../../lib/format';
import type { Choice } from '../../shared/ChoiceButtons';
import type { FrameTexts } from '../../shared/model';
import { duneTrain, yardangProfile, type Drifter, type Point } from '../shared/geometry';

const FACTS = ['风蚀地貌主要分布在干旱半干旱地区', '沙丘迎风坡缓、背风坡陡，可判断风向', '黄土高原是风力沉积形成，后经流水侵蚀形成千沟万壑'] as const;

export const WIND_LANDFORMS_FRAME: FrameTexts = {
  title: '风力地貌',
  description: '观察风蚀地貌和风积地貌的类型及特征',
  keywords: ['风蚀蘑菇', '雅丹地貌', '沙丘', '黄土高原', '风力地貌'],
  facts: FACTS,
  tip: '切换风蚀和风积地貌类型',
};

export const WIND_KEY_POINTS: readonly string[] = FACTS;

export type WindProcess = 'erosion' | 'deposition';

export const DEFAULT_WIND_PROCESS: WindProcess = 'erosion';

export const WIND_CHOICES: readonly Choice<WindProcess>[] = [
  { key: 'erosion', label: '风蚀地貌', detail: '风蚀蘑菇、雅丹、风蚀洼地' },
  { key: 'deposition', label: '风积地貌', detail: '沙丘、黄土高原' },
];

export const WIND_TITLES: Readonly<Record<WindProcess, string>> = {
  erosion: '风力侵蚀地貌',
  deposition: '风力沉积地貌',
};

/** The wind blows left to right in both scenes: the arrows and the sand all go that way. */
export const WIND_DIRECTION = 1;

/** How far a blown grain travels on one run, and how much it rises. */
export const SAND_RUN: Point = { x: 58, y: -8 };

/** Blowing sand: 18 grains, each carried downwind only. */
export const BLOWING_SAND: readonly Drifter[] = Array.from({ length: 18 }, (_, k) => ({
  x: 18 + 34 * k,
  y: 58 + ((23 * k) % 142),
  delay: roundHalfUp((k % 7) * 0.12, 2),
}));

/** Wind arrows of each scene, in their groups' coordinates. */
export const MUSHROOM_WIND: readonly [Point, Point] = [
  { x: -30, y: 70 },
  { x: 20, y: 70 },
];
export const DUNE_WIND: readonly [Point, Point] = [
  { x: -20, y: 40 },
  { x: 30, y: 40 },
];

/**
 * Deflation hollow: a basin blown out below the ground (y 60), its floor the
 * curve M 0 60 Q 50 100 100 60, with a pond lying level in its bottom. The
 * pond's edge is the part of the floor curve below the water line (y 70).
 */
export const DEFLATION_HOLLOW = {
  ground: 'M -10 60 L 0 60 Q 50 100 100 60 L 110 60 L 110 96 L -10 96 Z',
  pond: 'M 14.64 70 Q 50 90 85.36 70 Z',
  waterLine: 70,
} as const;

/**
 * Crescent dunes in profile along the wind: a long gentle windward slope up
 * to the crest and a short steep slip face on the lee side (about 2:1 against
 * 1:3 here; real dunes rise at 5 to 15° on the windward side and slip at about 33°).
 */
export const CRESCENT_DUNES = duneTrain({ x: 0, baseY: 100, height: 44, windward: 60, lee: 20, wind: WIND_DIRECTION }, 2);

/**
 * Yardangs in profile along the wind: streamlined ridges, each with its blunt
 * head toward the wind and its long back tapering downwind, in a row along
 * the wind with wind-scoured corridors between them.
 */
export const YARDANGS = [
  { x: 0, length: 62, height: 30 },
  { x: 70, length: 48, height: 22 },
  { x: 126, length: 38, height: 16 },
].map((y) => yardangProfile({ ...y, baseY: 120, wind: WIND_DIRECTION }));
export const YARDANG_GROUND_Y = 120;
export const YARDANG_WIND: readonly [Point, Point] = [
  { x: 0, y: 66 },
  { x: 56, y: 66 },
];
