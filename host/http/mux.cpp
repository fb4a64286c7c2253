/*
 * Registers routes and sends each request to one of them. `handle` refuses patterns that do not
 * start with "/" and patterns already registered, so every stored pattern is non-empty. `serveMux`
 * first cleans the decoded path and may answer with a 301 instead of dispatching. Otherwise it
 * calls the route whose pattern matches the path and is longest, or answers not-found. Routes are
 * scanned linearly in the order they were registered.
 */
#include "http/mux.hpp"

#include <stdexcept>

#include "http/url.hpp"

namespace http {

namespace {

bool registered(const Mux& mux, std::string_view pattern)
{
    for (const Route& route : mux.routes) {
        if (route.pattern == pattern) return true;
    }
    return false;
}

const Route* match(const Mux& mux, std::string_view path)
{
    const Route* best = nullptr;
    for (const Route& route : mux.routes) {
        const std::string_view p = route.pattern;
        // A pattern ending in "/" matches any path with that prefix; any other pattern matches
        // only the same path. For path "/img/a.png", both "/" and "/img/" hit, and the longer
        // "/img/" wins.
        const bool hit = p.back() == '/' ? path.substr(0, p.size()) == p : path == p;
        if (hit && (!best || p.size() > best->pattern.size())) best = &route;
    }
    return best;
}

void redirectTo(ResponseWriter& w, const Request& r, std::string_view path)
{
    std::string url;
    // The path is escaped again and the raw query is kept unchanged, so the client asks for the
    // same resource again.
    escapePath(path, url);
    if (!r.rawQuery.empty()) url.append("?").append(r.rawQuery);
    redirect(w, r, url, 301);
}

}  // namespace

void handle(Mux& mux, std::string pattern, Handler handler)
{
    if (pattern.empty() || pattern.front() != '/') throw std::invalid_argument("http: invalid pattern " + pattern);
    if (registered(mux, pattern)) throw std::invalid_argument("http: multiple registrations for " + pattern);
    mux.routes.push_back(Route{std::move(pattern), std::move(handler)});
}

void serveMux(const Mux& mux, ResponseWriter& w, const Request& r)
{
    std::string cleaned;
    std::string_view path = r.path;
    if (!isCleanPath(path)) {
        cleaned = cleanPath(path);
        path = cleaned;
    }

    // "/dir" when only "/dir/" is registered: send the client to the subtree.
    if (path.back() != '/' && !registered(mux, path)) {
        for (const Route& route : mux.routes) {
            const std::string_view p = route.pattern;
            // For path "/dir", only a pattern of size 5 ending in "/" with prefix "/dir"
            // qualifies, which is "/dir/".
            if (p.size() == path.size() + 1 && p.back() == '/' && p.substr(0, path.size()) == path) {
                redirectTo(w, r, p);
                return;
            }
        }
    }
    // Set only when cleaning changed the path: the client is sent to the cleaned form, and no
    // handler sees the unclean one.
    if (path != r.path) {
        redirectTo(w, r, path);
        return;
    }

    if (const Route* route = match(mux, path)) {
        route->handler(w, r);
        return;
    }
    notFound(w);
}

}  // namespace http
