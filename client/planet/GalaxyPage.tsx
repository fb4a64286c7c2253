/** Not built yet: the page arrives with its own change. */
export default function GalaxyPage() {
  return <div className="min-h-[40vh]" data-page="GalaxyPage" />;
}
