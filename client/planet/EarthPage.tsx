/** Not built yet: the page arrives with its own change. */
export default function EarthPage() {
  return <div className="min-h-[40vh]" data-page="EarthPage" />;
}
