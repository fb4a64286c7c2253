import { roundHalfUp } from '../../../../lib/format';
import type { LabConfig, LabReading, LabValues } from '../../../shared/lab/model';

export type GreenhouseKey = 'c' | 'l' | 'v';

export const GREENHOUSE_CONFIG: LabConfig<GreenhouseKey> = {
  id: 'greenhouse-bottle-lab',
  title: '瓶中温室效应实验',
  description: '两个透明瓶接受同样光照，二氧化碳浓度更高的瓶体更容易截留长波辐射，温度上升更快。',
  facts: ['CO₂浓度越高，温室效应越明显', '光照强度和通风散热会影响温度差异'],
  tip: '观察两个瓶体的温度差异如何随CO₂浓度变化',
  badge: 'Greenhouse Bottle',
  tone: 'orange',
  background: { angle: 180, stops: [['#7c2d12'], ['#0f172a', 48], ['#111827']] },
  params: [
    { key: 'c', label: '二氧化碳浓度指数', defaultValue: 62 },
    { key: 'l', label: '光照强度指数', defaultValue: 70 },
    { key: 'v', label: '通风散热指数', defaultValue: 26 },
  ],
};

export interface GreenhouseState {
  /** Plain-air bottle, °C (whole degrees). */
  air: number;
  /** High-CO₂ bottle, °C (whole degrees). */
  co2: number;
  difference: number;
  /** Value of the "温差" meter: 7 per degree. */
  meter: number;
}

/**
 * Ventilation mixes both bottles with the room air, so it shrinks the extra
 * warming of the CO₂ bottle towards nothing; it cannot make the bottle that
 * traps more long-wave radiation the cooler one.
 */
export function greenhouseState({ c, l, v }: LabValues<GreenhouseKey>): GreenhouseState {
  const air = roundHalfUp(20 + 0.18 * l - 0.08 * v);
  const co2 = Math.max(air, roundHalfUp(air + 0.18 * c - 0.05 * v));
  const difference = co2 - air;
  return { air, co2, difference, meter: 7 * difference };
}

export function greenhouseReadings(s: GreenhouseState): LabReading[] {
  return [
    { label: '普通空气', value: `${s.air}°C` },
    { label: '高 CO₂', value: `${s.co2}°C` },
    { label: '温差', value: `${s.difference}°C` },
  ];
}

/** Bottle centres in the scene: the plain-air bottle on the left, the high-CO₂ one on the right. */
export const BOTTLE_X = { air: 270, co2: 590 } as const;
/** The lamp stands midway between the bottles, so both get the same light. */
export const LAMP = { x: (BOTTLE_X.air + BOTTLE_X.co2) / 2, y: 40 } as const;
/** Where the rays arrive on the bottles' bodies. */
const RAY_END_Y = 190;

export interface Ray {
  bottle: 'air' | 'co2';
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

/** The lamp's rays: the same number to each bottle, mirror images of each other, landing on its body. */
export function lampRays(perBottle = 3): Ray[] {
  const offsets = Array.from({ length: perBottle }, (_, k) => (perBottle === 1 ? 0 : -40 + (80 * k) / (perBottle - 1)));
  return (['air', 'co2'] as const).flatMap((bottle) =>
    offsets.map((dx) => ({ bottle, x1: LAMP.x, y1: LAMP.y + 26, x2: BOTTLE_X[bottle] + (bottle === 'air' ? dx : -dx), y2: RAY_END_Y })),
  );
}

/** The bottle outline around x = 0, from its neck at y 70 to its base at y 320. */
export const BOTTLE_OUTLINE = 'M-58 144 L-34 106 L-34 70 L34 70 L34 106 L58 144 L58 320 L-58 320Z';
