/*
 * Builds one response in a reusable writer. Header names and values are appended to one arena
 * string and addressed by offset and length spans; fields are found by a linear, case-insensitive
 * scan. The body starts as a reference to the first static block and turns into an owned copy once
 * anything else is appended. `finish` fills in the status and a sniffed type before the server
 * writes out the result. The free functions build the standard not-found and redirect replies
 * through the same calls.
 */
#include "http/response.hpp"

#include "http/sniff.hpp"
#include "http/url.hpp"

namespace http {

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // ASCII only: adding 32 maps 'A' (65) to 'a' (97); other bytes, non-ASCII ones included,
        // compare unchanged.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

ResponseWriter::Span ResponseWriter::store(std::string_view s)
{
    // The offset is the arena size before the append, so the span covers exactly the bytes
    // appended next.
    Span span{static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(s.size())};
    arena_.append(s);
    return span;
}

ResponseWriter::Slot* ResponseWriter::find(std::string_view name)
{
    for (Slot& s : fields_) {
        if (equalsIgnoreCase(view(s.name), name)) return &s;
    }
    return nullptr;
}

const ResponseWriter::Slot* ResponseWriter::find(std::string_view name) const
{
    for (const Slot& s : fields_) {
        if (equalsIgnoreCase(view(s.name), name)) return &s;
    }
    return nullptr;
}

void ResponseWriter::setHeader(std::string_view name, std::string_view value)
{
    if (status_ != 0) return;
    if (Slot* s = find(name)) {
        // The old value's bytes stay in the arena, unreferenced, until `reset`.
        s->value = store(value);
        return;
    }
    const Span n = store(name);
    fields_.push_back(Slot{n, store(value)});
}

std::optional<std::string_view> ResponseWriter::header(std::string_view name) const
{
    if (const Slot* s = find(name)) return view(s->value);
    return std::nullopt;
}

void ResponseWriter::writeHeader(int status)
{
    if (status_ == 0) status_ = status;
}

void ResponseWriter::write(std::string_view bytes)
{
    writeHeader(200);
    if (!usesOwned_) {
        // The static block is copied in first so the body keeps its order: writeStatic("a") then
        // write("b") gives "ab".
        owned_.assign(static_);
        static_ = {};
        usesOwned_ = true;
    }
    owned_.append(bytes);
}

void ResponseWriter::writeStatic(std::string_view bytes)
{
    writeHeader(200);
    if (!usesOwned_ && static_.empty()) {
        static_ = bytes;
        return;
    }
    write(bytes);
}

std::string_view ResponseWriter::body() const
{
    return usesOwned_ ? std::string_view(owned_) : static_;
}

void ResponseWriter::finish()
{
    const std::string_view b = body();
    // This stores the field directly rather than through `setHeader`, which would ignore it once
    // the handler has set a status.
    if (!b.empty() && !find("Content-Type")) {
        const std::string_view type = detectContentType(b);
        const Span n = store("Content-Type");
        fields_.push_back(Slot{n, store(type)});
    }
    writeHeader(200);
}

// Clearing keeps the buffers' capacity for the next request.
void ResponseWriter::reset()
{
    status_ = 0;
    arena_.clear();
    fields_.clear();
    static_ = {};
    owned_.clear();
    usesOwned_ = false;
}

void notFound(ResponseWriter& w)
{
    // The headers come before writeHeader(404), because `setHeader` is ignored after it; the later
    // implicit 200 inside `writeStatic` loses to the 404.
    w.setHeader("Content-Type", "text/plain; charset=utf-8");
    w.setHeader("X-Content-Type-Options", "nosniff");
    w.writeHeader(404);
    w.writeStatic("404 page not found\n");
}

void redirect(ResponseWriter& w, const Request& r, std::string_view url, int status)
{
    // A type the caller already set is not overwritten, and that caller gets no generated body.
    const bool hadType = w.header("Content-Type").has_value();
    w.setHeader("Location", url);
    if (!hadType && (r.method == "GET" || r.method == "HEAD")) w.setHeader("Content-Type", "text/html; charset=utf-8");
    w.writeHeader(status);
    if (!hadType && r.method == "GET") {
        std::string body = "<a href=\"";
        htmlEscape(url, body);
        body.append("\">").append(statusText(status)).append("</a>.\n\n");
        // The body is a local string, so it must be copied with `write` rather than kept by
        // `writeStatic`.
        w.write(body);
    }
}

std::string_view statusText(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Request Entity Too Large";
    case 414: return "Request URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    // Codes not listed give an empty reason phrase.
    default: return "";
    }
}

}  // namespace http
