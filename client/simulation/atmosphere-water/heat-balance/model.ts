import type { FrameTexts } from '../../shared/model';
import type { LegendItem } from '../../shared/GeoLegend';

export const HEAT_FRAME: FrameTexts = {
  title: '地面辐射平衡',
  description: '理解太阳辐射、大气削弱作用、地面辐射和大气逆辐射的能量收支过程',
  keywords: ['太阳辐射', '地面辐射', '大气逆辐射', '保温作用', '温室效应'],
  facts: ['太阳辐射是短波辐射，地面辐射和大气辐射是长波辐射', '大气对太阳辐射的削弱作用：吸收、反射、散射', '大气逆辐射是大气保温作用的关键'],
  tip: '点击不同能量过程查看详细说明',
};

export const HEAT_KEY_POINTS: readonly string[] = [
  '太阳辐射是短波辐射，地面辐射和大气辐射是长波辐射',
  '大气对太阳辐射的削弱作用：吸收、反射、散射',
  '大气逆辐射是大气保温作用的关键，使地面温度不会过低',
  '温室效应：CO2等温室气体增加，大气逆辐射增强，全球变暖',
];

export const HEAT_LEGEND: readonly LegendItem[] = [
  { color: '#fbbf24', label: '太阳短波辐射' },
  { color: '#ef4444', label: '地面长波辐射' },
  { color: '#f97316', label: '大气逆辐射' },
];

export type ProcessId = 'solar' | 'reflect' | 'absorb' | 'surface' | 'ground' | 'counter';

export interface EnergyProcess {
  id: ProcessId;
  name: string;
  /** Percent of the solar radiation arriving at the top of the atmosphere. */
  value: number;
  color: string;
  /** A darker shade of the colour for text on the card's pale tint. */
  ink: string;
  explanation: string;
}

/** In card order. */
export const PROCESSES: readonly EnergyProcess[] = [
  { id: 'solar', name: '太阳辐射', value: 100, color: '#fbbf24', ink: '#b45309', explanation: '太阳以短波辐射形式向地球输送能量' },
  { id: 'reflect', name: '大气反射', value: 25, color: '#94a3b8', ink: '#475569', explanation: '云层和大气颗粒反射部分太阳辐射' },
  { id: 'absorb', name: '大气吸收', value: 19, color: '#60a5fa', ink: '#1d4ed8', explanation: '臭氧、水汽等吸收部分太阳辐射' },
  { id: 'surface', name: '到达地面', value: 56, color: '#22c55e', ink: '#15803d', explanation: '穿过大气层到达地表的太阳辐射' },
  {
    id: 'ground',
    name: '地面辐射',
    value: 114,
    color: '#ef4444',
    ink: '#b91c1c',
    explanation: '地面以长波辐射形式向外释放能量。它比射入的太阳辐射还多，因为地面除吸收太阳辐射外，还不断得到大气逆辐射的热量',
  },
  { id: 'counter', name: '大气逆辐射', value: 95, color: '#f97316', ink: '#c2410c', explanation: '大气向地面返还的长波辐射，保温作用' },
];

/**
 * The ground's budget on the same base (incoming sunlight = 100): of the
 * sunlight reaching the ground it reflects a part; what it absorbs, plus the
 * counter-radiation, leaves as ground radiation and as heat carried up by
 * evaporation and convection. Rounded global means.
 */
export const GROUND_BUDGET = { reflectedBySurface: 7, evaporationAndConvection: 30 } as const;

export function processById(id: ProcessId): EnergyProcess {
  return PROCESSES.find((p) => p.id === id) as EnergyProcess;
}

/** A click on the selected card clears the selection; a click on another selects it. */
export function toggleProcess(selected: ProcessId | null, clicked: ProcessId): ProcessId | null {
  return selected === clicked ? null : clicked;
}

/** The parts the incoming solar radiation splits into on its way through the atmosphere. */
export const SOLAR_SHARES: readonly ProcessId[] = ['reflect', 'absorb', 'surface'];

// ---- Scene (600 × 400) ----

export const ATMOSPHERE_BOX = { x: 100, y: 140, width: 400, height: 100 } as const;
export const GROUND_TOP = 320;

export type MarkerColor = 'yellow' | 'gray' | 'green' | 'red' | 'orange';

export const MARKER_COLORS: Readonly<Record<MarkerColor, string>> = {
  yellow: '#fbbf24',
  gray: '#94a3b8',
  green: '#22c55e',
  red: '#ef4444',
  orange: '#f97316',
};

export interface EnergyArrow {
  key: 'incoming' | 'reflect' | 'surface' | 'ground' | 'counter' | 'space';
  x1: number;
  y1: number;
  x2: number;
  y2: number;
  width: number;
  marker: MarkerColor;
  dashed?: boolean;
  /** Which way the energy travels: down towards the ground or up towards space. */
  heading: 'down' | 'up';
}

export const ENERGY_ARROWS: readonly EnergyArrow[] = [
  { key: 'incoming', x1: 120, y1: 70, x2: 300, y2: 180, width: 8, marker: 'yellow', heading: 'down' },
  { key: 'reflect', x1: 250, y1: 150, x2: 350, y2: 80, width: 4, marker: 'gray', dashed: true, heading: 'up' },
  { key: 'surface', x1: 300, y1: 200, x2: 300, y2: 320, width: 6, marker: 'green', heading: 'down' },
  // Ground radiation reaches into the atmosphere, which takes it up (the faint red disc).
  { key: 'ground', x1: 350, y1: 320, x2: 350, y2: 240, width: 5, marker: 'red', heading: 'up' },
  { key: 'counter', x1: 420, y1: 240, x2: 420, y2: 310, width: 5, marker: 'orange', heading: 'down' },
  { key: 'space', x1: 380, y1: 180, x2: 450, y2: 100, width: 3, marker: 'gray', dashed: true, heading: 'up' },
];

export function arrowLength(a: EnergyArrow): number {
  return Math.hypot(a.x2 - a.x1, a.y2 - a.y1);
}

/** The incoming beam draws itself in 1 s, holds 2 s, and starts again. */
export const INCOMING_DRAW = { seconds: 3, drawnAt: 1 / 3 } as const;
