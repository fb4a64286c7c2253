/**
 * The Milky Way scene as numbers: a barred spiral of 5000 points in scene
 * units, where the disc's 50 000 ly radius is 8.3 units. Angles are measured
 * in the disc plane from +x toward +z (three's y is the disc's axis).
 */
import type { Random } from '../three/points';

export const DISC_STARS = 5000;
export const ARM_COUNT = 4;
/** Stars of the four main arms; the rest form the bar and the Orion spur. */
export const ARM_STARS = 4000;
export const BAR_STARS = 700;
export const SPUR_STARS = DISC_STARS - ARM_STARS - BAR_STARS;

export const ARM_SPREAD = 0.5;
/** Arm angle grows by this much per unit of radius: e = a + ARM_WINDING·r. */
export const ARM_WINDING = 0.7;
export const INNER_RADIUS = 0.3;
export const RADIUS_SCALE = 8;
export const DISC_RADIUS = INNER_RADIUS + RADIUS_SCALE;
export const LY_PER_UNIT = 50_000 / DISC_RADIUS;

/** The Sun 26 000 ly from the centre. */
export const SUN_RADIUS = 26_000 / LY_PER_UNIT;
/**
 * A third of the way from the inner arm (人马臂) to the outer one (英仙臂) at
 * its azimuth, as the Sun sits about 1 kpc outside Sagittarius and 2 kpc
 * inside Perseus: 60° (of the 90° between neighbouring arms) past arm 0.
 */
export const SUN_ANGLE = ARM_WINDING * SUN_RADIUS + Math.PI / 3;

/** The bar: about 13 000 ly each way from the centre, its ends where arms 0 and 2 begin. */
export const BAR_HALF_LENGTH = 2.2;
export const BAR_HALF_WIDTH = 0.45;
export const BAR_ANGLE = ARM_WINDING * BAR_HALF_LENGTH;

/** The Orion spur: a short, more open arm segment through the Sun between 人马臂 and 英仙臂. */
export const SPUR_HALF_LENGTH = 1.1;
export const SPUR_WINDING = 0.4;

/** Arms by index: the bar feeds 英仙臂 (0) and 盾牌-半人马臂 (2). */
export const ARM_NAMES = ['英仙臂', '人马臂', '盾牌-半人马臂', '矩尺臂'] as const;
export const SPUR_NAME = '猎户臂';

/** Turn of the disc per frame about +y; positive turns angles toward −z, so the arms trail. */
export const DISC_SPIN = 0.0002;

export interface GalaxyStar {
  x: number;
  y: number;
  z: number;
  r: number;
  g: number;
  b: number;
  /** Arm index, or 'bar' / 'spur'. */
  part: number | 'bar' | 'spur';
  /** Distance from the axis in the disc plane. */
  radius: number;
}

const clamp01 = (v: number) => Math.min(1, Math.max(0, v));

/** Star colour at a radius: the old yellow bulge and bar, young blue-white stars in the arms. */
export function starColor(radius: number, u4: number, u5: number, u6: number): [number, number, number] {
  const t = clamp01((radius - 1.2) / 2.2);
  const bulge = [1, 0.8 + 0.12 * u5, 0.42 + 0.16 * u6];
  const arm = [0.5 + 0.2 * u4, 0.68 + 0.14 * u5, 1];
  const dim = 1 - 0.3 * (radius / DISC_RADIUS);
  return [0, 1, 2].map((i) => clamp01((bulge[i] + (arm[i] - bulge[i]) * t) * dim)) as [number, number, number];
}

/** Disc thickness: thickest at the centre. */
function height(u: number, radius: number, thickness = 0.25): number {
  return (u - 0.5) * thickness * Math.exp(-0.4 * radius);
}

/** The centreline angle of arm `arm` at `radius` (no scatter). */
export function armAngle(arm: number, radius: number): number {
  return (2 * Math.PI * arm) / ARM_COUNT + ARM_WINDING * radius;
}

/** Arm star k from six uniform numbers in [0, 1). */
export function armStar(k: number, u: readonly number[], spread = ARM_SPREAD): GalaxyStar {
  const arm = k % ARM_COUNT;
  const radius = RADIUS_SCALE * Math.sqrt(u[0]) + INNER_RADIUS;
  const scatter = (u[1] - 0.5) * spread * (0.5 + 0.2 * radius);
  const e = armAngle(arm, radius) + scatter;
  const [r, g, b] = starColor(radius, u[3], u[4], u[5]);
  return { x: radius * Math.cos(e), y: height(u[2], radius), z: radius * Math.sin(e), r, g, b, part: arm, radius };
}

/** Bar star from six uniform numbers: denser toward the middle, narrowing to its ends. */
export function barStar(u: readonly number[]): GalaxyStar {
  const along = BAR_HALF_LENGTH * (2 * u[0] - 1) * Math.sqrt(Math.abs(2 * u[1] - 1));
  const across = (2 * u[2] - 1) * BAR_HALF_WIDTH * (1 - (0.6 * Math.abs(along)) / BAR_HALF_LENGTH);
  const c = Math.cos(BAR_ANGLE);
  const s = Math.sin(BAR_ANGLE);
  const x = along * c - across * s;
  const z = along * s + across * c;
  const radius = Math.hypot(x, z);
  const [r, g, b] = starColor(0, u[3], u[4], u[5]);
  return { x, y: height(u[3], radius, 0.35), z, r, g, b, part: 'bar', radius };
}

/** The spur's centreline angle at `radius`; it passes through the Sun. */
export function spurAngle(radius: number): number {
  return SUN_ANGLE + SPUR_WINDING * (radius - SUN_RADIUS);
}

export function spurStar(u: readonly number[]): GalaxyStar {
  const radius = SUN_RADIUS + SPUR_HALF_LENGTH * (2 * u[0] - 1);
  const e = spurAngle(radius) + (u[1] - 0.5) * 0.12;
  const [r, g, b] = starColor(radius, u[3], u[4], u[5]);
  return { x: radius * Math.cos(e), y: height(u[2], radius), z: radius * Math.sin(e), r, g, b, part: 'spur', radius };
}

const six = (random: Random) => [random(), random(), random(), random(), random(), random()];

/** Every star of the disc: arms first (star k in arm k mod 4), then the bar, then the spur. */
export function galaxyStars(random: Random = Math.random): GalaxyStar[] {
  const stars: GalaxyStar[] = [];
  for (let k = 0; k < ARM_STARS; k += 1) stars.push(armStar(k, six(random)));
  for (let k = 0; k < BAR_STARS; k += 1) stars.push(barStar(six(random)));
  for (let k = 0; k < SPUR_STARS; k += 1) stars.push(spurStar(six(random)));
  return stars;
}

/** Flat position and colour arrays for a point cloud. */
export function starBuffers(stars: readonly GalaxyStar[]): { positions: Float32Array; colors: Float32Array } {
  const positions = new Float32Array(stars.length * 3);
  const colors = new Float32Array(stars.length * 3);
  stars.forEach((s, i) => {
    positions.set([s.x, s.y, s.z], 3 * i);
    colors.set([s.r, s.g, s.b], 3 * i);
  });
  return { positions, colors };
}

/** Where the Sun's marker stands in the disc (it turns with the disc). */
export function sunPosition(): [number, number, number] {
  return [SUN_RADIUS * Math.cos(SUN_ANGLE), 0, SUN_RADIUS * Math.sin(SUN_ANGLE)];
}

/** Radii at which each arm's centreline crosses the ray at `angle`, nearest first from the centre outward. */
export function armCrossings(angle: number, maxRadius = DISC_RADIUS): Array<{ arm: number; radius: number }> {
  const out: Array<{ arm: number; radius: number }> = [];
  for (let arm = 0; arm < ARM_COUNT; arm += 1) {
    const base = (2 * Math.PI * arm) / ARM_COUNT;
    let d = (angle - base) % (2 * Math.PI);
    if (d < 0) d += 2 * Math.PI;
    for (let radius = d / ARM_WINDING; radius <= maxRadius; radius += (2 * Math.PI) / ARM_WINDING) out.push({ arm, radius });
  }
  return out.sort((a, b) => a.radius - b.radius);
}

/** Where each arm's name stands: on its centreline near the rim. */
export const ARM_LABEL_RADIUS = 7;

export function armLabelPosition(arm: number): [number, number, number] {
  const e = armAngle(arm, ARM_LABEL_RADIUS);
  return [ARM_LABEL_RADIUS * Math.cos(e), 0.25, ARM_LABEL_RADIUS * Math.sin(e)];
}

/** Cards under the viewer. */
export const GALAXY_CARDS: ReadonlyArray<{ title: string; text: string }> = [
  {
    title: '银河系概况',
    text: '银河系是一个棒旋星系，直径约10万光年，中心厚度约1.2万光年。包含1000-4000亿颗恒星，以及大量的星团、星云、星际气体和尘埃。',
  },
  {
    title: '旋臂结构',
    text: '银河系有四条主要旋臂：英仙臂、盾牌-半人马臂、人马臂和矩尺臂。猎户臂是人马臂与英仙臂之间的一段旋臂分支，太阳系位于猎户臂内侧，距银心约2.6万光年。旋臂是恒星形成的活跃区域。',
  },
  {
    title: '银心',
    text: '银河系中心有一个超大质量黑洞——人马座A*，质量约为太阳的400万倍。银心区域恒星密度极高，并发出强烈的射电辐射。',
  },
  {
    title: '太阳系位置',
    text: '太阳系距银心约2.6万光年，以约220km/s的速度绕银心公转，周期约2.25亿年（一个宇宙年）。太阳目前位于猎户臂内侧的本地泡中。',
  },
];

export const GALAXY_FIGURES: ReadonlyArray<readonly [string, string]> = [
  ['直径', '~10万光年'],
  ['恒星数量', '1000-4000亿'],
  ['太阳距银心', '2.6万光年'],
  ['公转速度', '~220 km/s'],
  ['公转周期', '~2.25亿年'],
  ['银心黑洞质量', '~400万 M☉'],
  ['星系类型', 'SBbc棒旋星系'],
  ['本星系群', '含50+星系'],
];
