// Animated earth-motion views measured by bench-views.mjs.
export default [
  { id: 'earth-rotation', ready: 'North Pole View', play: '播放' },
  { id: 'earth-revolution', ready: 'Earth Revolution', play: null },
  { id: 'day-night', ready: '演示重点', play: null },
  { id: 'seasons', ready: '拖动滑块观察不同纬度的昼长变化', play: null },
  { id: 'sun-earth-moon', ready: 'Sun Earth Moon', play: null },
  { id: 'tides', ready: 'Tides & Moon Phase', play: '播放月日期' },
];
