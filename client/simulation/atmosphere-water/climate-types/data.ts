/** The climate tables of the view: climate types, their details, and twelve Chinese stations. */

export type ClimateZone = 'tropical' | 'subtropical' | 'temperate' | 'subarctic' | 'polar';

export const ZONE_COLOURS: Readonly<Record<ClimateZone, string>> = {
  tropical: '#22c55e',
  subtropical: '#06b6d4',
  temperate: '#3b82f6',
  subarctic: '#a855f7',
  polar: '#d946ef',
};

export const ZONE_BADGES: Readonly<Record<ClimateZone, string>> = {
  tropical: '热带',
  subtropical: '亚热带',
  temperate: '温带',
  subarctic: '亚寒带',
  polar: '寒带',
};

export type ClimateId =
  | 'tropical-rainforest'
  | 'tropical-monsoon'
  | 'tropical-savanna'
  | 'tropical-desert'
  | 'subtropical-monsoon'
  | 'mediterranean'
  | 'temperate-oceanic'
  | 'temperate-monsoon'
  | 'temperate-continental'
  | 'subarctic'
  | 'tundra'
  | 'ice-cap';

export type WeatherIcon = 'rain' | 'sun' | 'snow' | 'wind' | 'mixed';

export interface ClimateType {
  id: ClimateId;
  name: string;
  zone: ClimateZone;
  colour: string;
  /** Latitude span in degrees, north positive, as [from, to]. */
  lat: readonly [number, number];
  /** Longitude span in degrees, east positive, as [from, to]. */
  lng: readonly [number, number];
  icon: WeatherIcon;
  /** Further areas of the same type, drawn like the first; the symbol stays on the first. */
  more?: readonly ClimateArea[];
}

export interface ClimateArea {
  lat: readonly [number, number];
  lng: readonly [number, number];
}

/** In button and drawing order. */
export const CLIMATE_TYPES: readonly ClimateType[] = [
  { id: 'tropical-rainforest', name: '热带雨林', zone: 'tropical', colour: '#22c55e', lat: [10, -10], lng: [-70, -50], icon: 'rain' },
  { id: 'tropical-monsoon', name: '热带季风', zone: 'tropical', colour: '#16a34a', lat: [10, 25], lng: [70, 120], icon: 'rain' },
  { id: 'tropical-savanna', name: '热带草原', zone: 'tropical', colour: '#84cc16', lat: [5, 15], lng: [-20, 40], icon: 'mixed' },
  { id: 'tropical-desert', name: '热带沙漠', zone: 'tropical', colour: '#eab308', lat: [15, 30], lng: [-20, 50], icon: 'sun' },
  { id: 'subtropical-monsoon', name: '亚热带季风', zone: 'subtropical', colour: '#06b6d4', lat: [25, 35], lng: [100, 125], icon: 'rain' },
  { id: 'mediterranean', name: '地中海', zone: 'subtropical', colour: '#0ea5e9', lat: [30, 45], lng: [-10, 40], icon: 'sun' },
  { id: 'temperate-oceanic', name: '温带海洋性', zone: 'temperate', colour: '#3b82f6', lat: [40, 60], lng: [-10, 10], icon: 'wind' },
  { id: 'temperate-monsoon', name: '温带季风', zone: 'temperate', colour: '#6366f1', lat: [35, 55], lng: [110, 145], icon: 'mixed' },
  { id: 'temperate-continental', name: '温带大陆性', zone: 'temperate', colour: '#8b5cf6', lat: [40, 55], lng: [50, 100], icon: 'wind' },
  { id: 'subarctic', name: '亚寒带针叶林', zone: 'subarctic', colour: '#a855f7', lat: [50, 70], lng: [-180, 180], icon: 'snow' },
  { id: 'tundra', name: '苔原', zone: 'polar', colour: '#d946ef', lat: [65, 80], lng: [-180, 180], icon: 'snow' },
  {
    id: 'ice-cap',
    name: '冰原',
    zone: 'polar',
    colour: '#f0abfc',
    lat: [-70, -90],
    lng: [-180, 180],
    icon: 'snow',
    // Greenland's ice sheet; its coasts are tundra.
    more: [{ lat: [66, 80], lng: [-48, -28] }],
  },
];

export interface ClimateDetail {
  temperature: string;
  precipitation: string;
  distribution: string;
  cause: string;
  /** Typical temperature range, °C, as [min, max]. */
  range: readonly [number, number];
  /** Typical annual precipitation, mm. */
  annualMm: number;
}

export const CLIMATE_DETAILS: Readonly<Record<ClimateId, ClimateDetail>> = {
  'tropical-rainforest': {
    temperature: '全年高温>25°C',
    precipitation: '全年多雨>2000mm',
    distribution: '赤道附近，亚马孙、刚果',
    cause: '赤道低压控制，对流雨',
    range: [24, 30],
    annualMm: 2400,
  },
  'tropical-monsoon': {
    temperature: '高温>20°C',
    precipitation: '旱雨两季1500-2000mm',
    distribution: '南亚、东南亚',
    cause: '季风影响，雨季降水集中',
    range: [20, 32],
    annualMm: 1800,
  },
  'tropical-savanna': {
    temperature: '高温>20°C',
    precipitation: '干湿季750-1000mm',
    distribution: '热带雨林两侧',
    cause: '赤道低压与信风交替',
    range: [18, 34],
    annualMm: 900,
  },
  'tropical-desert': {
    temperature: '炎热，日温差大',
    precipitation: '<250mm',
    distribution: '回归线大陆西岸',
    cause: '副热带高压控制',
    range: [14, 42],
    annualMm: 100,
  },
  'subtropical-monsoon': {
    temperature: '夏季高温，冬季温和，最冷月0-15°C',
    precipitation: '夏雨1000-1500mm',
    distribution: '25°-35°东岸',
    cause: '季风影响，雨热同期',
    range: [2, 30],
    annualMm: 1200,
  },
  mediterranean: {
    temperature: '夏季炎热干燥，冬季温和，最冷月约5-12°C',
    precipitation: '冬雨300-1000mm',
    distribution: '30°-40°西岸',
    cause: '夏副高冬西风',
    range: [8, 28],
    annualMm: 600,
  },
  'temperate-oceanic': {
    temperature: '冬暖夏凉，温差小',
    precipitation: '全年700-1000mm',
    distribution: '40°-60°西岸',
    cause: '终年西风和暖流',
    range: [2, 20],
    annualMm: 900,
  },
  'temperate-monsoon': {
    temperature: '夏热冬冷，温差大',
    precipitation: '夏雨500-1000mm',
    distribution: '35°-55°东岸',
    cause: '季风影响，雨热同期',
    range: [-10, 28],
    annualMm: 700,
  },
  'temperate-continental': {
    temperature: '冬冷夏热，温差大',
    precipitation: '<400mm',
    distribution: '大陆内部',
    cause: '远离海洋，大陆性强',
    range: [-20, 30],
    annualMm: 300,
  },
  subarctic: {
    temperature: '冬长严寒，夏短温和',
    precipitation: '300-600mm',
    distribution: '50°-70°N',
    cause: '纬度高，冬季受极地大陆气团控制，夏季短',
    range: [-30, 18],
    annualMm: 450,
  },
  tundra: {
    temperature: '全年严寒，最热月<10°C',
    precipitation: '<250mm',
    distribution: '北冰洋沿岸',
    cause: '纬度高，太阳高度小，终年受极地气团控制',
    range: [-40, 8],
    annualMm: 200,
  },
  'ice-cap': {
    temperature: '终年严寒，最热月<0°C',
    precipitation: '固态为主',
    distribution: '南极、格陵兰',
    cause: '纬度最高，极地高压控制，冰雪反射强',
    range: [-60, -10],
    annualMm: 50,
  },
};

/** The climate types a station can be given: the twelve of the map, and the highland type. */
export type StationClimate = ClimateId | 'highland';

export interface City {
  name: string;
  province: string;
  /** °N */
  latitude: number;
  /** °E */
  longitude: number;
  climateName: string;
  /** Stored annual figures, shown as stored. */
  annualMeanC: number;
  annualMm: number;
  /** Station height above sea level, m (rounded); it decides the highland type. */
  altitudeM: number;
  /** January to December. */
  temperatureC: readonly number[];
  precipitationMm: readonly number[];
}

export const CITIES: readonly City[] = [
  {
    name: '哈尔滨',
    province: '黑龙江',
    latitude: 45.8,
    longitude: 126.6,
    climateName: '温带季风',
    annualMeanC: 4.4,
    annualMm: 523,
    altitudeM: 140,
    temperatureC: [-18.3, -13.6, -3.8, 7.1, 15.2, 20.6, 23, 21.3, 14.6, 6.3, -4.4, -14.4],
    precipitationMm: [3, 5, 12, 28, 45, 82, 142, 110, 56, 28, 10, 4],
  },
  {
    name: '北京',
    province: '北京',
    latitude: 39.9,
    longitude: 116.4,
    climateName: '温带季风',
    annualMeanC: 12.5,
    annualMm: 578,
    altitudeM: 50,
    temperatureC: [-3.7, -0.7, 5.8, 14.2, 20.1, 24.4, 26.2, 24.8, 19.9, 12.8, 4.2, -2.2],
    precipitationMm: [3, 5, 10, 25, 35, 78, 185, 160, 50, 22, 7, 3],
  },
  {
    name: '上海',
    province: '上海',
    latitude: 31.2,
    longitude: 121.5,
    climateName: '亚热带季风',
    annualMeanC: 16.3,
    annualMm: 1124,
    altitudeM: 5,
    temperatureC: [3.7, 4.6, 8.1, 13.7, 18.8, 23.2, 27.8, 27.8, 23.2, 17.5, 11.3, 5.8],
    precipitationMm: [50, 60, 85, 100, 105, 150, 155, 135, 130, 65, 50, 35],
  },
  {
    name: '广州',
    province: '广东',
    latitude: 23.1,
    longitude: 113.3,
    climateName: '亚热带季风',
    annualMeanC: 22.4,
    annualMm: 1620,
    altitudeM: 20,
    temperatureC: [13.9, 15.3, 18.5, 22.2, 25.6, 27.5, 28.4, 28.1, 26.8, 23.5, 18.9, 14.4],
    precipitationMm: [45, 65, 85, 175, 220, 255, 230, 225, 170, 80, 40, 30],
  },
  {
    name: '海口',
    province: '海南',
    latitude: 20,
    longitude: 110.3,
    climateName: '热带季风',
    annualMeanC: 23.8,
    annualMm: 1495,
    altitudeM: 15,
    temperatureC: [17.5, 18.7, 21.5, 24.5, 27, 28.2, 28.3, 27.8, 26.5, 24.2, 21.2, 18],
    precipitationMm: [20, 25, 35, 60, 160, 240, 205, 230, 240, 185, 70, 25],
  },
  {
    name: '武汉',
    province: '湖北',
    latitude: 30.6,
    longitude: 114.3,
    climateName: '亚热带季风',
    annualMeanC: 16.7,
    annualMm: 1105,
    altitudeM: 25,
    temperatureC: [3, 5.2, 9.5, 15.8, 20.8, 25, 28.2, 27.8, 23, 17, 10.5, 4.5],
    precipitationMm: [45, 60, 85, 110, 130, 170, 160, 120, 80, 65, 50, 30],
  },
  {
    name: '成都',
    province: '四川',
    latitude: 30.6,
    longitude: 104.1,
    climateName: '亚热带季风',
    annualMeanC: 16.2,
    annualMm: 885,
    altitudeM: 500,
    temperatureC: [5.5, 7.5, 11.5, 16.5, 20.5, 23.5, 25.5, 25, 21, 16.5, 11.5, 6.5],
    precipitationMm: [8, 12, 20, 45, 80, 130, 210, 195, 120, 45, 15, 5],
  },
  {
    name: '拉萨',
    province: '西藏',
    latitude: 29.7,
    longitude: 91.1,
    climateName: '高原山地',
    annualMeanC: 7,
    annualMm: 446,
    altitudeM: 3650,
    temperatureC: [-2, 0.5, 4, 8, 11.5, 14.5, 14.5, 13.5, 12, 7.5, 2, -1.5],
    precipitationMm: [1, 2, 5, 15, 40, 80, 120, 110, 60, 10, 2, 1],
  },
  {
    name: '乌鲁木齐',
    province: '新疆',
    latitude: 43.8,
    longitude: 87.6,
    climateName: '温带大陆性',
    annualMeanC: 7.7,
    annualMm: 188,
    altitudeM: 920,
    temperatureC: [-14, -10.5, -1, 10.5, 17.5, 22.5, 24.5, 23, 16.5, 7.5, -3.5, -11],
    precipitationMm: [8, 8, 12, 22, 30, 28, 20, 15, 15, 12, 10, 8],
  },
  {
    name: '昆明',
    province: '云南',
    latitude: 25,
    longitude: 102.7,
    climateName: '亚热带季风',
    annualMeanC: 15.8,
    annualMm: 905,
    altitudeM: 1890,
    temperatureC: [8, 10, 13.5, 16.5, 19, 20, 20, 19.5, 18.5, 16, 12, 8.5],
    precipitationMm: [15, 15, 20, 30, 90, 160, 185, 180, 120, 60, 20, 10],
  },
  {
    name: '西安',
    province: '陕西',
    latitude: 34.3,
    longitude: 108.9,
    climateName: '温带季风',
    annualMeanC: 13.6,
    annualMm: 518,
    altitudeM: 400,
    temperatureC: [-0.5, 2.5, 7.5, 13.5, 18.5, 23, 26, 25, 19.5, 13.5, 6.5, 0.5],
    precipitationMm: [8, 12, 22, 38, 55, 65, 90, 80, 70, 50, 20, 8],
  },
  {
    name: '兰州',
    province: '甘肃',
    latitude: 36.1,
    longitude: 103.8,
    climateName: '温带大陆性',
    annualMeanC: 10.3,
    annualMm: 266,
    altitudeM: 1520,
    temperatureC: [-5.5, -2, 3.5, 10.5, 15.5, 19.5, 21.5, 20.5, 15.5, 9, 1.5, -4],
    precipitationMm: [3, 4, 8, 18, 32, 38, 55, 50, 35, 15, 5, 3],
  },
];
