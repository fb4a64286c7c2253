import { Sparkles } from 'lucide-react';
import { buildGalaxy } from './galaxy/buildGalaxy';
import { GALAXY_CARDS, GALAXY_FIGURES } from './galaxy/model';
import { FigurePanel, InfoCards, PlanetHeader, SceneBox } from './PlanetParts';

/** The Milky Way as a slowly turning barred spiral, with cards and key figures. */
export default function GalaxyPage() {
  return (
    <div className="pb-20">
      <PlanetHeader
        crumb="银河系"
        icon={Sparkles}
        caption="Milky Way"
        heading="银河系"
        line="棒旋星系 · 直径10万光年 · 1000-4000亿颗恒星 · 四条主旋臂"
        wash="bg-gradient-to-br from-indigo-50 via-white to-violet-50 dark:from-indigo-950/60 dark:via-slate-900 dark:to-violet-950/40"
      />
      <div className="mx-auto mt-8 max-w-7xl space-y-8 px-4 sm:px-6 lg:px-8">
        <SceneBox build={buildGalaxy} label="银河系三维模型" />
        <InfoCards cards={GALAXY_CARDS} />
        <FigurePanel title="关键数据" figures={GALAXY_FIGURES} />
      </div>
    </div>
  );
}
