/*
 * Parses request targets and derives decoded, canonical and escaped forms of their paths.
 * splitTarget returns views into its argument, so the target must outlive the result;
 * percentDecode and cleanPath produce owned strings, isCleanPath tells without allocating whether
 * cleaning would change a path, and escapePath and htmlEscape append to the caller's buffer
 * without clearing it.
 */
#include "http/url.hpp"

#include <vector>

namespace http {

namespace {

// Value of one hex digit in either case, or -1 for any other byte, which percentDecode treats as a
// malformed escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Target splitTarget(std::string_view target)
{
    Target t;
    // Checked first because "*" has no leading slash and would otherwise fail the absolute-form
    // test.
    if (target == "*") {
        t.ok = t.asterisk = true;
        return t;
    }
    std::string_view rest = target;
    if (rest.empty()) return t;
    // Absolute form: the scheme before "://" must start with a letter and hold only letters,
    // digits, "+", "-" or "."; no "://", or one at the very start, leaves ok false.
    if (rest.front() != '/') {
        const std::size_t colon = rest.find("://");
        if (colon == std::string_view::npos || colon == 0) return t;
        for (std::size_t i = 0; i < colon; ++i) {
            const char c = rest[i];
            const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
            if (!(alpha || (i > 0 && other))) return t;
        }
        rest.remove_prefix(colon + 3);
        const std::size_t pathStart = rest.find_first_of("/?");
        rest = pathStart == std::string_view::npos ? std::string_view{} : rest.substr(pathStart);
    }
    // Only the first "?" splits; any later ones stay in the query.
    const std::size_t q = rest.find('?');
    t.path = rest.substr(0, q);
    if (q != std::string_view::npos) t.query = rest.substr(q + 1);
    t.ok = true;
    return t;
}

bool percentDecode(std::string_view in, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c != '%') {
            out.push_back(c);
            continue;
        }
        // Both hex digits must exist: in "/%4" the escape at index 1 needs index 3, which is past
        // the end.
        if (i + 2 >= in.size()) return false;
        const int hi = hexValue(in[i + 1]);
        const int lo = hexValue(in[i + 2]);
        if (hi < 0 || lo < 0) return false;
        // Decoded bytes, "/" and NUL included, are written as they are.
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return true;
}

std::string cleanPath(std::string_view path)
{
    if (path.empty()) return "/";
    std::vector<std::string_view> elems;
    std::string_view rest = path;
    // Empty and "." elements are dropped, and ".." removes the previous element but never climbs
    // above the root, so "/a/../../b" becomes "/b".
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view elem = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (elem.empty() || elem == ".") continue;
        if (elem == "..") {
            if (!elems.empty()) elems.pop_back();
            continue;
        }
        elems.push_back(elem);
    }
    std::string out;
    out.reserve(path.size() + 1);
    for (std::string_view e : elems) out.append("/").append(e);
    if (out.empty()) return "/";
    // A trailing slash, or a trailing "." / ".." element, that named a folder keeps
    // the slash only when the request had one.
    if (path.back() == '/') out.push_back('/');
    return out;
}

bool isCleanPath(std::string_view path)
{
    if (path.empty() || path.front() != '/') return false;
    // Scan elements between slashes: none may be empty (except a final one,
    // which is the trailing slash), ".", or "..".
    std::size_t start = 1;
    // The inclusive bound lets a path ending in "/" yield its final empty element, which passes;
    // "/" alone ends after that one element.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        const std::string_view elem = path.substr(start, end - start);
        if (elem == "." || elem == "..") return false;
        if (elem.empty() && slash != std::string_view::npos) return false;  // "//"
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

void escapePath(std::string_view path, std::string& out)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        // Every other byte, including "%", "?" and space, becomes %XX with upper-case hex, so
        // UTF-8 "é" becomes "%C3%A9".
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~' || c == '/' || c == '$' || c == '&' ||
                           c == '+' || c == ',' || c == ':' || c == ';' || c == '=' || c == '@';
        if (plain) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
}

void htmlEscape(std::string_view text, std::string& out)
{
    // Quotes become numeric references, so the output fits inside attributes quoted either way.
    for (const char c : text) {
        switch (c) {
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '&': out.append("&amp;"); break;
        case '"': out.append("&#34;"); break;
        case '\'': out.append("&#39;"); break;
        default: out.push_back(c);
        }
    }
}

}  // namespace http
