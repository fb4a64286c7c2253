// Whole raw requests through the server's own connection code, its parser and
// the route table over the fixture tree, on a socket pair in this process.
//
// Input: one control byte, then the bytes a client sends. The control byte
// picks where the bytes are cut into writes (before every byte, at a few
// places, or nowhere) and whether the server's send buffer is small. Each input is sent
// twice, cut up and in one piece; the answers must be the same, and they must
// be well-formed responses with the right files and no answer after a close.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "fixture.hpp"
#include "http/server.hpp"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using boost::system::error_code;

// Small, so that the header limit is in reach of short inputs.
constexpr std::uint32_t headerLimit = 512;

const http::Handler& handler()
{
    static const http::Handler h = [](http::ResponseWriter& w, const http::Request& r) {
        http::serveMux(fixtureRoutes(), w, r);
    };
    return h;
}

const http::ServerOptions& options()
{
    static const http::ServerOptions o{1, headerLimit};
    return o;
}

// How the client's bytes go out: the offsets at which one write ends and
// the next begins (none: all at once).
struct Delivery {
    std::vector<std::size_t> cuts;  // ascending, inside the input
    bool smallSendBuffer = false;
};

// Control bits 0-2: 0 cuts before every byte, 7 sends all at once, k in
// between makes 2^(k-1) cuts at places drawn from the high bits and the size;
// bit 3 shrinks the server's send buffer.
Delivery deliveryFor(std::uint8_t control, std::size_t size)
{
    Delivery d;
    d.smallSendBuffer = (control & 8) != 0;
    const unsigned mode = control & 7;
    if (mode == 0) {
        for (std::size_t i = 1; i < size; ++i) d.cuts.push_back(i);
    } else if (mode != 7 && size > 1) {
        std::uint32_t state = 0x9E3779B9u ^ (control >> 4) ^ static_cast<std::uint32_t>(size) << 8;
        for (unsigned n = 0; n < (1u << (mode - 1)); ++n) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            d.cuts.push_back(1 + state % (size - 1));
        }
        std::sort(d.cuts.begin(), d.cuts.end());
        d.cuts.erase(std::unique(d.cuts.begin(), d.cuts.end()), d.cuts.end());
    }
    return d;
}

// Sends `input` to a served socket as `d` says, then ends the sending side;
// returns everything the server wrote until it closed.
std::string converse(std::string_view input, const Delivery& d)
{
    static asio::io_context io(1);
    io.restart();
    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) finding("socketpair", std::strerror(errno));
    if (d.smallSendBuffer) {
        const int size = 4096;
        ::setsockopt(sv[0], SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    }
    const int client = sv[1];
    ::fcntl(client, F_SETFL, ::fcntl(client, F_GETFL) | O_NONBLOCK);
    http::serveStream(io, sv[0], handler(), options());

    std::string out;
    std::size_t sent = 0, next = 0;
    bool shut = false, hungUp = false;
    int idle = 0;
    for (;;) {
        bool progress = false;
        if (sent < input.size()) {
            while (next < d.cuts.size() && d.cuts[next] <= sent) ++next;
            const std::size_t end = next < d.cuts.size() ? d.cuts[next] : input.size();
            const std::size_t len = end - sent;
            const ssize_t n = ::send(client, input.data() + sent, len, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
                progress = true;
            } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                sent = input.size();  // the server hung up on us
            }
        } else if (!shut) {
            ::shutdown(client, SHUT_WR);
            shut = progress = true;
        }
        if (io.poll() > 0) progress = true;
        static char buf[16384];
        for (;;) {
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n > 0) {
                out.append(buf, static_cast<std::size_t>(n));
                progress = true;
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) hungUp = true;
            break;
        }
        if (hungUp && io.stopped()) break;
        idle = progress ? 0 : idle + 1;
        if (idle > 100000) finding("the connection never ended", input);
    }
    ::close(client);
    return out;
}

// The method of each request whose header is complete, as an HTTP/1.1 parser
// with the server's limits reads the stream.
class MethodLog final : public beast::http::basic_parser<true> {
public:
    std::string method;

private:
    void on_request_impl(beast::http::verb, beast::string_view m, beast::string_view, int, error_code&) override
    {
        method.assign(m.data(), m.size());
    }
    void on_response_impl(int, beast::string_view, int, error_code&) override {}
    void on_field_impl(beast::http::field, beast::string_view, beast::string_view, error_code&) override {}
    void on_header_impl(error_code&) override {}
    void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}
    std::size_t on_body_impl(beast::string_view b, error_code&) override { return b.size(); }
    void on_chunk_header_impl(std::uint64_t, beast::string_view, error_code&) override {}
    std::size_t on_chunk_body_impl(std::uint64_t, beast::string_view b, error_code&) override { return b.size(); }
    void on_finish_impl(error_code&) override {}
};

struct Requests {
    std::vector<std::string> methods;  // of each request whose header is complete
    bool brokenHeader = false;         // then bytes that never make a header
    bool overLimit = false;            // the break was a header over the limit
};

Requests requestsIn(std::string_view input)
{
    Requests r;
    while (!input.empty()) {
        MethodLog p;
        p.header_limit(headerLimit);
        p.body_limit(std::numeric_limits<std::uint64_t>::max());
        p.eager(true);
        // The header is at most the limit, request line and blank line
        // included: the parser is shown no more of it than that.
        std::size_t headerBytes = 0;
        while (!input.empty() && !p.is_done()) {
            const bool inHeader = !p.is_header_done();
            const bool capped = inHeader && input.size() >= headerLimit - headerBytes;
            const std::size_t shown = capped ? headerLimit - headerBytes : input.size();
            error_code ec;
            const std::size_t used = p.put(asio::buffer(input.data(), shown), ec);
            input.remove_prefix(used);
            if (inHeader && !p.is_header_done()) headerBytes += used;
            if (ec == beast::http::error::header_limit) r.overLimit = true;
            if (ec == beast::http::error::need_more && capped && !p.is_header_done()) r.overLimit = true;
            if (ec || used == 0) break;
        }
        if (p.is_header_done()) {
            r.methods.push_back(p.method);
        } else {
            r.brokenHeader = true;
        }
        if (!p.is_done()) break;
    }
    return r;
}

bool fixtureFile(std::string_view bytes)
{
    const assets::Tree& tree = fixtureTree();
    for (const assets::File* f = tree.first; f != tree.last; ++f) {
        if (f->bytes == bytes) return true;
    }
    return false;
}

// What may differ between two runs of the same bytes: the Date, and whether
// the last answer already says "Connection: close" (a bad body read together
// with its header is known before the answer; read after it, it is not).
std::string comparable(std::string_view out)
{
    std::string kept;
    std::size_t at = 0;
    for (;;) {
        const std::size_t date = out.find("\r\nDate: ", at);
        const std::size_t close = out.find("\r\nConnection: close\r\n", at);
        const std::size_t cut = std::min(date, close);
        if (cut == std::string_view::npos) break;
        const std::size_t end = out.find("\r\n", cut + 2);
        kept.append(out.substr(at, cut - at));
        at = end == std::string_view::npos ? out.size() : end;
    }
    kept.append(out.substr(at));
    return kept;
}

struct Checked {
    bool brokenHeader = false;     // the input ends in bytes that never make a header
    std::size_t lastStart = 0;     // where the last answer begins
    bool lastIsError = false;      // it is a 400 or 431 for such bytes
};

Checked checkAnswers(std::string_view input, std::string_view out)
{
    Checked checked;
    const std::size_t total = out.size();
    const Requests requests = requestsIn(input);
    const std::vector<std::string>& methods = requests.methods;
    std::size_t index = 0;
    bool closed = false;
    while (!out.empty()) {
        if (closed) finding("an answer after Connection: close", out);
        checked.lastStart = total - out.size();
        const bool head = index < methods.size() && methods[index] == "HEAD";
        beast::http::response_parser<beast::http::string_body> p;
        p.body_limit(std::numeric_limits<std::uint64_t>::max());
        p.eager(true);
        p.skip(head);
        error_code ec;
        const std::size_t used = p.put(asio::buffer(out.data(), out.size()), ec);
        if (ec || !p.is_done()) finding("an answer that does not parse", out);
        out.remove_prefix(used);
        const auto& res = p.get();
        const int status = res.result_int();
        closed = !res.keep_alive();
        checked.lastIsError = status == 400 || status == 431;
        switch (status) {
        case 200:
            if (!head && !res.body().empty() && !fixtureFile(res.body())) finding("200 with a body not from the tree", res.body());
            break;
        case 301:
            if (res[beast::http::field::location].empty()) finding("301 without Location", input);
            break;
        case 404:
            if (!head && res.body() != "404 page not found\n") finding("404 body", res.body());
            break;
        case 400:
        case 431:
            if (!closed) finding("an error answer that keeps the connection", input);
            break;
        default: finding("unexpected status", std::to_string(status));
        }
        ++index;
    }
    // Every request whose header arrived is answered, unless the server
    // closed after an answer; none is answered twice. A broken header, or one
    // over the limit, may get an error reply of its own.
    if (!closed && index != methods.size()) finding("requests left unanswered", input);
    if (index > methods.size() + (requests.brokenHeader ? 1 : 0)) finding("more answers than requests", input);
    if (requests.overLimit && !closed) finding("a header over the limit not refused", input);
    checked.brokenHeader = requests.brokenHeader;
    return checked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::uint8_t control = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    const Delivery cut = deliveryFor(control, input.size());
    const std::string split = converse(input, cut);
    const Checked splitCheck = checkAnswers(input, split);
    if (cut.cuts.empty() && !cut.smallSendBuffer) return 0;  // that was the one piece
    const std::string whole = converse(input, Delivery{});
    if (comparable(split) == comparable(whole)) return 0;
    const Checked wholeCheck = checkAnswers(input, whole);
    // Bytes that never make a header are refused as soon as the parser sees
    // they cannot: at once when they arrive in one piece, maybe only at the
    // end of the header otherwise, which never comes (or only at the header
    // limit). So the two may differ in a last error reply.
    auto withoutError = [](const std::string& out, const Checked& c) {
        return c.lastIsError ? comparable(std::string_view(out).substr(0, c.lastStart)) : comparable(out);
    };
    const std::string a = withoutError(split, splitCheck), b = withoutError(whole, wholeCheck);
    if (splitCheck.brokenHeader && (a == comparable(whole) || comparable(split) == b || a == b)) return 0;
    finding("answers depend on how the request was cut", split + "\n---- in one piece:\n" + whole);
    return 0;
}
