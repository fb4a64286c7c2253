import { useMemo, useState } from 'react';
import type { Feature, MultiPolygon } from 'geojson';
import L from 'leaflet';
import { GeoJSON, MapContainer, Marker, Popup, TileLayer, useMapEvents } from 'react-leaflet';
import { bbox, feature } from 'topojson-client';
import land110m from 'world-atlas/land-110m.json';
import 'leaflet/dist/leaflet.css';
import {
  LANDMARKS,
  MAP_CENTER,
  MAP_ZOOM,
  OFFLINE_DETAIL,
  OFFLINE_NOTE,
  TILE_ATTRIBUTION,
  TILE_SUBDOMAINS,
  nearestLandmark,
  splitPolygons,
  tileStatus,
  type Landmark,
  type Position,
} from './model';

// Natural Earth land under the tiles: the map stays readable when the tile server cannot be reached.
type Topology = Parameters<typeof bbox>[0];
// Cut at ±180°, or the islands and coasts that cross it (Fiji, Chukotka, Antarctica) draw lines across the map.
const LAND_SOURCE = feature(land110m as unknown as Topology, 'land') as unknown as {
  features: Array<{ geometry: { type: 'Polygon' | 'MultiPolygon'; coordinates: Position[][][] } }>;
};
const LAND: Feature<MultiPolygon> = {
  type: 'Feature',
  properties: {},
  geometry: { type: 'MultiPolygon', coordinates: LAND_SOURCE.features.flatMap((f) => splitPolygons(f.geometry)) },
};
const LAND_STYLE = { color: '#7c9a6a', weight: 0.6, fillColor: '#dfe8cf', fillOpacity: 1 };

function markerIcon(l: Landmark): L.DivIcon {
  return L.divIcon({
    className: '',
    html: `<span style="display:block;width:14px;height:14px;border-radius:9999px;background:${l.color};border:2px solid #fff;box-shadow:0 1px 4px rgba(0,0,0,.45);box-sizing:border-box"></span>`,
    iconSize: [14, 14],
    iconAnchor: [7, 7],
    popupAnchor: [0, -10],
  });
}

function ClickToPick({ onSelect }: { onSelect: (index: number) => void }) {
  useMapEvents({
    click(event) {
      const hit = nearestLandmark(event.latlng.lat, event.latlng.lng);
      if (hit !== null) onSelect(hit);
    },
  });
  return null;
}

export interface FlatMapProps {
  tileUrl: string;
  onSelect: (index: number) => void;
}

/** The flat world map: tiles from the configured server over a bundled land layer, with the fifteen landmarks. */
export default function FlatMap({ tileUrl, onSelect }: FlatMapProps) {
  const icons = useMemo(() => LANDMARKS.map(markerIcon), []);
  const [tiles, setTiles] = useState({ loaded: 0, failed: 0 });
  const status = tileStatus(tiles.loaded, tiles.failed, typeof navigator === 'undefined' ? true : navigator.onLine);
  return (
    <div className="relative">
      <MapContainer
        center={[MAP_CENTER[0], MAP_CENTER[1]]}
        zoom={MAP_ZOOM}
        zoomControl={false}
        worldCopyJump
        className="h-[520px] w-full rounded-2xl"
        style={{ background: '#a9cde6' }}
        aria-label="世界地形平面地图"
      >
        <GeoJSON data={LAND} style={LAND_STYLE} interactive={false} attribution="Natural Earth" />
        <TileLayer
          key={tileUrl}
          url={tileUrl}
          subdomains={TILE_SUBDOMAINS}
          attribution={TILE_ATTRIBUTION}
          eventHandlers={{
            tileload: () => setTiles((t) => (t.loaded > 0 ? t : { ...t, loaded: 1 })),
            tileerror: () => setTiles((t) => (t.failed > 0 ? t : { ...t, failed: 1 })),
          }}
        />
        {LANDMARKS.map((l, i) => (
          <Marker key={l.name} position={[l.lat, l.lon]} icon={icons[i]} title={l.name} eventHandlers={{ click: () => onSelect(i) }}>
            <Popup>
              <strong>{l.name}</strong>
              <br />
              <span style={{ fontSize: 12, color: '#64748b' }}>{l.desc}</span>
            </Popup>
          </Marker>
        ))}
        <ClickToPick onSelect={onSelect} />
      </MapContainer>
      {status === 'offline' ? (
        <div role="status" className="pointer-events-none absolute left-3 top-3 z-[1000] max-w-[80%] rounded-lg bg-slate-900/85 px-3 py-1.5 text-white shadow">
          <span className="text-sm font-bold">{OFFLINE_NOTE}</span>
          <span className="ml-2 text-xs text-slate-200">{OFFLINE_DETAIL}</span>
        </div>
      ) : null}
    </div>
  );
}
