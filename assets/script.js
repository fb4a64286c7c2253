/* Classroom landing page: Moon phases and spring/neap tides over one synodic month. */
(function () {
  'use strict';

  /* ---------- Model: pure computations, no DOM ---------- */

  var MONTH = 29.5; // synodic month in days
  var SUN_ANGLE = Math.PI; // the Sun stands to the left of the Earth
  var TAU = Math.PI * 2;
  var MS_PER_DAY = 1600; // autoplay: one day every 1.6 s
  var MAX_READINGS = 3;

  var PHASES = [
    { name: '朔月', description: '月球在太阳与地球之间，亮面背向地球，肉眼看到的月面最小。' },
    { name: '蛾眉月', description: '月球离开太阳方向，右侧出现细窄亮弧。' },
    { name: '上弦月', description: '日地月约成直角，右半边月面被照亮。' },
    { name: '盈凸月', description: '亮面继续增大，接近满月。' },
    { name: '满月', description: '地球在太阳与月球之间，面向地球的月面几乎全部被照亮。' },
    { name: '亏凸月', description: '满月后亮面开始减小，左侧大部分仍明亮。' },
    { name: '下弦月', description: '日地月约成直角，左半边月面被照亮。' },
    { name: '残月', description: '接近下一次朔月，只剩左侧细窄亮弧。' }
  ];

  var SPRING = {
    reason: '太阳、月球与地球接近一线，月球潮与太阳潮叠加，潮差最大。',
    tip: '三点一线有两种：朔月时月面最暗，满月时月面最亮，但都会形成大潮。'
  };
  var NEAP = {
    reason: '太阳方向与月球方向接近垂直，太阳潮与月球潮部分抵消，潮差较小。',
    tip: '上弦月、下弦月附近常对应小潮，可让学生比较水体轮廓长轴变化。'
  };
  var TRANSITION = {
    name: '过渡潮',
    reason: '月球逐渐远离大潮或小潮位置，潮差处于过渡状态。',
    tip: '观察月球绕地位置连续变化时，月相和潮差并不是同一种现象，但由同一组空间关系决定。'
  };

  /** Day brought into [0, MONTH); anything that is not a finite number counts as day 0. */
  function normDay(d) {
    if (typeof d !== 'number' || !isFinite(d)) return 0;
    var r = ((d % MONTH) + MONTH) % MONTH;
    return r === 0 ? 0 : r; // no -0
  }

  /**
   * Angle of the Moon around the Earth, counted counter-clockwise on screen from
   * the right, as seen from above the North Pole; at day 0 it is on the Sun's side.
   */
  function moonAngle(d) {
    return SUN_ANGLE + (TAU * normDay(d)) / MONTH;
  }

  /** Angle from the Sun's direction to the Moon's, in [0, 2π). */
  function phaseAngle(mu) {
    return (((mu - SUN_ANGLE + TAU) % TAU) + TAU) % TAU;
  }

  function phaseIndex(psi) {
    return Math.round((8 * psi) / TAU) % 8;
  }

  /** Relative tidal range: 1 at new and full moon, 0.62 at the quarters. */
  function tideStrength(psi) {
    return 0.62 + 0.38 * Math.abs(Math.cos(psi));
  }

  function toPercent(fraction) {
    return Math.round(fraction * 100);
  }

  /** Tide kind and texts; the thresholds compare the unrounded alignment. */
  function tideState(psi, phaseName) {
    var a = Math.abs(Math.cos(psi));
    if (a > 0.86) return { kind: 'spring', name: phaseName + '大潮', reason: SPRING.reason, tip: SPRING.tip };
    if (a < 0.28) return { kind: 'neap', name: phaseName + '小潮', reason: NEAP.reason, tip: NEAP.tip };
    return { kind: 'transition', name: TRANSITION.name, reason: TRANSITION.reason, tip: TRANSITION.tip };
  }

  /** Whole degrees of the Moon's angle (counter-clockwise from the right, the Sun at 180°), in [0, 360). */
  function bearingDegrees(mu) {
    return ((Math.round((mu * 180) / Math.PI) % 360) + 360) % 360;
  }

  /** One decimal, rounded half up ("7.4"); goes through the decimal exponent so 0.35 gives 0.4. */
  function formatDay(d) {
    var rounded = Math.round(Number(d + 'e1'));
    if (!isFinite(rounded)) rounded = Math.round(d * 10);
    return (rounded / 10).toFixed(1);
  }

  /** Everything the page shows for day d. */
  function readout(d) {
    var day = normDay(d);
    var mu = moonAngle(day);
    var psi = phaseAngle(mu);
    var index = phaseIndex(psi);
    var phase = PHASES[index];
    var strength = tideStrength(psi);
    var tide = tideState(psi, phase.name);
    var bearing = bearingDegrees(mu);
    return {
      day: day,
      dayText: formatDay(day),
      moonAngle: mu,
      phaseAngle: psi,
      phaseIndex: index,
      phaseName: phase.name,
      phaseDescription: phase.description,
      strength: strength,
      strengthPercent: toPercent(strength),
      strengthText: toPercent(strength) + '%',
      tideKind: tide.kind,
      tideName: tide.name,
      reason: tide.reason,
      tip: tide.tip,
      bearing: bearing,
      bearingText: bearing + '°'
    };
  }

  /** Autoplay step: the day carried at full precision, wrapping at the month's end. */
  function advanceDay(day, elapsedMs) {
    var ms = typeof elapsedMs === 'number' && elapsedMs > 0 ? elapsedMs : 0;
    return normDay(day + ms / MS_PER_DAY);
  }

  function makeReading(d) {
    var r = readout(d);
    return { day: r.dayText, phaseName: r.phaseName, strengthPercent: r.strengthPercent };
  }

  /** Appends a reading and keeps only the newest three; never mutates the given list. */
  function addReading(list, reading) {
    var next = list.concat([reading]);
    return next.length > MAX_READINGS ? next.slice(next.length - MAX_READINGS) : next;
  }

  function recordLabel(count) {
    return '已记录 ' + count + ' 条';
  }

  function guideLabel(shown) {
    return shown ? '辅助线 开' : '辅助线 关';
  }

  function playLabel(playing) {
    return playing ? '暂停播放' : '自动播放';
  }

  /**
   * Offset on the canvas (y pointing down) of a point `radius` from the origin at
   * `angle` counted counter-clockwise: the Moon orbits the way the Earth turns,
   * counter-clockwise seen from above the North Pole.
   */
  function toScreen(radius, angle) {
    var y = -radius * Math.sin(angle);
    return { x: radius * Math.cos(angle), y: y === 0 ? 0 : y };
  }

  /** Direction on the canvas of an angle counted counter-clockwise, as a canvas angle (y down). */
  function screenAngle(angle) {
    return -angle;
  }

  /** Radius of the drawn Earth in the space scene. */
  var EARTH_R = 82;
  /** Mean depth of the drawn tide water and its three terms: lunar tide, solar tide (about 0.46 of it), a small ripple. */
  var TIDE_DEPTH = 34;
  var LUNAR_TIDE = 19;
  var SOLAR_TIDE = 8.5;
  var TIDE_RIPPLE = 1.5;

  /**
   * Radius of the tide-water outline at angle theta (counted like the Moon's)
   * for Moon angle mu. The water's mean depth exceeds the sum of the three
   * terms, so even the low water at spring tide stays outside the Earth.
   */
  function tideRadius(theta, mu) {
    return (
      EARTH_R +
      TIDE_DEPTH +
      LUNAR_TIDE * Math.cos(2 * (theta - mu)) +
      SOLAR_TIDE * Math.cos(2 * (theta - SUN_ANGLE)) +
      TIDE_RIPPLE * Math.sin(9 * theta + mu)
    );
  }

  /** Closed outline of the tide water around the origin, one point every 2°. */
  function tideOutline(mu) {
    var points = [];
    for (var deg = 0; deg <= 360; deg += 2) {
      var theta = (deg * Math.PI) / 180;
      var r = tideRadius(theta, mu);
      points.push(toScreen(r, theta));
    }
    return points;
  }

  /**
   * Lit span of the phase disc's row at height y (disc radius r, centre at 0):
   * waxing lights the right side, waning the left; null when the row is dark.
   */
  function litSpan(y, psi, r) {
    var w = Math.sqrt(Math.max(0, r * r - y * y));
    var t = -Math.cos(psi) * w;
    var from = psi < Math.PI ? -t : -w;
    var to = psi < Math.PI ? w : t;
    return to > from ? { from: from, to: to } : null;
  }

  /** The month's strength curve in curve-canvas coordinates (margin 30, plot 560 wide). */
  function curvePoints() {
    var points = [];
    for (var x = 0; x <= 560; x += 2) {
      var day = (MONTH * x) / 560;
      points.push({ x: x + 30, y: curveY(day) });
    }
    return points;
  }

  function curveX(day) {
    return 30 + (560 * normDay(day)) / MONTH;
  }

  function curveY(day) {
    return 200 - 170 * tideStrength(phaseAngle(moonAngle(day)));
  }

  /** Fixed star field of the space canvas. */
  function starField() {
    var stars = [];
    for (var i = 0; i < 90; i += 1) {
      stars.push({ x: (137 * i) % 1100, y: (83 * i) % 720, r: (i % 3) + 0.6, alpha: 0.22 + 0.11 * (i % 5) });
    }
    return stars;
  }

  /**
   * Shade over the Moon's disc: sunlight comes from the Sun's side, so the half
   * facing the Sun is the light one at every phase. `from` is the sunward edge.
   */
  function moonShade(moon) {
    var sunward = toScreen(moon.r, SUN_ANGLE);
    return {
      from: { x: moon.x + sunward.x, y: moon.y + sunward.y, alpha: 0.12 },
      to: { x: moon.x - sunward.x, y: moon.y - sunward.y, alpha: 0.42 }
    };
  }

  /** Positions on the space canvas (w × h drawing units). */
  function spaceLayout(d, w, h) {
    var width = w || 1100;
    var height = h || 720;
    var cx = width * 0.54;
    var cy = height / 2;
    var orbit = 0.32 * Math.min(width, height);
    var mu = moonAngle(d);
    var moon = toScreen(orbit, mu);
    return {
      earth: { x: cx, y: cy, r: EARTH_R },
      orbit: orbit,
      sun: { x: cx - orbit - 210, y: cy, r: 74 },
      moon: { x: cx + moon.x, y: cy + moon.y, r: 30 },
      moonAngle: mu
    };
  }

  /* ---------- Labels of the space scene ---------- */

  // Part of the space drawing that must stay in view: Sun with its rays, the Moon's
  // orbit and every label.
  var SCENE_VIEW = { x: 20, y: 80, w: 870, h: 620 };
  var GUIDE_FONT_PX = 17;
  var BOX_H = 36;

  /** Rough width of a label at 17 px times k: full width for Chinese, about 0.6 em for digits and signs. */
  function labelWidth(text, k) {
    var w = 0;
    for (var i = 0; i < text.length; i += 1) w += text.charCodeAt(i) > 0x2e7f ? GUIDE_FONT_PX : 0.6 * GUIDE_FONT_PX;
    return w * (k || 1);
  }

  /**
   * Scale of the scene's labels when the scene is drawn s screen pixels per
   * unit: 1 on a projector, larger on a phone, so that no label renders under 10 px.
   */
  function labelScale(s) {
    return Math.max(1, 10 / (GUIDE_FONT_PX * s));
  }

  function overlaps(a, b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }

  /** Text box of a guide label anchored at (x, y), aligned as drawGuideText aligns it, at label scale k. */
  function guideRect(label, x, y, dirX, dirY, k) {
    var w = labelWidth(label, k);
    var fontPx = GUIDE_FONT_PX * k;
    var align = dirX < -0.35 ? 'right' : dirX > 0.35 ? 'left' : 'center';
    var ly = Math.abs(dirX) <= 0.35 ? y + (dirY < 0 ? -6 * k : 6 * k) : y;
    var left = align === 'right' ? x - w : align === 'left' ? x : x - w / 2;
    return { x: left - 2, y: ly - fontPx / 2 - 2, w: w + 4, h: fontPx + 4, align: align, textY: ly };
  }

  /** The Sun arrow is this share of the Moon's orbit: short enough that its label stays clear of the Moon. */
  var SUN_ARROW = 0.45;

  /** Where the "太阳方向" and "月球方向" guides stand, with their label boxes. */
  function guideLayout(layout, k) {
    k = k || 1;
    var earth = layout.earth;
    var moon = layout.moon;
    var sunAngle = screenAngle(SUN_ANGLE);
    var moonDir = screenAngle(layout.moonAngle);
    // Short enough that the label beyond its tip ends before the Moon's rim, at any label scale.
    var sunLen = Math.min(layout.orbit * SUN_ARROW, layout.orbit - moon.r - 28 - labelWidth('太阳方向', k));
    var sunTip = { x: earth.x + Math.cos(sunAngle) * sunLen, y: earth.y + Math.sin(sunAngle) * sunLen };
    // Lifted off the line: near new moon the Moon arrow runs along the same line.
    var sx = sunTip.x + Math.cos(sunAngle) * 14;
    var sy = sunTip.y + Math.sin(sunAngle) * 14 - 14 * k;
    // The Moon label goes 14 px out beside the Moon, on the upper side of its arrow,
    // since straight beyond the tip lies the Moon itself.
    var nx = -Math.sin(moonDir);
    var ny = Math.cos(moonDir);
    if (ny > 0 || (ny === 0 && nx < 0)) {
      nx = -nx;
      ny = -ny;
    }
    var mx = moon.x + nx * (moon.r + 14 * k);
    var my = moon.y + ny * (moon.r + 14 * k);
    return {
      sunAngle: sunAngle,
      sunLength: sunLen,
      sun: { x: sx, y: sy, dirX: Math.cos(sunAngle), dirY: Math.sin(sunAngle), rect: guideRect('太阳方向', sx, sy, Math.cos(sunAngle), Math.sin(sunAngle), k) },
      moonDir: moonDir,
      moon: { x: mx, y: my, dirX: nx, dirY: ny, rect: guideRect('月球方向', mx, my, nx, ny, k) }
    };
  }

  /**
   * Top-left of the Moon's boxed label (boxW wide, BOX_H·k high): below the
   * Moon where that is clear, else above it, beside it or a step further out;
   * never over either guide label, the Moon or the tide water, and inside the
   * visible part of the scene (`bounds`).
   */
  function moonLabelBox(layout, boxW, bounds, k) {
    k = k || 1;
    var moon = layout.moon;
    var guides = guideLayout(layout, k);
    var h = BOX_H * k;
    var gap = 22;
    var candidates = [
      { x: moon.x - boxW / 2, y: moon.y + moon.r + gap },
      { x: moon.x - boxW / 2, y: moon.y - moon.r - gap - h },
      { x: moon.x + moon.r + gap, y: moon.y - h / 2 },
      { x: moon.x - moon.r - gap - boxW, y: moon.y - h / 2 },
      { x: moon.x - boxW / 2, y: moon.y + moon.r + gap + h + 8 },
      { x: moon.x - boxW / 2, y: moon.y - moon.r - gap - 2 * h - 8 }
    ];
    var moonRect = { x: moon.x - moon.r, y: moon.y - moon.r, w: 2 * moon.r, h: 2 * moon.r };
    var reach = EARTH_R + TIDE_DEPTH + LUNAR_TIDE + SOLAR_TIDE + TIDE_RIPPLE;
    var water = { x: layout.earth.x - reach, y: layout.earth.y - reach, w: 2 * reach, h: 2 * reach };
    var fallback = null;
    for (var i = 0; i < candidates.length; i += 1) {
      var box = { x: candidates[i].x, y: candidates[i].y, w: boxW, h: h };
      var inside = box.x >= bounds.x && box.y >= bounds.y && box.x + box.w <= bounds.x + bounds.w && box.y + box.h <= bounds.y + bounds.h;
      var clear = inside && !overlaps(box, guides.sun.rect) && !overlaps(box, guides.moon.rect) && !overlaps(box, moonRect);
      if (clear && !overlaps(box, water)) return box;
      // Over the tide water is acceptable when nothing else is free; over a label or the Moon is not.
      if (clear && fallback === null) fallback = box;
    }
    return fallback || { x: candidates[0].x, y: candidates[0].y, w: boxW, h: h };
  }

  /* ---------- Hero globe ---------- */

  var DEG = Math.PI / 180;
  var AXIAL_TILT = 23.5 * DEG; // the north pole leans left on screen
  var GLOBE_LEAN = 12 * DEG; // and tips toward the viewer, who sees a little more of the north
  var RING_TILT = 72 * DEG; // the Moon's orbit seen from a little above its plane
  var SIDEREAL_MONTH_DAYS = 27.32;
  var GLOBE_TURN_MS = 16000; // one day of the hero globe
  var MOON_TURN_MS = SIDEREAL_MONTH_DAYS * GLOBE_TURN_MS;

  /**
   * Screen position (y down, z toward the viewer) of latitude `lat` and
   * longitude `lon` (radians) on a globe of radius r turned by `spin`: a
   * growing spin turns it west to east, counter-clockwise seen from above the
   * North Pole, so the near side moves right.
   */
  function globePoint(lat, lon, spin, r) {
    var a = lon + spin;
    var x = r * Math.cos(lat) * Math.sin(a);
    var y = -r * Math.sin(lat);
    var z = r * Math.cos(lat) * Math.cos(a);
    var y1 = y * Math.cos(GLOBE_LEAN) + z * Math.sin(GLOBE_LEAN);
    var z1 = -y * Math.sin(GLOBE_LEAN) + z * Math.cos(GLOBE_LEAN);
    return {
      x: x * Math.cos(AXIAL_TILT) + y1 * Math.sin(AXIAL_TILT),
      y: -x * Math.sin(AXIAL_TILT) + y1 * Math.cos(AXIAL_TILT),
      z: z1
    };
  }

  /**
   * The Moon on its orbit of radius r, `angle` radians round from the right:
   * counter-clockwise seen from above, the way the Earth turns, so on the near
   * side (the bottom of the ellipse) it moves right.
   */
  function moonOrbitPoint(angle, r) {
    var y = -r * Math.sin(angle);
    return { x: r * Math.cos(angle), y: y * Math.cos(RING_TILT), z: y * Math.sin(RING_TILT) };
  }

  /** Globe turn and Moon angle (radians) after `ms` of animation; the Moon goes round once a sidereal month of globe days. */
  function heroAngles(ms) {
    var t = typeof ms === 'number' && isFinite(ms) ? ms : 0;
    return { spin: (TAU * t) / GLOBE_TURN_MS, moon: -Math.PI / 2 + 0.9 + (TAU * t) / MOON_TURN_MS };
  }

  var model = {
    MONTH: MONTH,
    MS_PER_DAY: MS_PER_DAY,
    PHASES: PHASES,
    normDay: normDay,
    moonAngle: moonAngle,
    phaseAngle: phaseAngle,
    phaseIndex: phaseIndex,
    tideStrength: tideStrength,
    toPercent: toPercent,
    tideState: tideState,
    bearingDegrees: bearingDegrees,
    formatDay: formatDay,
    readout: readout,
    advanceDay: advanceDay,
    makeReading: makeReading,
    addReading: addReading,
    recordLabel: recordLabel,
    guideLabel: guideLabel,
    playLabel: playLabel,
    tideRadius: tideRadius,
    tideOutline: tideOutline,
    toScreen: toScreen,
    screenAngle: screenAngle,
    moonShade: moonShade,
    litSpan: litSpan,
    curvePoints: curvePoints,
    curveX: curveX,
    curveY: curveY,
    starField: starField,
    spaceLayout: spaceLayout,
    EARTH_R: EARTH_R,
    labelWidth: labelWidth,
    labelScale: labelScale,
    SCENE_VIEW: SCENE_VIEW,
    guideLayout: guideLayout,
    moonLabelBox: moonLabelBox,
    overlaps: overlaps,
    AXIAL_TILT: AXIAL_TILT,
    GLOBE_TURN_MS: GLOBE_TURN_MS,
    MOON_TURN_MS: MOON_TURN_MS,
    globePoint: globePoint,
    moonOrbitPoint: moonOrbitPoint,
    heroAngles: heroAngles
  };

  if (typeof module !== 'undefined' && module.exports) module.exports = model;

  /* ---------- Page: drawing and controls ---------- */

  if (typeof document === 'undefined' || typeof window === 'undefined') return;

  var SPACE_W = 1100;
  var SPACE_H = 720;
  var PHASE_SIZE = 220;
  var CURVE_W = 620;
  var CURVE_H = 230;
  var FONT = '"PingFang SC", "Microsoft YaHei", "Noto Sans CJK SC", "WenQuanYi Micro Hei", "Source Han Sans SC", system-ui, sans-serif';

  /**
   * Sizes the backing store to the canvas's CSS box times devicePixelRatio and
   * returns a context whose units are CSS pixels, plus the box size.
   */
  function prepare(canvas, fallbackW, fallbackH) {
    var cssW = canvas.clientWidth || fallbackW;
    var cssH = canvas.clientHeight || fallbackH;
    var dpr = window.devicePixelRatio || 1;
    var bw = Math.max(1, Math.round(cssW * dpr));
    var bh = Math.max(1, Math.round(cssH * dpr));
    if (canvas.width !== bw) canvas.width = bw;
    if (canvas.height !== bh) canvas.height = bh;
    var ctx = canvas.getContext('2d');
    ctx.setTransform(bw / cssW, 0, 0, bh / cssH, 0, 0);
    ctx.clearRect(0, 0, cssW, cssH);
    return { ctx: ctx, w: cssW, h: cssH, sx: bw / cssW, sy: bh / cssH };
  }

  /** Scale and offset that fit a logical w × h drawing into a box (contain or cover). */
  function fit(boxW, boxH, w, h, cover) {
    var s = cover ? Math.max(boxW / w, boxH / h) : Math.min(boxW / w, boxH / h);
    return { s: s, x: (boxW - w * s) / 2, y: (boxH - h * s) / 2 };
  }

  /**
   * prepare, then scale and centre a logical w × h drawing to fit the canvas's
   * box; returns the context in drawing units. The fallback size stands in for
   * a box not laid out yet (w × h unless given).
   */
  function prepareFitted(canvas, w, h, fallbackW, fallbackH) {
    var p = prepare(canvas, fallbackW || w, fallbackH || h);
    var f = fit(p.w, p.h, w, h, false);
    p.ctx.translate(f.x, f.y);
    p.ctx.scale(f.s, f.s);
    return p.ctx;
  }

  // Fitting SCENE_VIEW instead of the full 1100 × 720 keeps the bodies large on
  // narrow stages; the star field still covers the whole box.
  function sceneFit(boxW, boxH) {
    var s = Math.min(boxW / SCENE_VIEW.w, boxH / SCENE_VIEW.h);
    return {
      s: s,
      x: boxW / 2 - (SCENE_VIEW.x + SCENE_VIEW.w / 2) * s,
      y: boxH / 2 - (SCENE_VIEW.y + SCENE_VIEW.h / 2) * s
    };
  }

  var MOON_STOPS = [
    [0, '#fffef4'],
    [0.55, '#cfd5df'],
    [1, '#717b8b']
  ];

  /**
   * Fills the disc of radius r at (x, y) with a radial gradient that runs from
   * the circle `inner` ([x, y, r]) out to the disc's rim; `stops` are [offset, colour].
   */
  function fillShadedDisc(ctx, x, y, r, inner, stops) {
    var gradient = ctx.createRadialGradient(inner[0], inner[1], inner[2], x, y, r);
    stops.forEach(function (stop) {
      gradient.addColorStop(stop[0], stop[1]);
    });
    ctx.fillStyle = gradient;
    ctx.beginPath();
    ctx.arc(x, y, r, 0, TAU);
    ctx.fill();
  }

  function roundedRect(ctx, x, y, w, h, r) {
    var rr = Math.min(r, w / 2, h / 2);
    ctx.beginPath();
    ctx.moveTo(x + rr, y);
    ctx.arcTo(x + w, y, x + w, y + h, rr);
    ctx.arcTo(x + w, y + h, x, y + h, rr);
    ctx.arcTo(x, y + h, x, y, rr);
    ctx.arcTo(x, y, x + w, y, rr);
    ctx.closePath();
  }

  var backgroundCache = { canvas: null, key: '' };

  /** Star background for the whole box, drawn once per backing size and reused. */
  function spaceBackground(p) {
    var bw = Math.round(p.w * p.sx);
    var bh = Math.round(p.h * p.sy);
    var key = bw + 'x' + bh;
    if (backgroundCache.canvas && backgroundCache.key === key) return backgroundCache.canvas;
    var off = document.createElement('canvas');
    off.width = bw;
    off.height = bh;
    var g = off.getContext('2d');
    g.setTransform(p.sx, 0, 0, p.sy, 0, 0);
    var f = fit(p.w, p.h, SPACE_W, SPACE_H, true);
    g.translate(f.x, f.y);
    g.scale(f.s, f.s);
    var grad = g.createLinearGradient(0, 0, SPACE_W, SPACE_H);
    grad.addColorStop(0, '#041025');
    grad.addColorStop(1, '#020712');
    g.fillStyle = grad;
    g.fillRect(0, 0, SPACE_W, SPACE_H);
    starField().forEach(function (star) {
      g.beginPath();
      g.arc(star.x, star.y, star.r, 0, TAU);
      g.fillStyle = 'rgba(255, 255, 255, ' + star.alpha.toFixed(2) + ')';
      g.fill();
    });
    backgroundCache = { canvas: off, key: key };
    return off;
  }

  function drawSun(ctx, sun) {
    fillShadedDisc(ctx, sun.x, sun.y, sun.r * 2.8, [sun.x, sun.y, 0], [
      [0, 'rgba(255, 218, 102, 0.78)'],
      [0.42, 'rgba(255, 150, 42, 0.22)'],
      [1, 'rgba(255, 150, 42, 0)']
    ]);

    ctx.save();
    ctx.strokeStyle = 'rgba(255, 209, 102, 0.62)';
    ctx.lineWidth = 3;
    ctx.lineCap = 'round';
    for (var i = 0; i < 18; i += 1) {
      var a = (TAU * i) / 18;
      ctx.beginPath();
      ctx.moveTo(sun.x + Math.cos(a) * (sun.r + 10), sun.y + Math.sin(a) * (sun.r + 10));
      ctx.lineTo(sun.x + Math.cos(a) * (sun.r + 34), sun.y + Math.sin(a) * (sun.r + 34));
      ctx.stroke();
    }
    ctx.restore();

    fillShadedDisc(ctx, sun.x, sun.y, sun.r, [sun.x - sun.r * 0.32, sun.y - sun.r * 0.32, sun.r * 0.08], [
      [0, '#fff8ba'],
      [0.48, '#ffd166'],
      [1, '#ff7a22']
    ]);
  }

  function drawOrbit(ctx, earth, orbit) {
    ctx.save();
    ctx.setLineDash([8, 10]);
    ctx.strokeStyle = 'rgba(124, 244, 255, 0.22)';
    ctx.lineWidth = 2;
    ctx.beginPath();
    ctx.arc(earth.x, earth.y, orbit, 0, TAU);
    ctx.stroke();
    ctx.restore();
  }

  function drawTideWater(ctx, earth, mu) {
    var outline = tideOutline(mu);
    ctx.beginPath();
    outline.forEach(function (pt, i) {
      if (i === 0) ctx.moveTo(earth.x + pt.x, earth.y + pt.y);
      else ctx.lineTo(earth.x + pt.x, earth.y + pt.y);
    });
    ctx.closePath();
    var water = ctx.createRadialGradient(earth.x, earth.y, earth.r, earth.x, earth.y, earth.r + 74);
    water.addColorStop(0, 'rgba(40, 154, 236, 0.18)');
    water.addColorStop(0.56, 'rgba(70, 205, 255, 0.6)');
    water.addColorStop(1, 'rgba(190, 245, 255, 0.9)');
    ctx.fillStyle = water;
    ctx.fill();
    ctx.strokeStyle = 'rgba(213, 248, 255, 0.86)';
    ctx.lineWidth = 2;
    ctx.stroke();
  }

  function drawEarth(ctx, earth) {
    var x = earth.x;
    var y = earth.y;
    var r = earth.r;
    fillShadedDisc(ctx, x, y, r, [x - r * 0.34, y - r * 0.36, r * 0.08], [
      [0, '#9ee7ff'],
      [0.22, '#32b9ff'],
      [0.66, '#0b68a8'],
      [1, '#05223d']
    ]);

    ctx.save();
    ctx.beginPath();
    ctx.arc(x, y, r, 0, TAU);
    ctx.clip();
    ctx.fillStyle = 'rgba(91, 204, 124, 0.88)';
    ctx.beginPath();
    ctx.ellipse(x - 24, y - 20, 30, 19, -0.5, 0, TAU);
    ctx.fill();
    ctx.beginPath();
    ctx.ellipse(x + 28, y + 26, 20, 30, 0.45, 0, TAU);
    ctx.fill();

    ctx.strokeStyle = 'rgba(255, 255, 255, 0.6)';
    ctx.lineCap = 'round';
    ctx.lineWidth = 5;
    ctx.beginPath();
    ctx.arc(x + 6, y + 60, 66, -2.2, -1.6);
    ctx.stroke();
    ctx.lineWidth = 4;
    ctx.beginPath();
    ctx.arc(x - 10, y - 70, 60, 0.9, 1.4);
    ctx.stroke();

    var shade = ctx.createLinearGradient(x - r, y, x + r, y);
    shade.addColorStop(0, 'rgba(255, 255, 255, 0.06)');
    shade.addColorStop(1, 'rgba(0, 0, 0, 0.42)');
    ctx.fillStyle = shade;
    ctx.fillRect(x - r, y - r, r * 2, r * 2);
    ctx.restore();

    ctx.strokeStyle = 'rgba(255, 255, 255, 0.55)';
    ctx.lineWidth = 1.5;
    ctx.beginPath();
    ctx.arc(x, y, r, 0, TAU);
    ctx.stroke();
  }

  function drawCraters(ctx, x, y, scale, colour) {
    var craters = [
      { dx: -0.34, dy: -0.22, r: 0.16 },
      { dx: 0.3, dy: 0.12, r: 0.12 },
      { dx: -0.06, dy: 0.42, r: 0.1 }
    ];
    ctx.fillStyle = colour;
    craters.forEach(function (c) {
      ctx.beginPath();
      ctx.arc(x + c.dx * scale, y + c.dy * scale, c.r * scale, 0, TAU);
      ctx.fill();
    });
  }

  function drawMoon(ctx, moon) {
    var x = moon.x;
    var y = moon.y;
    var r = moon.r;
    fillShadedDisc(ctx, x, y, r, [x - r * 0.3, y - r * 0.3, r * 0.1], MOON_STOPS);
    drawCraters(ctx, x, y, r, 'rgba(113, 123, 139, 0.42)');

    var s = moonShade(moon);
    var shade = ctx.createLinearGradient(s.from.x, s.from.y, s.to.x, s.to.y);
    shade.addColorStop(0, 'rgba(0, 0, 0, ' + s.from.alpha + ')');
    shade.addColorStop(1, 'rgba(0, 0, 0, ' + s.to.alpha + ')');
    ctx.fillStyle = shade;
    ctx.beginPath();
    ctx.arc(x, y, r, 0, TAU);
    ctx.fill();
  }

  function drawArrowLine(ctx, from, angle, length) {
    var tipX = from.x + Math.cos(angle) * length;
    var tipY = from.y + Math.sin(angle) * length;
    ctx.save();
    ctx.strokeStyle = '#7cf4ff';
    ctx.fillStyle = '#7cf4ff';
    ctx.lineWidth = 3;
    ctx.lineCap = 'round';
    ctx.lineJoin = 'round';
    ctx.beginPath();
    ctx.moveTo(from.x, from.y);
    ctx.lineTo(tipX, tipY);
    ctx.stroke();
    ctx.beginPath();
    ctx.moveTo(tipX, tipY);
    ctx.lineTo(tipX - Math.cos(angle - 0.45) * 12, tipY - Math.sin(angle - 0.45) * 12);
    ctx.lineTo(tipX - Math.cos(angle + 0.45) * 12, tipY - Math.sin(angle + 0.45) * 12);
    ctx.closePath();
    ctx.fill();
    ctx.restore();
    return { x: tipX, y: tipY };
  }

  /** Guide text with a dark halo; the anchor side follows the direction it is pushed to. */
  function drawGuideText(ctx, label, x, y, dirX, dirY, k) {
    var rect = guideRect(label, x, y, dirX, dirY, k);
    ctx.save();
    ctx.font = '600 ' + GUIDE_FONT_PX * k + 'px ' + FONT;
    ctx.textBaseline = 'middle';
    ctx.textAlign = rect.align;
    var ly = rect.textY;
    ctx.lineWidth = 4 * k;
    ctx.lineJoin = 'round';
    ctx.strokeStyle = 'rgba(2, 7, 18, 0.85)';
    ctx.strokeText(label, x, ly);
    ctx.fillStyle = '#7cf4ff';
    ctx.fillText(label, x, ly);
    ctx.restore();
  }

  function drawGuides(ctx, layout, k) {
    var earth = layout.earth;
    var moon = layout.moon;
    var sun = layout.sun;
    var g = guideLayout(layout, k);
    ctx.save();
    ctx.lineWidth = 2;
    ctx.setLineDash([10, 8]);
    ctx.strokeStyle = 'rgba(255, 209, 102, 0.82)';
    ctx.beginPath();
    ctx.moveTo(sun.x, sun.y);
    ctx.lineTo(earth.x, earth.y);
    ctx.stroke();
    ctx.strokeStyle = 'rgba(255, 255, 255, 0.62)';
    ctx.beginPath();
    ctx.moveTo(earth.x, earth.y);
    ctx.lineTo(moon.x, moon.y);
    ctx.stroke();
    ctx.restore();

    drawArrowLine(ctx, earth, g.sunAngle, g.sunLength);
    drawGuideText(ctx, '太阳方向', g.sun.x, g.sun.y, g.sun.dirX, g.sun.dirY, k);
    // The Moon arrow stops at the Moon's rim so its head stays visible.
    drawArrowLine(ctx, earth, g.moonDir, layout.orbit - moon.r - 4);
    drawGuideText(ctx, '月球方向', g.moon.x, g.moon.y, g.moon.dirX, g.moon.dirY, k);
  }

  function drawBoxLabel(ctx, text, cx, top, left, k) {
    k = k || 1;
    ctx.save();
    ctx.font = '600 ' + GUIDE_FONT_PX * k + 'px ' + FONT;
    var w = ctx.measureText(text).width + 24 * k;
    // Kept inside the visible part of the scene.
    var x = left === undefined ? Math.max(SCENE_VIEW.x + 4, Math.min(cx - w / 2, SCENE_VIEW.x + SCENE_VIEW.w - 4 - w)) : left;
    roundedRect(ctx, x, top, w, BOX_H * k, 12 * k);
    ctx.fillStyle = 'rgba(4, 14, 32, 0.82)';
    ctx.fill();
    ctx.strokeStyle = 'rgba(124, 244, 255, 0.32)';
    ctx.lineWidth = 1;
    ctx.stroke();
    ctx.fillStyle = '#e8f6ff';
    ctx.textAlign = 'left';
    ctx.textBaseline = 'middle';
    ctx.fillText(text, x + 12 * k, top + 18.5 * k);
    ctx.restore();
  }

  function drawSpace(canvas, r, guides) {
    var p = prepare(canvas, SPACE_W, SPACE_H);
    var ctx = p.ctx;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.drawImage(spaceBackground(p), 0, 0);
    ctx.restore();

    var f = sceneFit(p.w, p.h);
    ctx.save();
    ctx.translate(f.x, f.y);
    ctx.scale(f.s, f.s);
    var layout = spaceLayout(r.day, SPACE_W, SPACE_H);
    drawSun(ctx, layout.sun);
    drawOrbit(ctx, layout.earth, layout.orbit);
    drawTideWater(ctx, layout.earth, layout.moonAngle);
    drawEarth(ctx, layout.earth);
    drawMoon(ctx, layout.moon);
    // f.s is screen pixels per scene unit: on a phone the labels grow so that none renders under 10 px.
    var k = labelScale(f.s);
    if (guides) drawGuides(ctx, layout, k);
    drawBoxLabel(ctx, '太阳固定在地球左侧', layout.sun.x, layout.sun.y + 112, undefined, k);
    drawBoxLabel(ctx, '地球与潮汐水体', layout.earth.x, layout.earth.y + 132, undefined, k);
    var moonText = '月球 ' + r.bearingText;
    ctx.save();
    ctx.font = '600 ' + GUIDE_FONT_PX * k + 'px ' + FONT;
    var moonBoxW = ctx.measureText(moonText).width + 24 * k;
    ctx.restore();
    var box = moonLabelBox(layout, moonBoxW, SCENE_VIEW, k);
    drawBoxLabel(ctx, moonText, 0, box.y, box.x, k);
    ctx.restore();
  }

  function drawPhase(canvas, psi) {
    var ctx = prepareFitted(canvas, PHASE_SIZE, PHASE_SIZE, 120, 120);
    var c = PHASE_SIZE / 2;
    var R = 82;

    var halo = ctx.createRadialGradient(c, c, R * 0.9, c, c, R * 1.3);
    halo.addColorStop(0, 'rgba(124, 244, 255, 0.16)');
    halo.addColorStop(1, 'rgba(124, 244, 255, 0)');
    ctx.fillStyle = halo;
    ctx.fillRect(0, 0, PHASE_SIZE, PHASE_SIZE);

    ctx.save();
    ctx.beginPath();
    ctx.arc(c, c, R, 0, TAU);
    ctx.clip();
    var dark = ctx.createRadialGradient(c - 24, c - 24, 6, c, c, R);
    dark.addColorStop(0, '#2b3547');
    dark.addColorStop(1, '#0a101b');
    ctx.fillStyle = dark;
    ctx.fillRect(c - R, c - R, R * 2, R * 2);

    // All rows in one path so neighbouring rows leave no anti-aliased seams.
    ctx.beginPath();
    for (var y = -R; y < R; y += 1.2) {
      var mid = Math.min(R, y + 0.6);
      var span = litSpan(mid, psi, R);
      if (span) ctx.rect(c + span.from, c + y, span.to - span.from, 1.2);
    }
    var light = ctx.createLinearGradient(c - R, c - R, c + R, c + R);
    light.addColorStop(0, '#fffef4');
    light.addColorStop(0.55, '#d5dae1');
    light.addColorStop(1, '#818b98');
    ctx.fillStyle = light;
    ctx.fill();
    drawCraters(ctx, c, c, R, 'rgba(110, 120, 136, 0.32)');
    ctx.restore();

    ctx.strokeStyle = 'rgba(255, 255, 255, 0.78)';
    ctx.lineWidth = 2;
    ctx.beginPath();
    ctx.arc(c, c, R, 0, TAU);
    ctx.stroke();
  }

  function drawCurve(canvas, r) {
    var ctx = prepareFitted(canvas, CURVE_W, CURVE_H);

    ctx.strokeStyle = 'rgba(255, 255, 255, 0.07)';
    ctx.lineWidth = 1;
    for (var i = 0; i < 5; i += 1) {
      var gy = Math.round(30 + (170 * i) / 4) + 0.5;
      ctx.beginPath();
      ctx.moveTo(30, gy);
      ctx.lineTo(590, gy);
      ctx.stroke();
    }

    var points = curvePoints();
    ctx.beginPath();
    points.forEach(function (pt, k) {
      if (k === 0) ctx.moveTo(pt.x, pt.y);
      else ctx.lineTo(pt.x, pt.y);
    });
    ctx.lineTo(590, 200);
    ctx.lineTo(30, 200);
    ctx.closePath();
    var area = ctx.createLinearGradient(0, 30, 0, 200);
    area.addColorStop(0, 'rgba(124, 244, 255, 0.2)');
    area.addColorStop(1, 'rgba(124, 244, 255, 0)');
    ctx.fillStyle = area;
    ctx.fill();

    ctx.beginPath();
    points.forEach(function (pt, k) {
      if (k === 0) ctx.moveTo(pt.x, pt.y);
      else ctx.lineTo(pt.x, pt.y);
    });
    ctx.strokeStyle = '#7cf4ff';
    ctx.lineWidth = 4;
    ctx.lineJoin = 'round';
    ctx.lineCap = 'round';
    ctx.stroke();

    var dx = curveX(r.day);
    var dy = curveY(r.day);
    ctx.strokeStyle = 'rgba(255, 209, 102, 0.35)';
    ctx.lineWidth = 1;
    ctx.setLineDash([4, 5]);
    ctx.beginPath();
    ctx.moveTo(dx, dy + 10);
    ctx.lineTo(dx, 200);
    ctx.stroke();
    ctx.setLineDash([]);
    fillShadedDisc(ctx, dx, dy, 16, [dx, dy, 0], [
      [0, 'rgba(255, 209, 102, 0.5)'],
      [1, 'rgba(255, 209, 102, 0)']
    ]);
    ctx.fillStyle = '#ffd166';
    ctx.beginPath();
    ctx.arc(dx, dy, 8, 0, TAU);
    ctx.fill();
    ctx.strokeStyle = '#fff3cf';
    ctx.lineWidth = 2;
    ctx.stroke();

    ctx.fillStyle = '#e8f6ff';
    ctx.font = '600 17px ' + FONT;
    ctx.textAlign = 'left';
    ctx.textBaseline = 'alphabetic';
    ctx.fillText('朔望月潮差强弱', 30, 17);

    ctx.fillStyle = '#9fb2cc';
    ctx.font = '16px ' + FONT;
    ctx.textBaseline = 'middle';
    var marks = ['朔', '上弦', '满', '下弦', '朔'];
    marks.forEach(function (text, k) {
      ctx.textAlign = k === 0 ? 'left' : k === marks.length - 1 ? 'right' : 'center';
      var mx = 30 + (560 * k) / 4;
      ctx.fillText(text, k === 0 ? mx - 4 : k === marks.length - 1 ? mx + 4 : mx, 218);
    });
  }

  var HERO_SIZE = 480; // logical canvas units: globe radius 150, Moon orbit 220
  var HERO_GLOBE_R = 150;
  var HERO_ORBIT_R = 220;
  var PARALLELS = [-60, -30, 0, 30, 60];
  var MERIDIANS = [0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330];

  /** Strokes a sampled line, its far side (z < 0) with `back`, its near side with `front`. */
  function strokeBySide(ctx, points, c, back, front) {
    [false, true].forEach(function (near) {
      ctx.beginPath();
      var drawing = false;
      points.forEach(function (pt) {
        if (pt.z >= 0 === near) {
          if (drawing) ctx.lineTo(c + pt.x, c + pt.y);
          else ctx.moveTo(c + pt.x, c + pt.y);
          drawing = true;
        } else {
          drawing = false;
        }
      });
      ctx.strokeStyle = near ? front : back;
      ctx.stroke();
    });
  }

  function drawHeroMoon(ctx, x, y) {
    fillShadedDisc(ctx, x, y, 26, [x, y, 10], [
      [0, 'rgba(255, 255, 255, 0.3)'],
      [1, 'rgba(255, 255, 255, 0)']
    ]);
    // Lit from the upper left, like the globe.
    fillShadedDisc(ctx, x, y, 12, [x - 3.6, y - 4.3, 1], MOON_STOPS);
  }

  /** Clips to everything outside the globe's disc, for what passes behind it. */
  function clipOutsideGlobe(ctx, c) {
    ctx.beginPath();
    ctx.rect(0, 0, HERO_SIZE, HERO_SIZE);
    ctx.arc(c, c, HERO_GLOBE_R, 0, TAU, true);
    ctx.clip();
  }

  function sampledLines(list, sample) {
    return list.map(function (value) {
      var points = [];
      for (var t = sample.from; t <= sample.to; t += 5) points.push(sample.at(value, t));
      return points;
    });
  }

  /**
   * The turning part of the hero globe, its meridians, on a canvas the size of
   * the globe: the only drawing redone every frame.
   */
  function drawGlobeWire(canvas, spin) {
    var ctx = prepareFitted(canvas, 2 * HERO_GLOBE_R, 2 * HERO_GLOBE_R);
    ctx.lineWidth = 1.2;
    var lines = sampledLines(MERIDIANS, {
      from: -90,
      to: 90,
      at: function (lon, lat) {
        return globePoint(lat * DEG, lon * DEG, spin, HERO_GLOBE_R);
      }
    });
    lines.forEach(function (points) {
      strokeBySide(ctx, points, HERO_GLOBE_R, 'rgba(124, 244, 255, 0.14)', 'rgba(124, 244, 255, 0.55)');
    });
  }

  /**
   * What turns slowly or not at all, over the meridians: the parallels (the
   * same at every turn), the Moon's orbit and the Moon. Whatever passes behind
   * the globe is hidden where the globe stands in front.
   */
  function drawGlobeOrbit(canvas, moonAngle) {
    var ctx = prepareFitted(canvas, HERO_SIZE, HERO_SIZE);
    var c = HERO_SIZE / 2;
    var moon = moonOrbitPoint(moonAngle, HERO_ORBIT_R);
    ctx.lineWidth = 1.2;

    ctx.save();
    clipOutsideGlobe(ctx, c);
    ctx.setLineDash([3, 4]);
    ctx.strokeStyle = 'rgba(124, 244, 255, 0.3)';
    ctx.beginPath();
    ctx.ellipse(c, c, HERO_ORBIT_R, HERO_ORBIT_R * Math.cos(RING_TILT), 0, Math.PI, TAU);
    ctx.stroke();
    if (moon.z < 0) drawHeroMoon(ctx, c + moon.x, c + moon.y);
    ctx.restore();

    var lines = sampledLines(PARALLELS, {
      from: 0,
      to: 360,
      at: function (lat, lon) {
        return globePoint(lat * DEG, lon * DEG, 0, HERO_GLOBE_R);
      }
    });
    lines.forEach(function (points, k) {
      var equator = PARALLELS[k] === 0;
      strokeBySide(ctx, points, c, equator ? 'rgba(255, 209, 102, 0.2)' : 'rgba(124, 244, 255, 0.14)', equator ? 'rgba(255, 209, 102, 0.75)' : 'rgba(124, 244, 255, 0.55)');
    });

    ctx.setLineDash([3, 4]);
    ctx.strokeStyle = 'rgba(124, 244, 255, 0.3)';
    ctx.beginPath();
    ctx.ellipse(c, c, HERO_ORBIT_R, HERO_ORBIT_R * Math.cos(RING_TILT), 0, 0, Math.PI);
    ctx.stroke();
    ctx.setLineDash([]);
    if (moon.z >= 0) drawHeroMoon(ctx, c + moon.x, c + moon.y);
  }

  /**
   * Turns the hero globe while it is on screen, the page is shown and motion
   * is welcome; otherwise it stands still where it is. A long gap between
   * frames (a hidden tab) counts as one frame, so nothing jumps.
   */
  function startHeroGlobe(wire, orbit) {
    var elapsed = 0;
    var last = null;
    var frameId = 0;
    var observed = typeof window.IntersectionObserver === 'function';
    var onScreen = !observed;
    var reduced = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
    // The Moon's canvas is redrawn once the Moon has moved half a unit.
    var MOON_STEP = 0.5 / HERO_ORBIT_R;
    var moonDrawn = NaN;

    function draw(all) {
      var angles = heroAngles(elapsed);
      drawGlobeWire(wire, angles.spin);
      if (all || !(Math.abs(angles.moon - moonDrawn) < MOON_STEP)) {
        drawGlobeOrbit(orbit, angles.moon);
        moonDrawn = angles.moon;
      }
    }
    function drawAll() {
      draw(true);
    }
    function frame(time) {
      if (last !== null) elapsed += Math.min(time - last, 50);
      last = time;
      draw(false);
      frameId = window.requestAnimationFrame(frame);
    }
    function update() {
      var run = onScreen && !document.hidden && !(reduced && reduced.matches);
      if (run && !frameId) {
        last = null;
        frameId = window.requestAnimationFrame(frame);
      } else if (!run && frameId) {
        window.cancelAnimationFrame(frameId);
        frameId = 0;
      }
    }

    if (observed) {
      // Its first report comes after the first paint: the first drawing waits for it.
      var drawn = false;
      new window.IntersectionObserver(function (entries) {
        onScreen = entries[entries.length - 1].isIntersecting;
        if (!drawn) drawAll();
        drawn = true;
        update();
      }).observe(orbit);
    } else {
      window.requestAnimationFrame(drawAll);
    }
    document.addEventListener('visibilitychange', update);
    if (reduced && reduced.addEventListener) reduced.addEventListener('change', update);
    window.addEventListener('resize', function () {
      window.requestAnimationFrame(drawAll);
    });
    update();
  }

  function startPage() {
    var el = {
      space: document.getElementById('spaceCanvas'),
      phase: document.getElementById('phaseCanvas'),
      curve: document.getElementById('curveCanvas'),
      slider: document.getElementById('daySlider'),
      dayText: document.getElementById('dayText'),
      phaseName: document.getElementById('phaseName'),
      phaseDesc: document.getElementById('phaseDesc'),
      tideName: document.getElementById('tideName'),
      pill: document.querySelector('.status-pill'),
      reason: document.getElementById('reasonText'),
      tip: document.getElementById('tipText'),
      bearing: document.getElementById('bearingText'),
      strength: document.getElementById('strengthText'),
      play: document.getElementById('playButton'),
      guide: document.getElementById('guideButton'),
      record: document.getElementById('recordButton'),
      records: document.getElementById('recordList')
    };
    var wire = document.getElementById('globeWireCanvas');
    var orbit = document.getElementById('globeCanvas');
    if (wire && orbit && orbit.getContext) startHeroGlobe(wire, orbit);
    // Loaded somewhere other than the landing page (a test environment): nothing to drive.
    if (!el.space || !el.space.getContext || !el.slider) return;

    var state = {
      day: 0,
      current: readout(0),
      playing: false,
      guides: true,
      lastFrame: null,
      frameId: 0,
      readings: []
    };

    function setText(node, text) {
      if (node && node.textContent !== text) node.textContent = text;
    }

    // The canvases are first drawn just after the page's first paint, so the
    // text comes first (without IntersectionObserver, at once); after that a
    // canvas is redrawn only while it is near the screen, and one that missed
    // a change while away is drawn when it comes back.
    var CANVASES = ['space', 'phase', 'curve'];
    var painted = false;
    var near = { space: true, phase: true, curve: true };
    var stale = {};

    function paintCanvas(name) {
      stale[name] = false;
      if (name === 'space') drawSpace(el.space, state.current, state.guides);
      else if (name === 'phase') drawPhase(el.phase, state.current.phaseAngle);
      else drawCurve(el.curve, state.current);
    }

    function drawCanvas(name) {
      if (!el[name]) return;
      if (painted && near[name]) paintCanvas(name);
      else stale[name] = true;
    }

    function drawAll() {
      CANVASES.forEach(drawCanvas);
    }

    function paintStale(all) {
      painted = true;
      CANVASES.forEach(function (name) {
        if (el[name] && stale[name] && (all || near[name])) paintCanvas(name);
      });
    }

    if (typeof window.IntersectionObserver === 'function') {
      // Its first report comes once the first frame has been painted: then
      // every canvas gets its first drawing, near the screen or not.
      var nearObserver = new window.IntersectionObserver(
        function (entries) {
          entries.forEach(function (entry) {
            near[entry.target.getAttribute('data-canvas')] = entry.isIntersecting;
          });
          paintStale(!painted);
        },
        { rootMargin: '200px' }
      );
      CANVASES.forEach(function (name) {
        if (!el[name]) return;
        el[name].setAttribute('data-canvas', name);
        nearObserver.observe(el[name]);
      });
    } else {
      painted = true;
    }

    function update(d) {
      var r = readout(d);
      state.day = r.day;
      state.current = r;
      // The range input keeps its own spelling of the number ("7.4", "0"); compare values.
      if (parseFloat(el.slider.value) !== parseFloat(r.dayText)) el.slider.value = r.dayText;
      el.slider.setAttribute('aria-valuetext', '第 ' + r.dayText + ' 天，' + r.phaseName + '，' + r.tideName);
      setText(el.dayText, '第 ' + r.dayText + ' 天');
      setText(el.phaseName, r.phaseName);
      setText(el.phaseDesc, r.phaseDescription);
      setText(el.tideName, r.tideName);
      if (el.pill) el.pill.setAttribute('data-kind', r.tideKind);
      setText(el.reason, r.reason);
      setText(el.tip, r.tip);
      setText(el.bearing, r.bearingText);
      setText(el.strength, r.strengthText);
      drawAll();
    }

    function frame(time) {
      if (!state.playing) return;
      // The first frame of each start only sets the clock, so paused time never counts.
      if (state.lastFrame !== null) update(advanceDay(state.day, time - state.lastFrame));
      state.lastFrame = time;
      state.frameId = window.requestAnimationFrame(frame);
    }

    function setPlaying(playing) {
      state.playing = playing;
      if (playing) {
        state.lastFrame = null;
        state.frameId = window.requestAnimationFrame(frame);
      } else if (state.frameId) {
        window.cancelAnimationFrame(state.frameId);
        state.frameId = 0;
      }
      setText(el.play, playLabel(playing));
      el.play.setAttribute('aria-pressed', playing ? 'true' : 'false');
      el.play.classList.toggle('is-on', playing);
    }

    function renderReadings() {
      if (!el.records) return;
      while (el.records.firstChild) el.records.removeChild(el.records.firstChild);
      state.readings.forEach(function (reading) {
        var item = document.createElement('li');
        item.textContent = '第 ' + reading.day + ' 天 · ' + reading.phaseName + ' · ' + reading.strengthPercent + '%';
        el.records.appendChild(item);
      });
      el.records.hidden = state.readings.length === 0;
    }

    el.slider.addEventListener('input', function () {
      update(parseFloat(el.slider.value));
    });

    el.play.addEventListener('click', function () {
      setPlaying(!state.playing);
    });

    el.guide.addEventListener('click', function () {
      state.guides = !state.guides;
      setText(el.guide, guideLabel(state.guides));
      el.guide.setAttribute('aria-pressed', state.guides ? 'true' : 'false');
      el.guide.classList.toggle('is-on', state.guides);
      drawCanvas('space');
    });

    el.record.addEventListener('click', function () {
      state.readings = addReading(state.readings, makeReading(state.day));
      setText(el.record, recordLabel(state.readings.length));
      renderReadings();
    });

    // Canvas backing stores follow their CSS size and the screen's pixel ratio.
    var redrawQueued = false;
    function queueRedraw() {
      if (redrawQueued) return;
      redrawQueued = true;
      window.requestAnimationFrame(function () {
        redrawQueued = false;
        drawAll();
      });
    }
    if (typeof window.ResizeObserver === 'function') {
      var observer = new window.ResizeObserver(queueRedraw);
      [el.space, el.phase, el.curve].forEach(function (node) {
        if (node) observer.observe(node);
      });
    }
    window.addEventListener('resize', queueRedraw);

    // Time spent hidden does not count: the first frame back only sets the clock.
    document.addEventListener('visibilitychange', function () {
      if (!document.hidden) state.lastFrame = null;
    });

    setText(el.guide, guideLabel(state.guides));
    setText(el.play, playLabel(false));
    update(0);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', startPage);
  else startPage();
})();
