import * as THREE from 'three';
import { shellPoints } from '../../../planet/three/points';
import { pointCloud, textSprite } from '../../../planet/three/objects';
import { prefersReducedMotion } from '../../../lib/hooks';
import { createStage, isSoftwareGl, onCleanClick } from '../../../planet/three/stage';
import { displaySize, loadDisplayTexture, type DisplayTextureOptions } from '../../../planet/three/textures';
import type { SceneHandle } from '../../../planet/three/useThreeScene';
import {
  AXIAL_TILT_DEG,
  GLOBE_RADIUS,
  LABEL_SCALE,
  LANDMARKS,
  SELECTED_DOT_SCALE,
  SELECTED_LABEL_SCALE,
  SPIN_PER_FRAME,
  CAMERA_FOV,
  CAMERA_START,
  FACE_EASING,
  cosine,
  landmarkPosition,
  markerOpacity,
  shortestTurn,
  spinToFace,
} from './model';

export interface GlobeHandle extends SceneHandle {
  setAutoRotate(on: boolean): void;
  select(index: number | null): void;
}

/** Served from the client's own build (the host mounts it under /platform/). */
const TEXTURE_BASE = '/platform/assets/earth/';
const FRONT_LABEL_COSINE = 0.35;
/** Pixel size of earth-blue-marble.jpg. */
const COLOR_MAP_SIZE = [4096, 2048] as const;

/** The textured globe with the landmarks' dots and labels, turning west to east about its tilted axis. */
export function buildGlobe(container: HTMLElement, onPick: (index: number) => void, autoRotate: boolean): GlobeHandle {
  const stage = createStage(container, { background: 0x020814, fov: CAMERA_FOV, near: 0.1, far: 100, camera: CAMERA_START });
  const { scene, camera, controls, renderer } = stage;
  renderer.toneMapping = THREE.ACESFilmicToneMapping;
  renderer.toneMappingExposure = 1.2;
  controls.enableDamping = true;
  controls.dampingFactor = 0.05;
  controls.minDistance = 2.5;
  controls.maxDistance = 10;
  controls.enablePan = false;
  controls.autoRotate = false;

  let spinning = autoRotate;

  // With software GL every vertex and texel is worked on the CPU: the colour map is drawn at half
  // its size and sampled without anisotropy, and the surface is lit without the relief shading
  // and the sheen on the water, which together cost more than the rest of the globe.
  const software = isSoftwareGl();
  const material = software
    ? new THREE.MeshLambertMaterial({ color: 0xffffff })
    : new THREE.MeshPhongMaterial({ color: 0xffffff, bumpScale: 0.05, specular: new THREE.Color(0x333333), shininess: 25 });
  const maps: Array<['map' | 'bumpMap' | 'specularMap', string, DisplayTextureOptions]> = software
    ? [['map', 'earth-blue-marble.jpg', { size: displaySize(...COLOR_MAP_SIZE, 2048), srgb: true, anisotropy: 1 }]]
    : [
        ['map', 'earth-blue-marble.jpg', { size: null, srgb: true }],
        ['bumpMap', 'earth-topology.png', { size: null }],
        ['specularMap', 'earth-water.png', { size: null }],
      ];
  // Until a map arrives the globe shows in its plain colour; one that fails to arrive leaves it so.
  const pending = maps.map(([slot, name, options]) =>
    loadDisplayTexture(`${TEXTURE_BASE}${name}`, options, (texture) => {
      material[slot] = texture;
      material.needsUpdate = true;
      stage.invalidate();
    }),
  );
  // 64 segments keep the outline within a third of a pixel of a circle at any size the page shows.
  const earth = new THREE.Mesh(new THREE.SphereGeometry(GLOBE_RADIUS, 64, 32), material);
  // The axis leans as on a desk globe; the Earth spins about its own (tilted) y axis.
  const axis = new THREE.Group();
  axis.rotation.z = (-AXIAL_TILT_DEG * Math.PI) / 180;
  axis.add(earth);
  scene.add(axis);

  const markers = LANDMARKS.map((l) => {
    const [x, y, z] = landmarkPosition(l.lat, l.lon);
    const dot = new THREE.Mesh(new THREE.SphereGeometry(0.012, 12, 8), new THREE.MeshBasicMaterial({ color: l.color, transparent: true }));
    dot.position.set(x, y, z);
    const label = textSprite(
      [
        { text: l.name, font: 'bold 36px', color: l.color, x: 256, y: 48, shadow: { blur: 6, offset: 1 } },
        { text: l.desc, font: '28px', color: '#ffffff', x: 256, y: 90, shadow: { blur: 6, offset: 1 } },
      ],
      { canvas: [512, 128], scale: LABEL_SCALE },
    );
    label.position.set(x, y + 0.12, z);
    earth.add(dot, label);
    return { dot, label, direction: new THREE.Vector3(x, y, z) };
  });

  scene.add(pointCloud(shellPoints(3000, 20, 30), { size: 0.03, color: 0xffffff, opacity: 0.5 }));
  // A desk globe, not a day-and-night model: the lamp stands by the viewer (above and to the left,
  // following the camera), so the whole visible disc is lit and reads as a map.
  const sun = new THREE.DirectionalLight(0xffffff, 1.9);
  const lampOffset = new THREE.Vector3(-1.2, 1.2, 0);
  const placeLamp = () => sun.position.copy(lampOffset).applyQuaternion(camera.quaternion).add(camera.position);
  placeLamp();
  scene.add(sun, new THREE.AmbientLight(0xb0c0e0, 0.9));

  // The spin the globe is swinging to after a landmark was chosen, or null.
  let facing: number | null = null;
  const reduced = prefersReducedMotion();
  const viewer = new THREE.Vector3();

  const select = (selected: number | null) => {
    markers.forEach((m, i) => {
      const [w, h] = i === selected ? SELECTED_LABEL_SCALE : LABEL_SCALE;
      m.label.scale.set(w, h, 1);
      m.dot.scale.setScalar(i === selected ? SELECTED_DOT_SCALE : 1);
    });
    if (selected !== null) {
      // The viewer's direction in the tilted axis frame, where the spin turns the globe.
      axis.updateMatrixWorld();
      axis.worldToLocal(viewer.copy(camera.position));
      const to = spinToFace(LANDMARKS[selected].lon, [viewer.x, viewer.y, viewer.z]);
      facing = earth.rotation.y + shortestTurn(earth.rotation.y, to);
    }
    stage.invalidate();
  };

  const raycaster = new THREE.Raycaster();
  const stopClicks = onCleanClick(renderer.domElement, (ndc) => {
    raycaster.setFromCamera(ndc, camera);
    // The globe itself is tested too, so a label hidden behind it cannot be picked through it.
    const hit = raycaster.intersectObjects([earth, ...earth.children], false)[0];
    const index = hit ? markers.findIndex((m) => m.label === hit.object || m.dot === hit.object) : -1;
    if (index >= 0) onPick(index);
  });

  const world = new THREE.Vector3();
  stage.start(() => {
    placeLamp();
    const moved = spinning || facing !== null;
    if (facing !== null) {
      const rest = facing - earth.rotation.y;
      if (reduced || Math.abs(rest) < 1e-3) {
        earth.rotation.y = facing;
        facing = null;
      } else earth.rotation.y += rest * FACE_EASING;
    } else if (spinning) earth.rotation.y += SPIN_PER_FRAME;
    earth.updateMatrixWorld();
    for (const m of markers) {
      world.copy(m.direction).applyMatrix4(earth.matrixWorld);
      const opacity = markerOpacity(cosine(world.toArray(), camera.position.toArray()));
      m.label.material.opacity = opacity;
      // A label facing the camera is drawn whole even where its flat card dips into the curved surface;
      // one on the far side stays behind the globe.
      m.label.material.depthTest = opacity <= FRONT_LABEL_COSINE;
      (m.dot.material as THREE.MeshBasicMaterial).opacity = opacity;
    }
    return moved;
  });

  return {
    setAutoRotate(on) {
      spinning = on;
    },
    select,
    dispose() {
      for (const abandon of pending) abandon();
      stopClicks();
      stage.dispose();
    },
  };
}
