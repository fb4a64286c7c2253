#!/usr/bin/python3
"""Makes the three equirectangular Earth textures of the globe view.

    tools/make-earth-textures.py [MARBLE_DATA_DIR]

Run by hand (not part of the build); the outputs are committed under
client/public/assets/earth/ so that builds need no download.

Needs the Debian packages python3-pil and python3-numpy, the Debian package
marble-qt-data (installed, or unpacked with `apt-get download marble-qt-data &&
dpkg-deb -x marble-qt-data_*.deb DIR`, then pass DIR/usr/share/marble/data)
and the client's npm packages (world-atlas).

- earth-blue-marble.jpg 4096 x 2048: NASA Blue Marble imagery with bathymetry
  (marble-qt-data maps/earth/bluemarble/bluemarble.jpg, 2700 x 1350, public
  domain), scaled up with a Lanczos filter. Its Southern Ocean shows a darker
  block where that compilation has no shaded bathymetry; it is left as it is.
- earth-topology.png 2048 x 1024, grey: the relief of the Atlas map theme
  (marble-qt-data maps/earth/srtm, tile level 2, 8 x 4 tiles of 675 px, public
  domain), brighter is higher.
- earth-water.png 1600 x 800, grey: water white, land black, rasterised from the
  Natural Earth 1:50m land polygons of npm's world-atlas (public domain data).
"""
import json
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'client', 'public', 'assets', 'earth')
WORLD_ATLAS = os.path.join(ROOT, 'client', 'node_modules', 'world-atlas', 'land-50m.json')


def blue_marble(data_dir):
    src = Image.open(os.path.join(data_dir, 'maps', 'earth', 'bluemarble', 'bluemarble.jpg')).convert('RGB')
    img = src.resize((4096, 2048), Image.LANCZOS)
    img.save(os.path.join(OUT, 'earth-blue-marble.jpg'), quality=80, optimize=True, progressive=True)


def topology(data_dir):
    base = os.path.join(data_dir, 'maps', 'earth', 'srtm', '2')
    tile = 675
    mosaic = Image.new('L', (tile * 8, tile * 4))
    for row in range(4):
        for col in range(8):
            part = Image.open(os.path.join(base, f'{row:06d}', f'{row:06d}_{col:06d}.jpg')).convert('L')
            mosaic.paste(part, (col * tile, row * tile))
    img = mosaic.resize((2048, 1024), Image.LANCZOS)
    # 64 grey levels are plenty for a bump map and keep the file small.
    img = img.point(lambda v: (v // 4) * 4 + 2)
    img.save(os.path.join(OUT, 'earth-topology.png'), optimize=True)


def decode_arcs(topo):
    sx, sy = topo['transform']['scale']
    tx, ty = topo['transform']['translate']
    arcs = []
    for arc in topo['arcs']:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def ring_points(arcs, indexes):
    points = []
    for i in indexes:
        arc = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
        points.extend(arc if not points else arc[1:])
    return points


def unwrap(ring):
    """The ring with longitudes made continuous across the antimeridian; a ring
    round a pole (Antarctica) is closed along that pole."""
    out = [ring[0]]
    for lon, lat in ring[1:]:
        prev = out[-1][0]
        while lon - prev > 180:
            lon -= 360
        while lon - prev < -180:
            lon += 360
        out.append((lon, lat))
    span = out[-1][0] - out[0][0]
    if abs(span) > 180:
        pole = -90 if sum(lat for _, lat in out) < 0 else 90
        out += [(out[-1][0], pole), (out[0][0], pole)]
    return out


def water_mask():
    with open(WORLD_ATLAS, encoding='utf-8') as f:
        topo = json.load(f)
    arcs = decode_arcs(topo)
    width, height, ss = 1600, 800, 4
    img = Image.new('L', (width * ss, height * ss), 255)
    draw = ImageDraw.Draw(img)

    def px(lon, lat):
        return ((lon + 180) / 360 * width * ss, (90 - lat) / 180 * height * ss)

    geoms = topo['objects']['land']['geometries']
    for geom in geoms:
        polygons = geom['arcs'] if geom['type'] == 'MultiPolygon' else [geom['arcs']]
        for polygon in polygons:
            # Outer ring land, holes (inland seas and lakes of the land set) water again;
            # each drawn once more a turn east and west so rings across 180° wrap round.
            for k, ring in enumerate(polygon):
                points = unwrap(ring_points(arcs, ring))
                for shift in (-360, 0, 360):
                    draw.polygon([px(lon + shift, lat) for lon, lat in points], fill=0 if k == 0 else 255)
    img.resize((width, height), Image.LANCZOS).save(os.path.join(OUT, 'earth-water.png'), optimize=True)


def main():
    data_dir = sys.argv[1] if len(sys.argv) > 1 else '/usr/share/marble/data'
    os.makedirs(OUT, exist_ok=True)
    blue_marble(data_dir)
    topology(data_dir)
    water_mask()
    for name in sorted(os.listdir(OUT)):
        path = os.path.join(OUT, name)
        with Image.open(path) as im:
            print(f'{name}: {im.size[0]} x {im.size[1]} {im.mode}, {os.path.getsize(path) // 1024} KiB')


if __name__ == '__main__':
    main()
