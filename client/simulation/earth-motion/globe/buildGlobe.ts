import * as THREE from 'three';
import { shellPoints } from '../../../planet/three/points';
import { pointCloud, textSprite } from '../../../planet/three/objects';
import { createStage, onCleanClick } from '../../../planet/three/stage';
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
  cosine,
  landmarkPosition,
  markerOpacity,
} from './model';

export interface GlobeHandle extends SceneHandle {
  setAutoRotate(on: boolean): void;
  select(index: number | null): void;
}

/** Served from the client's own build (the host mounts it under /platform/). */
const TEXTURE_BASE = '/platform/assets/earth/';
const FRONT_LABEL_COSINE = 0.35;

/** The textured globe with the landmarks' dots and labels, turning west to east about its tilted axis. */
export function buildGlobe(container: HTMLElement, onPick: (index: number) => void, autoRotate: boolean): GlobeHandle {
  const stage = createStage(container, { background: 0x020814, fov: CAMERA_FOV, near: 0.1, far: 100, camera: CAMERA_START, alpha: true });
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

  const loader = new THREE.TextureLoader();
  // A texture that fails to arrive leaves the globe in its plain colour rather than breaking the view.
  const load = (name: string, srgb = false) => {
    const texture = loader.load(`${TEXTURE_BASE}${name}`, undefined, undefined, () => undefined);
    if (srgb) {
      texture.colorSpace = THREE.SRGBColorSpace;
      // Building mipmaps of the 4096 × 2048 image takes seconds of the page's thread with software GL;
      // the globe shows it at about a third of its size, where linear filtering still reads well.
      texture.generateMipmaps = false;
      texture.minFilter = THREE.LinearFilter;
    }
    texture.anisotropy = 4;
    return texture;
  };
  const earth = new THREE.Mesh(
    new THREE.SphereGeometry(GLOBE_RADIUS, 128, 128),
    new THREE.MeshPhongMaterial({
      color: 0xffffff,
      map: load('earth-blue-marble.jpg', true),
      bumpMap: load('earth-topology.png'),
      bumpScale: 0.05,
      specularMap: load('earth-water.png'),
      specular: new THREE.Color(0x333333),
      shininess: 25,
    }),
  );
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
  const sun = new THREE.DirectionalLight(0xffffff, 2);
  sun.position.set(5, 3, 5);
  // Enough fill light that the side away from the lamp stays readable as a map.
  scene.add(sun, new THREE.AmbientLight(0x334466, 1.6));

  const select = (selected: number | null) => {
    markers.forEach((m, i) => {
      const [w, h] = i === selected ? SELECTED_LABEL_SCALE : LABEL_SCALE;
      m.label.scale.set(w, h, 1);
      m.dot.scale.setScalar(i === selected ? SELECTED_DOT_SCALE : 1);
    });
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
    if (spinning) earth.rotation.y += SPIN_PER_FRAME;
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
  });

  return {
    setAutoRotate(on) {
      spinning = on;
    },
    select,
    dispose() {
      stopClicks();
      stage.dispose();
    },
  };
}
