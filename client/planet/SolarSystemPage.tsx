/** Not built yet: the page arrives with its own change. */
export default function SolarSystemPage() {
  return <div className="min-h-[40vh]" data-page="SolarSystemPage" />;
}
