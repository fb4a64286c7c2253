import type { FrameTexts } from '../../shared/model';

export const POLLUTION_FRAME: FrameTexts = {
  title: '环境污染治理',
  description: '大气、水体和土壤污染常跨越行政边界扩散，需要源头防治与跨区域协同治理相结合',
  keywords: ['污染', '治理', '跨境', '防治'],
  facts: [
    '有机污染物在河水中被微生物分解，消耗溶解氧，排污口下游溶解氧先降后升',
    '河流有一定的自净能力，但排污超过自净能力时，污染会顺流越过行政边界',
    '上游提高污水处理率，下游断面水质随之改善：跨界污染需要上下游协同治理',
  ],
  tip: '调节污水排放量和污水处理率，观察溶解氧沿河的变化，以及跨界断面能否达标',
};

/** River reach shown, km from the top of the reach. */
export const REACH_KM = 100;
export const CITY_KM = 15;
export const PARK_KM = 40;
export const BORDER_KM = 60;
export const INTAKE_KM = 85;

/** Flow speed, km/day (0.25 m/s). */
export const SPEED_KM_PER_DAY = 21.6;
/** Decay of organic matter (BOD) and re-aeration, per day. */
export const K_DECAY = 0.35;
export const K_REAERATION = 0.7;
/** Dissolved oxygen at saturation, mg/L (warm season). */
export const DO_SATURATION = 8.4;
export const UPSTREAM = { flow: 40, bod: 2, dissolvedOxygen: 8 } as const;
/** BOD of raw sewage and of treated effluent, mg/L. */
export const RAW_BOD = 200;
export const TREATED_BOD = 10;
/** Share of the sewage let out at the city outfall; the rest at the industrial park. */
export const CITY_SHARE = 0.6;
/** Class III surface water: dissolved oxygen at least, BOD at most, mg/L. */
export const STANDARD = { dissolvedOxygen: 5, bod: 4 } as const;

export interface PollutionInput {
  /** Sewage let into the river, 10⁴ m³/day. */
  sewage: number;
  /** Share of the sewage treated, %. */
  treatment: number;
}

export interface RiverPoint {
  km: number;
  /** mg/L */
  bod: number;
  dissolvedOxygen: number;
}

export function effluentBod(treatment: number): number {
  const r = Math.min(1, Math.max(0, treatment / 100));
  return (1 - r) * RAW_BOD + r * TREATED_BOD;
}

const STEP_KM = 0.5;

/**
 * BOD and dissolved oxygen down the river: organic matter decays at K_DECAY
 * and uses oxygen while the air puts it back at K_REAERATION in proportion to
 * the deficit (the oxygen-sag rule). Each outfall mixes its sewage, which
 * carries no oxygen, into the flow. Oxygen cannot fall below zero.
 */
export function riverProfile({ sewage, treatment }: PollutionInput): RiverPoint[] {
  const outfalls = [
    { km: CITY_KM, flow: (CITY_SHARE * sewage * 1e4) / 86400 },
    { km: PARK_KM, flow: ((1 - CITY_SHARE) * sewage * 1e4) / 86400 },
  ];
  const sewageBod = effluentBod(treatment);
  let flow: number = UPSTREAM.flow;
  let bod: number = UPSTREAM.bod;
  let deficit = DO_SATURATION - UPSTREAM.dissolvedOxygen;
  const out: RiverPoint[] = [];
  const dt = STEP_KM / SPEED_KM_PER_DAY;
  const e1 = Math.exp(-K_DECAY * dt);
  const e2 = Math.exp(-K_REAERATION * dt);
  for (let i = 0; i <= REACH_KM / STEP_KM; i++) {
    const km = i * STEP_KM;
    for (const o of outfalls) {
      if (o.km === km && o.flow > 0) {
        const total = flow + o.flow;
        bod = (flow * bod + o.flow * sewageBod) / total;
        deficit = (flow * deficit + o.flow * DO_SATURATION) / total;
        flow = total;
      }
    }
    out.push({ km, bod, dissolvedOxygen: DO_SATURATION - deficit });
    const nextBod = bod * e1;
    deficit = Math.min(DO_SATURATION, ((K_DECAY * bod) / (K_REAERATION - K_DECAY)) * (e1 - e2) + deficit * e2);
    bod = nextBod;
  }
  return out;
}

export function pointAt(profile: readonly RiverPoint[], km: number): RiverPoint {
  return profile[Math.round(km / STEP_KM)];
}

export interface RiverSummary {
  lowest: RiverPoint;
  /** Border section: meets class III? */
  border: RiverPoint;
  borderMeets: boolean;
  /** km below the industrial park where oxygen is back to the standard; 0 if it never fell below, null if not within the reach. */
  recoveryKm: number | null;
}

export function summarise(profile: readonly RiverPoint[]): RiverSummary {
  const lowest = profile.reduce((a, b) => (b.dissolvedOxygen < a.dissolvedOxygen ? b : a));
  const border = pointAt(profile, BORDER_KM);
  const below = profile.filter((p) => p.km >= PARK_KM && p.dissolvedOxygen < STANDARD.dissolvedOxygen);
  let recoveryKm: number | null = 0;
  if (below.length) {
    const last = below[below.length - 1];
    recoveryKm = last.km >= REACH_KM ? null : last.km + STEP_KM - PARK_KM;
  }
  return {
    lowest,
    border,
    borderMeets: border.dissolvedOxygen >= STANDARD.dissolvedOxygen && border.bod <= STANDARD.bod,
    recoveryKm,
  };
}

/** Colour of the river for its dissolved oxygen: black-brown when anoxic, red, orange, then blue-green at the standard and above. */
export function oxygenColor(dissolvedOxygen: number): string {
  if (dissolvedOxygen < 1) return '#44403c';
  if (dissolvedOxygen < 3) return '#dc2626';
  if (dissolvedOxygen < STANDARD.dissolvedOxygen) return '#f59e0b';
  if (dissolvedOxygen < 7) return '#22c55e';
  return '#0ea5e9';
}

// ---- Map (view box 900 × 300): the river runs left to right, downstream to the right ----

export const SCENE = { width: 900, height: 300 } as const;
const X0 = 40;
const X1 = 860;

/** Screen x of a river kilometre. */
export function kmToX(km: number): number {
  return X0 + ((X1 - X0) * km) / REACH_KM;
}
