/** Not built yet: the page arrives with its own change. */
export default function ToolsPage() {
  return <div className="min-h-[40vh]" data-page="ToolsPage" />;
}
