// Any bytes as a request target, through target splitting, percent-decoding
// and the route table over the fixture tree. The answer must be the one a
// plain reading of the target (written here, apart from the host's own code)
// gives: the same status, the same file of the tree, the same redirect.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fixture.hpp"
#include "http/mux.hpp"
#include "http/url.hpp"

namespace {

// The client folder as a prefix of root-relative paths, used to find client files by full path.
constexpr std::string_view clientPrefix = "quarnel-platform/dist/";
constexpr std::string_view notFoundBody = "404 page not found\n";

int hexDigit(char c)
{
    if ('0' <= c && c <= '9') return c - '0';
    if ('a' <= c && c <= 'f') return 10 + c - 'a';
    if ('A' <= c && c <= 'F') return 10 + c - 'A';
    return -1;
}

struct Parsed {
    std::string path;  // decoded
    std::string query;
};

// The request target as origin form or absolute form; nothing when the
// target is neither or carries a broken escape.
std::optional<Parsed> parseTarget(std::string_view target)
{
    std::string_view pathAndQuery;
    if (!target.empty() && target[0] == '/') {
        pathAndQuery = target;
    } else {
        std::size_t i = 0;
        auto letter = [](char c) { return ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z'); };
        if (target.empty() || !letter(target[0])) return std::nullopt;
        while (i < target.size() && (letter(target[i]) || ('0' <= target[i] && target[i] <= '9') ||
                                     target[i] == '+' || target[i] == '-' || target[i] == '.'))
            ++i;
        if (target.substr(i, 3) != "://") return std::nullopt;
        i += 3;
        while (i < target.size() && target[i] != '/' && target[i] != '?') ++i;  // the authority
        pathAndQuery = target.substr(i);
    }
    Parsed out;
    std::size_t i = 0;
    for (; i < pathAndQuery.size() && pathAndQuery[i] != '?'; ++i) {
        if (pathAndQuery[i] != '%') {
            out.path += pathAndQuery[i];
            continue;
        }
        // A '%' needs two hex digits after it, so "%4" at the end or "%4?" fails; only the path is
        // decoded, and the query is kept raw.
        if (i + 2 >= pathAndQuery.size()) return std::nullopt;
        const int hi = hexDigit(pathAndQuery[i + 1]), lo = hexDigit(pathAndQuery[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.path += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    if (i < pathAndQuery.size()) out.query = std::string(pathAndQuery.substr(i + 1));
    return out;
}

// Resolves "." and ".." and drops empty elements; a final slash stays.
std::string canonical(const std::string& path)
{
    std::vector<std::string> stack;
    std::string elem;
    // Running to i == size flushes the last element, e.g. "/a/./b/../c/" yields "/a/c/" and "/.."
    // yields "/".
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') {
            elem += path[i];
            continue;
        }
        if (elem == "..") {
            if (!stack.empty()) stack.pop_back();
        } else if (!elem.empty() && elem != ".") {
            stack.push_back(elem);
        }
        elem.clear();
    }
    std::string out;
    for (const std::string& e : stack) out += "/" + e;
    // Returning here keeps path.back() from being read on an empty path.
    if (out.empty()) return "/";
    if (path.back() == '/') out += '/';
    return out;
}

const assets::File* fileAt(std::string_view path)
{
    const assets::Tree& tree = fixtureTree();
    // A plain linear scan, kept apart from the host's bisection so both lookups are checked
    // against each other.
    for (const assets::File* f = tree.first; f != tree.last; ++f) {
        if (f->path == path) return f;
    }
    return nullptr;
}

struct Expected {
    int status = 0;
    std::string_view body;  // for 200 and 404
    bool html = false;      // served as "text/html; charset=utf-8"
    std::string location;   // the cleaned path, for 301
};

Expected expectedAnswer(const Parsed& p)
{
    const std::string clean = canonical(p.path);
    // Checked first because "/platform" is already canonical, yet the route answers it with a
    // redirect to the slash form.
    if (clean == "/platform") return {301, {}, false, "/platform/"};
    // Any uncanonical path, e.g. "//x" or "/a/../b", is answered with a redirect to its cleaned
    // form.
    if (clean != p.path) return {301, {}, false, clean};

    if (p.path.rfind("/platform/", 0) == 0) {
        // 10 is the length of "/platform/".
        std::string rest = p.path.substr(10);
        if (rest.empty()) rest = "index.html";
        const assets::File* f = fileAt(std::string(clientPrefix) + rest);
        // A client path with no file falls back to the entry page, so it counts as HTML, as do
        // files ending in ".html".
        const bool html = !f || (rest.size() >= 5 && rest.substr(rest.size() - 5) == ".html");
        if (!f) f = fileAt(std::string(clientPrefix) + "index.html");
        return {200, f->bytes, html, {}};
    }
    if (p.path == "/script.js") return {200, fileAt("script.js")->bytes, false, {}};
    if (p.path == "/styles.css") return {200, fileAt("styles.css")->bytes, false, {}};
    if (p.path == "/") return {200, fileAt("index.html")->bytes, false, {}};
    // Any other exact root-relative file of the tree is served; everything else gets the 404 body.
    if (const assets::File* f = fileAt(p.path.substr(1))) return {200, f->bytes, false, {}};
    return {404, notFoundBody, false, {}};
}

// Bytes a Location path may carry as they are: RFC 3986 path characters.
bool locationByte(unsigned char c)
{
    if (('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9')) return true;
    // '%' is allowed because escaped bytes are written as percent triples.
    return std::string_view("-._~!$&'()*+,;=:@/%").find(static_cast<char>(c)) != std::string_view::npos;
}

struct Answer {
    int status;
    std::string body;
    std::optional<std::string> location;
    std::optional<std::string> type;
};

Answer ask(std::string_view target, const Parsed& parsed)
{
    const http::Target t = http::splitTarget(target);
    std::string path;
    // The host's own splitting and decoding must accept every target parseTarget accepts and must
    // give the same path and query.
    if (!t.ok || t.asterisk || !http::percentDecode(t.path, path)) finding("target refused", target);
    if (path != parsed.path || t.query != parsed.query) finding("decoded differently", target);
    http::ResponseWriter w;
    http::serveMux(fixtureRoutes(), w, http::Request{"GET", target, path, t.query});
    // The writer is finished before status, body and headers are read back.
    w.finish();
    Answer a{w.status(), std::string(w.body()), {}, {}};
    if (const auto v = w.header("Location")) a.location = std::string(*v);
    if (const auto v = w.header("Content-Type")) a.type = std::string(*v);
    return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view target(reinterpret_cast<const char*>(data), size);
    const std::optional<Parsed> parsed = parseTarget(target);
    // Targets parseTarget refuses must be refused by the host too, apart from the asterisk form.
    if (!parsed) {
        // "*" is the server's own business (OPTIONS *); anything else is refused.
        const http::Target t = http::splitTarget(target);
        std::string path;
        if (t.ok && !t.asterisk && http::percentDecode(t.path, path)) finding("accepted a bad target", target);
        return 0;
    }

    const Expected want = expectedAnswer(*parsed);
    const Answer got = ask(target, *parsed);
    if (got.status != want.status) finding("status", target);

    // A redirect's path must hold only path characters and decode to the expected clean path. It
    // must carry the query unchanged, and requesting it must not redirect again.
    if (want.status == 301) {
        const std::string& loc = *got.location;
        const std::size_t q = loc.find('?');
        const std::string_view locPath = std::string_view(loc).substr(0, q);
        for (const char c : locPath) {
            if (!locationByte(static_cast<unsigned char>(c))) finding("unescaped byte in Location", loc);
        }
        const std::optional<Parsed> back = parseTarget(locPath);
        if (!back || back->path != want.location) finding("Location names another path", loc);
        const std::string query = q == std::string::npos ? std::string() : loc.substr(q + 1);
        if (query != parsed->query) finding("Location lost the query", loc);
        // Following the redirect lands: a clean path is never sent on again.
        const Answer next = ask(loc, *parseTarget(loc));
        if (next.status == 301) finding("redirect loop", loc);
        return 0;
    }
    // Other answers carry no Location and hold exactly the expected bytes, and client pages must
    // carry the HTML type with charset.
    if (got.location) finding("Location on a non-redirect", target);
    if (got.body != want.body) finding("body is not the expected file", target);
    if (want.html && got.type != "text/html; charset=utf-8") finding("client page not typed as HTML", target);
    return 0;
}
