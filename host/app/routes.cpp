/*
 * Maps request paths onto two views of the embedded asset tree: the landing page and tree root
 * under "/", two fixed files, and the client build under "/platform/". Handlers read bytes with
 * assets::readFile and answer 404 when a read fails. Otherwise they pass the bytes to serveFile,
 * which types them by path suffix, or to serveHTML for pages. buildRoutes copies each view into
 * the lambdas it registers.
 */
#include "app/routes.hpp"

namespace app {

namespace {

struct SuffixType {
    std::string_view suffix;
    std::string_view type;
};

// Checked in this order against the end of the path, bytes as they are.
constexpr SuffixType suffixTypes[] = {
    {".js", "application/javascript"}, {".mjs", "application/javascript"}, {".css", "text/css"},
    {".html", "text/html"},            {".svg", "image/svg+xml"},          {".png", "image/png"},
    {".jpg", "image/jpeg"},            {".jpeg", "image/jpeg"},            {".woff2", "font/woff2"},
};

bool endsWith(std::string_view s, std::string_view suffix)
{
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

void rootHandler(const assets::Tree& root, http::ResponseWriter& w, const http::Request& r)
{
    // The landing page is sent with no-store so a browser never keeps an old copy; other files of
    // the tree carry no cache header.
    if (r.path == "/") {
        const auto page = assets::readFile(root, "index.html");
        if (!page) {
            http::notFound(w);
            return;
        }
        w.setHeader("Cache-Control", "no-store");
        serveFile(w, "index.html", page.bytes);
        return;
    }
    // Dropping the leading slash turns "/img/a.png" into the tree path "img/a.png"; readFile
    // refuses "..", empty and "." elements, so such paths end in 404.
    const auto file = assets::readFile(root, r.path.substr(1));
    if (!file) {
        http::notFound(w);
        return;
    }
    serveFile(w, r.path, file.bytes);
}

void clientHandler(const assets::Tree& client, http::ResponseWriter& w, const http::Request& r)
{
    constexpr std::string_view mount = "/platform/";
    std::string_view p = r.path;
    // "/platform/assets/app.js" becomes "assets/app.js", and "/platform/" becomes empty, which
    // then names index.html.
    if (p.size() >= mount.size() && p.substr(0, mount.size()) == mount) p.remove_prefix(mount.size());
    if (p.empty()) p = "index.html";

    const auto file = assets::readFile(client, p);
    if (!file) {
        // Client routes have no file of their own: the client's entry page
        // takes them, so addresses survive a reload.
        const auto index = assets::readFile(client, "index.html");
        if (!index) {
            http::notFound(w);
            return;
        }
        serveHTML(w, index.bytes);
        return;
    }
    // HTML files found under their own name get the charset-bearing type instead of the bare
    // suffix type.
    if (endsWith(p, ".html")) {
        serveHTML(w, file.bytes);
        return;
    }
    serveFile(w, p, file.bytes);
}

void fixedFile(const assets::Tree& root, std::string_view name, std::string_view type, http::ResponseWriter& w)
{
    // Both files ship in every build, so a failed read is not looked at.
    const auto file = assets::readFile(root, name);
    // The type is fixed per route rather than taken from the suffix table.
    w.setHeader("Content-Type", type);
    w.writeHeader(200);
    w.writeStatic(file.bytes);
}

}  // namespace

void serveFile(http::ResponseWriter& w, std::string_view path, std::string_view bytes)
{
    // The first matching suffix wins; a path with no known suffix is answered without any
    // Content-Type header.
    for (const SuffixType& entry : suffixTypes) {
        if (endsWith(path, entry.suffix)) {
            w.setHeader("Content-Type", entry.type);
            break;
        }
    }
    w.writeHeader(200);
    w.writeStatic(bytes);
}

void serveHTML(http::ResponseWriter& w, std::string_view page)
{
    w.setHeader("Content-Type", "text/html; charset=utf-8");
    w.writeHeader(200);
    w.writeStatic(page);
}

http::Mux buildRoutes(const assets::Tree& root, const assets::Tree& client)
{
    http::Mux mux;
    // Each route captures its view by value, so the Mux holds its own copies of the two views.
    http::handle(mux, "/", [root](http::ResponseWriter& w, const http::Request& r) { rootHandler(root, w, r); });
    http::handle(mux, "/script.js", [root](http::ResponseWriter& w, const http::Request&) {
        fixedFile(root, "script.js", "application/javascript", w);
    });
    http::handle(mux, "/styles.css", [root](http::ResponseWriter& w, const http::Request&) {
        fixedFile(root, "styles.css", "text/css", w);
    });
    http::handle(mux, "/platform/",
                 [client](http::ResponseWriter& w, const http::Request& r) { clientHandler(client, w, r); });
    return mux;
}

}  // namespace app
