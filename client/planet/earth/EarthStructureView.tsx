import { useEffect, useState } from 'react';
import { NoWebGlNotice, useThreeScene } from '../three/useThreeScene';
import { buildStructure } from './buildStructure';
import { LAYERS, hexColor } from './model';

/** The cutaway of the Earth's interior; clicking a layer shows its facts. */
export default function EarthStructureView() {
  const [selected, setSelected] = useState<number | null>(null);
  const { containerRef, handle, failed, ready } = useThreeScene((container) => buildStructure(container, setSelected));
  useEffect(() => handle.current?.highlight(selected), [handle, selected, ready]);
  const layer = selected === null ? null : LAYERS[selected];

  return (
    // The facts stand beside the cutaway on wide screens and below it on narrow ones, never over the model.
    <div className="lg:flex lg:gap-4">
      <div className="relative h-[520px] overflow-hidden rounded-2xl bg-[#0a1628] lg:flex-1">
        <div ref={containerRef} className="absolute inset-0" role="img" aria-label="地球内部圈层三维剖面" data-scene="地球内部圈层三维剖面" data-ready={ready} />
        {failed ? <NoWebGlNotice /> : null}
        {/* The layers as buttons too, so the cutaway can be explored from the keyboard. */}
        <div className="absolute left-3 top-3 flex flex-wrap gap-1.5" role="group" aria-label="选择圈层">
          {LAYERS.map((l, i) => (
            <button
              key={l.name}
              type="button"
              aria-pressed={selected === i}
              onClick={() => setSelected(i)}
              className={`rounded-full px-2.5 py-1 text-xs font-semibold transition ${
                selected === i ? 'bg-white text-slate-900' : 'bg-white/10 text-slate-200 hover:bg-white/20'
              }`}
            >
              {l.name}
            </button>
          ))}
        </div>
        <p className="absolute bottom-3 right-3 text-xs text-slate-400">拖拽旋转 · 点击圈层查看详情</p>
    </div>
      {layer ? (
        <section aria-label={`${layer.name}资料`} data-testid="layer-facts" className="mt-3 rounded-xl bg-slate-900 p-4 text-white lg:mt-0 lg:w-80 lg:shrink-0 lg:self-start">
          <div className="flex items-center gap-2">
            <span className="h-3 w-3 rounded-full" style={{ background: hexColor(layer.color) }} aria-hidden="true" />
            <h3 className="font-bold">{layer.name}</h3>
            <span className="rounded-full bg-white/10 px-2 py-0.5 text-xs text-slate-200">{layer.state}</span>
          </div>
          <dl className="mt-2 grid grid-cols-2 gap-2 text-sm">
            <div className="flex flex-col-reverse rounded-lg bg-white/5 p-2">
              <dd className="font-semibold">{layer.thickness}</dd>
              <dt className="text-xs text-slate-400">厚度</dt>
            </div>
            <div className="flex flex-col-reverse rounded-lg bg-white/5 p-2">
              <dd className="font-semibold">{layer.temp}</dd>
              <dt className="text-xs text-slate-400">温度</dt>
            </div>
          </dl>
          <p className="mt-2 text-sm leading-relaxed text-slate-300">{layer.desc}</p>
        </section>
      ) : null}
    </div>
  );
}
