/** Not built yet: the pages arrive with their own change. */
export function ExhibitionDetailPage() {
  return <div className="min-h-[40vh]" data-page="ExhibitionDetailPage" />;
}

export default function ExhibitionPage() {
  return <div className="min-h-[40vh]" data-page="ExhibitionPage" />;
}
