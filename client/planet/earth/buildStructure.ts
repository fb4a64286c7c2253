import * as THREE from 'three';
import { mergeGeometries } from 'three/examples/jsm/utils/BufferGeometryUtils.js';
import { shellPoints } from '../three/points';
import { pointCloud, polyline, textSprite } from '../three/objects';
import { createStage, onCleanClick } from '../three/stage';
import type { SceneHandle } from '../three/useThreeScene';
import { BOUNDARIES, CAMERA_POSITION, LABELS, LAYERS, NORTH_PHI_LENGTH, NORTH_PHI_START, glowIntensity } from './model';

export interface StructureHandle extends SceneHandle {
  /** Lights the selected layer (or the start state for none). */
  highlight(selected: number | null): void;
}

/** The Earth's interior with a wedge cut out of its northern half; clicking a layer reports its index. */
export function buildStructure(container: HTMLElement, onPick: (layer: number) => void): StructureHandle {
  const stage = createStage(container, { background: 0x0a1628, fov: 35, near: 0.1, far: 30, camera: CAMERA_POSITION });
  const { scene, camera, controls, renderer } = stage;
  controls.enableDamping = true;
  controls.dampingFactor = 0.08;
  controls.minDistance = 2;
  controls.maxDistance = 6;
  controls.autoRotate = false;

  // Only the crust's outer surface and the three flat cut faces of every layer can be seen: the
  // nested spheres inside are never drawn, so each pixel is shaded once.
  const materials = LAYERS.map(
    (layer) =>
      new THREE.MeshStandardMaterial({
        color: layer.color,
        roughness: layer.roughness,
        metalness: layer.metalness,
        emissive: layer.emissive,
        // The cut faces lie under the boundary strips; keep the strips on top.
        polygonOffset: true,
        polygonOffsetFactor: 1,
        polygonOffsetUnits: 1,
      }),
  );
  const pickables: THREE.Mesh[] = [];
  const add = (mesh: THREE.Mesh, layer: number) => {
    mesh.userData.layer = layer;
    pickables.push(mesh);
    scene.add(mesh);
  };
  const crust = LAYERS[0];
  const crustSurface = mergeGeometries([
    new THREE.SphereGeometry(crust.outer, 64, 32, 0, 2 * Math.PI, Math.PI / 2, Math.PI / 2),
    new THREE.SphereGeometry(crust.outer, 64, 32, NORTH_PHI_START, NORTH_PHI_LENGTH, 0, Math.PI / 2),
  ]);
  add(new THREE.Mesh(crustSurface, materials[0]), 0);

  // The wedge's three faces: x = 0, z = 0 and the equatorial floor y = 0. Each layer's three
  // quarter rings, and all the boundary strips, are one geometry apiece: one draw each.
  const faces = [
    new THREE.Euler(0, 0, 0), // the face z = 0
    new THREE.Euler(0, -Math.PI / 2, 0), // the face x = 0
    new THREE.Euler(Math.PI / 2, 0, 0), // the equatorial floor y = 0
  ];
  const onFaces = (inner: number, outer: number) =>
    faces.map((turn) => new THREE.RingGeometry(inner, outer, 32, 1, 0, Math.PI / 2).applyMatrix4(new THREE.Matrix4().makeRotationFromEuler(turn)));
  const capMaterials = materials.map((m) => {
    const cap = m.clone();
    cap.side = THREE.DoubleSide;
    return cap;
  });
  LAYERS.forEach((layer, index) => add(new THREE.Mesh(mergeGeometries(onFaces(layer.inner, layer.outer)), capMaterials[index]), index));

  // Pale quarter-circle strips where each boundary meets the three faces of the wedge.
  const strips = mergeGeometries(BOUNDARIES.flatMap((r) => onFaces(r - 0.008, r + 0.008)));
  scene.add(new THREE.Mesh(strips, new THREE.MeshBasicMaterial({ color: 0x88ccff, transparent: true, opacity: 0.5, side: THREE.DoubleSide, depthWrite: false })));

  for (const label of LABELS) {
    const end = label.at.map((v) => v * 0.85) as [number, number, number];
    const leader = polyline([label.anchor, end], label.color, 0.6);
    leader.renderOrder = 9;
    (leader.material as THREE.Material).depthTest = false;
    scene.add(leader);
    const sprite = textSprite(
      [{ text: label.text, font: 'bold 34px', color: label.color, x: 8, y: 32, align: 'left', shadow: { blur: 8, offset: 2 } }],
      { canvas: [256, 64], scale: [0.5, 0.125], onTop: true },
    );
    // Left-aligned text: shift the sprite so the text starts at the label point.
    sprite.center.set(0, 0.5);
    sprite.position.set(...label.at);
    scene.add(sprite);
  }

  const key = new THREE.DirectionalLight(0xffffff, 4);
  key.position.set(3, 4, 5);
  const fill = new THREE.DirectionalLight(0x8899cc, 1.5);
  fill.position.set(-3, -1, -2);
  scene.add(key, fill, new THREE.AmbientLight(0x445566, 2.5));
  scene.add(pointCloud(shellPoints(400, 5, 8), { size: 0.03, color: 0xffffff, opacity: 0.5 }));

  const highlight = (selected: number | null) => {
    LAYERS.forEach((_, layer) => {
      materials[layer].emissiveIntensity = glowIntensity(layer, selected);
      capMaterials[layer].emissiveIntensity = glowIntensity(layer, selected);
    });
    stage.invalidate();
  };
  highlight(null);

  const raycaster = new THREE.Raycaster();
  const stopClicks = onCleanClick(renderer.domElement, (ndc) => {
    raycaster.setFromCamera(ndc, camera);
    const hit = raycaster.intersectObjects(pickables, false)[0];
    // A click on empty space keeps the current selection.
    if (hit) onPick(hit.object.userData.layer as number);
  });

  // Still unless the camera moves or a layer is chosen.
  stage.start(() => false);
  return {
    highlight,
    dispose() {
      stopClicks();
      stage.dispose();
    },
  };
}
