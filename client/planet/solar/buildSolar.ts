import * as THREE from 'three';
import { ringPoints, shellPoints } from '../three/points';
import { pointCloud, textSprite } from '../three/objects';
import { createStage, onCleanClick } from '../three/stage';
import type { SceneHandle } from '../three/useThreeScene';
import {
  MOONS,
  PLANETS,
  YEARS_PER_FRAME,
  beltRadii,
  bodySize,
  labelScale,
  moonOffset,
  moonOrbitRadius,
  moonStep,
  orbitLine,
  orbitSemiMajor,
  planetPosition,
  sunSize,
  type ScaleMode,
} from './model';

export interface SolarSettings {
  speed: number;
  playing: boolean;
  orbits: boolean;
  labels: boolean;
  moons: boolean;
  belt: boolean;
  mode: ScaleMode;
}

export interface SolarHandle extends SceneHandle {
  /** Applied from the next frame on; the camera, the stars and the moons' angles stay. */
  apply(settings: SolarSettings): void;
  /** A new selection: the camera target moves 30 % of the way toward that planet once. */
  select(index: number | null): void;
}

const glowVertex = `
varying vec3 vNormal;
varying vec3 vView;
void main() {
  vec4 view = modelViewMatrix * vec4(position, 1.0);
  vNormal = normalize(normalMatrix * normal);
  vView = normalize(-view.xyz);
  gl_Position = projectionMatrix * view;
}`;

// Brightest at the rim: (0.72 − n·v)^3.5 times the glow colour.
const glowFragment = `
uniform vec3 glowColor;
varying vec3 vNormal;
varying vec3 vView;
void main() {
  float rim = pow(max(0.72 - dot(vNormal, vView), 0.0), 3.5);
  gl_FragColor = vec4(glowColor * rim, 1.0);
}`;

interface PlanetParts {
  body: THREE.Group;
  sphere: THREE.Mesh;
  tilted: THREE.Group;
  ring: THREE.Mesh | null;
  label: THREE.Sprite;
  orbit: THREE.Line;
  moons: THREE.Group;
  moonMeshes: Array<{ mesh: THREE.Mesh; angle: number; moon: (typeof MOONS)[number] }>;
}

/** The Sun, eight planets on Kepler ellipses, their main moons and the two belts, in `container`. */
export function buildSolar(container: HTMLElement, onPick: (index: number | null) => void, initial: SolarSettings): SolarHandle {
  const stage = createStage(container, { background: 0x020814, fov: 40, near: 0.1, far: 50, camera: [0, 8, 6] });
  const { scene, camera, controls, renderer } = stage;
  controls.enableDamping = true;
  controls.minDistance = 1.5;
  controls.maxDistance = 20;

  let settings = initial;
  let appliedMode: ScaleMode | null = null;
  let T = 0;

  scene.add(pointCloud(shellPoints(3000, 10, 15), { size: 0.025, color: 0xffffff, opacity: 0.8 }));

  const unitSphere = (segments = 32) => new THREE.SphereGeometry(1, segments, Math.round(segments / 2));
  const sun = new THREE.Mesh(unitSphere(48), new THREE.MeshBasicMaterial({ color: 0xffaa00 }));
  const glow = new THREE.Mesh(
    unitSphere(48),
    new THREE.ShaderMaterial({
      uniforms: { glowColor: { value: new THREE.Color(1, 0.7, 0.15) } },
      vertexShader: glowVertex,
      fragmentShader: glowFragment,
      blending: THREE.AdditiveBlending,
      transparent: true,
      depthWrite: false,
    }),
  );
  scene.add(sun, glow);
  scene.add(new THREE.AmbientLight(0x333355, 1));
  // No fall-off with distance: Neptune is lit as Mercury is, as in the schematic picture.
  scene.add(new THREE.PointLight(0xffffee, 2, 30, 0));

  const planets: PlanetParts[] = PLANETS.map((p) => {
    const body = new THREE.Group();
    const sphere = new THREE.Mesh(unitSphere(), new THREE.MeshPhongMaterial({ color: p.color, shininess: 20 }));
    body.add(sphere);
    // Axis and ring share the planet's tilt; the axis keeps its direction in space all year round.
    const tilted = new THREE.Group();
    tilted.rotation.x = (p.axialTilt * Math.PI) / 180;
    const axis = new THREE.Line(
      new THREE.BufferGeometry().setFromPoints([new THREE.Vector3(0, -1.6, 0), new THREE.Vector3(0, 1.6, 0)]),
      new THREE.LineBasicMaterial({ color: 0xffffff, transparent: true, opacity: 0.45 }),
    );
    tilted.add(axis);
    let ring: THREE.Mesh | null = null;
    if (p.ring) {
      ring = new THREE.Mesh(
        new THREE.RingGeometry(p.ring.inner, p.ring.outer, 64),
        new THREE.MeshBasicMaterial({ color: p.color, side: THREE.DoubleSide, transparent: true, opacity: p.ring.opacity, depthWrite: false }),
      );
      ring.rotation.x = Math.PI / 2;
      tilted.add(ring);
    }
    body.add(tilted);
    const label = textSprite([{ text: p.name, font: 'bold 40px', color: '#ffffff', x: 128, y: 32 }], { canvas: [256, 64], scale: [0.5, 0.125] });
    const orbit = new THREE.Line(new THREE.BufferGeometry(), new THREE.LineBasicMaterial({ color: 0x334466, transparent: true, opacity: 0.3 }));
    const moons = new THREE.Group();
    const moonMeshes = MOONS.filter((m) => m.planet === p.name).map((moon) => {
      const mesh = new THREE.Mesh(unitSphere(16), new THREE.MeshPhongMaterial({ color: moon.color }));
      moons.add(mesh);
      return { mesh, angle: Math.random() * 2 * Math.PI, moon };
    });
    scene.add(body, label, orbit, moons);
    return { body, sphere, tilted, ring, label, orbit, moons, moonMeshes };
  });

  // Belt points with radii in [0, 1): each mode stretches them across its own radii.
  const asteroidUnit = ringPoints(2000, 0, 1, 0.15);
  const asteroids = pointCloud(new Float32Array(asteroidUnit), { size: 0.015, color: 0x888888, opacity: 0.5 });
  const kuiperUnit = ringPoints(1500, 0, 1, 0.3);
  const kuiper = pointCloud(new Float32Array(kuiperUnit), { size: 0.012, color: 0x667799, opacity: 0.3 });
  scene.add(asteroids, kuiper);

  /** Places a belt's points at the mode's radii, keeping each point's azimuth and share of the width. */
  const placeBelt = (cloud: THREE.Points, unit: Float32Array, [rIn, rOut]: [number, number]) => {
    const attr = cloud.geometry.getAttribute('position') as THREE.BufferAttribute;
    const arr = attr.array as Float32Array;
    for (let i = 0; i < arr.length / 3; i += 1) {
      const t = Math.hypot(unit[3 * i], unit[3 * i + 2]);
      const r = rIn + (rOut - rIn) * t;
      const k = t > 0 ? r / t : 0;
      arr[3 * i] = unit[3 * i] * k;
      arr[3 * i + 1] = unit[3 * i + 1];
      arr[3 * i + 2] = unit[3 * i + 2] * k;
    }
    attr.needsUpdate = true;
    cloud.geometry.computeBoundingSphere();
  };

  const applyMode = (mode: ScaleMode) => {
    appliedMode = mode;
    sun.scale.setScalar(sunSize(mode));
    glow.scale.setScalar(sunSize(mode) * 1.4);
    PLANETS.forEach((p, i) => {
      const parts = planets[i];
      const size = bodySize(mode, p.radiusKm);
      parts.sphere.scale.setScalar(size);
      parts.tilted.scale.setScalar(size);
      const ls = labelScale(mode);
      parts.label.scale.set(0.5 * ls, 0.125 * ls, 1);
      parts.orbit.geometry.dispose();
      parts.orbit.geometry = new THREE.BufferGeometry().setFromPoints(orbitLine(p, orbitSemiMajor(mode, p)).map(([x, y, z]) => new THREE.Vector3(x, y, z)));
      for (const m of parts.moonMeshes) m.mesh.scale.setScalar(bodySize(mode, m.moon.radiusKm));
    });
    placeBelt(asteroids, asteroidUnit, beltRadii(mode, 'asteroid'));
    placeBelt(kuiper, kuiperUnit, beltRadii(mode, 'kuiper'));
  };

  const positionPlanets = () => {
    const mode = settings.mode;
    PLANETS.forEach((p, i) => {
      const parts = planets[i];
      const [x, y, z] = planetPosition(p, orbitSemiMajor(mode, p), T);
      parts.body.position.set(x, y, z);
      parts.moons.position.set(x, y, z);
      const ls = labelScale(mode);
      parts.label.position.set(x, y + bodySize(mode, p.radiusKm) + 0.15 * ls, z);
      parts.label.visible = settings.labels;
      parts.orbit.visible = settings.orbits;
      parts.moons.visible = settings.moons;
    });
  };

  const moveMoons = (advance: boolean) => {
    for (const parts of planets) {
      for (const m of parts.moonMeshes) {
        if (advance) m.angle += moonStep(m.moon.period, settings.speed);
        m.mesh.position.set(...moonOffset(m.angle, moonOrbitRadius(settings.mode, m.moon)));
      }
    }
  };

  applyMode(settings.mode);
  positionPlanets();
  moveMoons(false);

  const raycaster = new THREE.Raycaster();
  const pickables = planets.flatMap((p) => (p.ring ? [p.sphere, p.ring] : [p.sphere]));
  const stopClicks = onCleanClick(renderer.domElement, (ndc) => {
    raycaster.setFromCamera(ndc, camera);
    const hit = raycaster.intersectObjects(pickables, false)[0];
    const index = hit ? planets.findIndex((p) => p.sphere === hit.object) : -1;
    onPick(index >= 0 ? index : null);
  });

  stage.start(() => {
    if (appliedMode !== settings.mode) applyMode(settings.mode);
    const running = settings.playing;
    if (running) T += YEARS_PER_FRAME * settings.speed;
    positionPlanets();
    if (settings.moons) moveMoons(running);
    asteroids.visible = settings.belt;
    if (running && settings.belt) asteroids.rotation.y += 0.0001 * settings.speed;
    // A paused model with the camera at rest draws nothing until a setting changes.
    return running;
  });

  return {
    apply(next) {
      settings = next;
      stage.invalidate();
    },
    select(index) {
      if (index === null) return;
      controls.target.lerp(planets[index].body.position, 0.3);
    },
    dispose() {
      stopClicks();
      stage.dispose();
    },
  };
}
