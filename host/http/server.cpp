#include "http/server.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <charconv>
#include <condition_variable>
#include <ctime>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/defer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>

#include "http/image_file.hpp"
#include "http/url.hpp"

#ifndef _WIN32
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/sendfile.h>
#include <sys/socket.h>

#include <cerrno>
#endif

namespace http {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

// Unread request bodies up to this size are read and dropped to keep the
// connection; beyond it the connection is closed after the answer.
constexpr std::uint64_t drainLimit = 256 * 1024;
// After an error reply, how much input is swallowed before closing, so the
// client reads the reply instead of a reset.
constexpr std::size_t lingerLimit = 256 * 1024;
constexpr std::size_t readChunk = 8192;
// Bodies from this size on go out with sendfile when they lie in the
// executable's image: one copy fewer for the large script chunks.
constexpr std::size_t sendfileFrom = 32 * 1024;

// Parses one request, keeping only what routing needs; bodies are counted and dropped.
class RequestParser final : public beast::http::basic_parser<true> {
public:
    RequestParser(std::string& method, std::string& target) : method_(method), target_(target) {}

    bool expectContinue = false;
    int version = 11;
    std::uint64_t bodyBytes = 0;

private:
    void on_request_impl(beast::http::verb, beast::string_view method, beast::string_view target, int v,
                         error_code&) override
    {
        version = v;
        method_.assign(method.data(), method.size());
        target_.assign(target.data(), target.size());
    }
    void on_response_impl(int, beast::string_view, int, error_code&) override {}
    void on_field_impl(beast::http::field name, beast::string_view, beast::string_view value,
                       error_code&) override
    {
        if (name == beast::http::field::expect &&
            equalsIgnoreCase(std::string_view(value.data(), value.size()), "100-continue"))
            expectContinue = true;
    }
    void on_header_impl(error_code&) override {}
    void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}
    std::size_t on_body_impl(beast::string_view body, error_code&) override
    {
        bodyBytes += body.size();
        return body.size();
    }
    void on_chunk_header_impl(std::uint64_t, beast::string_view, error_code&) override {}
    std::size_t on_chunk_body_impl(std::uint64_t, beast::string_view body, error_code&) override
    {
        bodyBytes += body.size();
        return body.size();
    }
    void on_finish_impl(error_code&) override {}

    std::string& method_;
    std::string& target_;
};

// "Date" value for the current second, formatted once per second per thread.
std::string_view httpDate()
{
    thread_local std::time_t cachedAt = -1;
    thread_local char text[32];
    thread_local std::size_t length = 0;
    const std::time_t now = std::time(nullptr);
    if (now != cachedAt) {
        std::tm tm{};
#ifdef _WIN32
        gmtime_s(&tm, &now);
#else
        gmtime_r(&now, &tm);
#endif
        length = std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &tm);
        cachedAt = now;
    }
    return {text, length};
}

bool bodyAllowed(int status)
{
    return !((status >= 100 && status < 200) || status == 204 || status == 304);
}

void appendNumber(std::string& out, std::uint64_t n)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

// Header values go out on one line whatever a handler put into them.
void appendFieldValue(std::string& out, std::string_view value)
{
    for (const char c : value) out.push_back(c == '\r' || c == '\n' ? ' ' : c);
}

// Wraps a session's completion handler to mark it as the continuation of the
// connection's chain: when it completes at once, asio queues it on the
// current thread instead of waking another one for it.
template <class F>
struct Continuation {
    F f;
    template <class... Args>
    void operator()(Args&&... args)
    {
        f(std::forward<Args>(args)...);
    }
    friend bool asio_handler_is_continuation(Continuation*) { return true; }
};

template <class F>
Continuation<F> continuation(F f)
{
    return Continuation<F>{std::move(f)};
}

struct Shared {
    const Handler& handler;
    const ServerOptions& options;
};

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, Shared shared)
        : socket_(std::move(socket)), shared_(shared), buffer_(shared.options.headerLimit + readChunk)
    {
    }

    void start() { next(); }

private:
    // Parses what is buffered and moves on: answer, read more, or close.
    void next()
    {
        for (;;) {
            if (!parser_) {
                parser_.emplace(method_, target_);
                parser_->header_limit(shared_.options.headerLimit);
                // Bodies are dropped as they come; no limit (and none via boost::none,
                // which some Beast versions compare wrongly).
                parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
                parser_->eager(true);
                responded_ = false;
                brokenBody_ = false;
                headerBytes_ = 0;
            }
            bool needMore = buffer_.size() == 0;
            if (!needMore && !parser_->is_done()) {
                // The parser weighs its limit against what one call is given,
                // so a header a little over it would pass when it came in one
                // read and not when it trickled in. Showing it no more than
                // the limit of the header makes the limit exact either way.
                asio::const_buffer data = buffer_.data();
                const bool inHeader = !parser_->is_header_done();
                const std::size_t room = shared_.options.headerLimit - headerBytes_;
                const bool capped = inHeader && data.size() >= room;
                if (capped) data = asio::buffer(data.data(), room);
                error_code ec;
                const std::size_t used = parser_->put(data, ec);
                buffer_.consume(used);
                const bool headerDone = parser_->is_header_done();
                if (inHeader && !headerDone) headerBytes_ += used;
                if (ec == beast::http::error::need_more && capped && !headerDone) {
                    fail(431);
                    return;
                }
                if (ec == beast::http::error::need_more) {
                    needMore = true;
                } else if (ec && !parser_->is_header_done()) {
                    fail(ec == beast::http::error::header_limit ? 431 : 400);
                    return;
                } else if (ec) {
                    // A broken body. The answer rests on the header alone, so
                    // the request gets it once, however the bytes arrived
                    // (the header alone, or with the bad body in one read);
                    // then the connection ends.
                    brokenBody_ = true;
                    if (responded_) {
                        lingerClose();
                        return;
                    }
                } else if (used == 0) {
                    needMore = true;
                }
            }
            if (parser_->is_header_done() && !responded_) {
                respond();
                return;
            }
            if (parser_->is_done()) {
                parser_.reset();
                continue;
            }
            if (responded_ && parser_->bodyBytes > drainLimit) {
                closeNow();
                return;
            }
            if (needMore) {
                read();
                return;
            }
        }
    }

    void read()
    {
        const std::size_t room = buffer_.max_size() - buffer_.size();
        if (room == 0) {
            fail(431);
            return;
        }
        socket_.async_read_some(buffer_.prepare(std::min(room, readChunk)),
                                continuation([self = shared_from_this()](error_code ec, std::size_t n) {
                                    self->onRead(ec, n);
                                }));
    }

    void onRead(error_code ec, std::size_t n)
    {
        if (ec) {
            // End of input or a closed socket: nothing more to answer.
            closeNow();
            return;
        }
        buffer_.commit(n);
        next();
    }

    void respond()
    {
        responded_ = true;
        const Target t = splitTarget(target_);
        if (!t.ok) {
            fail(400);
            return;
        }
        bool keepAlive = parser_->keep_alive() && !brokenBody_;
        // A client waiting for "100 Continue" will not send its body; one too
        // large to drop is not worth reading.
        if (!parser_->is_done() && parser_->expectContinue) keepAlive = false;
        if (const auto length = parser_->content_length(); length && *length > drainLimit) keepAlive = false;
        const bool head = method_ == "HEAD";

        writer_.reset();
        if (t.asterisk) {
            if (method_ != "OPTIONS") {
                fail(400);
                return;
            }
            writer_.setHeader("Content-Length", "0");
        } else {
            if (!percentDecode(t.path, path_)) {
                fail(400);
                return;
            }
            const Request request{method_, target_, path_, t.query};
            try {
                shared_.handler(writer_, request);
            } catch (...) {
                // A failing handler costs its own connection only.
                closeNow();
                return;
            }
        }
        writer_.finish();

        const int status = writer_.status();
        const std::string_view body = writer_.body();
        const bool withBody = bodyAllowed(status);
        head_.clear();
        head_.append("HTTP/1.1 ");
        appendNumber(head_, static_cast<std::uint64_t>(status));
        head_.push_back(' ');
        head_.append(statusText(status));
        head_.append("\r\n");
        bool hasLength = false;
        writer_.forEachHeader([&](ResponseWriter::Field f) {
            if (equalsIgnoreCase(f.name, "Content-Length")) hasLength = true;
            head_.append(f.name);
            head_.append(": ");
            appendFieldValue(head_, f.value);
            head_.append("\r\n");
        });
        if (withBody && !hasLength && !(head && body.empty())) {
            head_.append("Content-Length: ");
            appendNumber(head_, body.size());
            head_.append("\r\n");
        }
        head_.append("Date: ");
        head_.append(httpDate());
        head_.append("\r\n");
        if (!keepAlive) {
            head_.append("Connection: close\r\n");
        } else if (parser_->version < 11) {
            head_.append("Connection: keep-alive\r\n");
        }
        head_.append("\r\n");
        closeAfter_ = !keepAlive;

#ifdef __linux__
        if (withBody && !head && body.size() >= sendfileFrom) {
            if (const auto region = imageRegion(body)) {
                startSendfile(*region, body.size());
                return;
            }
        }
#endif
        std::array<asio::const_buffer, 2> out{asio::buffer(head_), asio::const_buffer{}};
        if (withBody && !head) out[1] = asio::buffer(body.data(), body.size());
        asio::async_write(socket_, out,
                          continuation([self = shared_from_this()](error_code ec, std::size_t) { self->onWrite(ec); }));
    }

#ifdef __linux__
    // Header with MSG_MORE, then the body straight from the executable file;
    // waits for the socket to drain whenever it is full.
    void startSendfile(FileRegion region, std::size_t size)
    {
        error_code ec;
        socket_.native_non_blocking(true, ec);
        if (ec) {
            closeNow();
            return;
        }
        headSent_ = 0;
        file_ = region;
        fileLeft_ = size;
        pumpSendfile();
    }

    void pumpSendfile()
    {
        const int fd = socket_.native_handle();
        for (;;) {
            ssize_t n;
            if (headSent_ < head_.size()) {
                n = ::send(fd, head_.data() + headSent_, head_.size() - headSent_, MSG_NOSIGNAL | MSG_MORE);
                if (n > 0) headSent_ += static_cast<std::size_t>(n);
            } else if (fileLeft_ > 0) {
                off_t offset = static_cast<off_t>(file_.offset);
                n = ::sendfile(fd, file_.fd, &offset, fileLeft_);
                if (n > 0) {
                    file_.offset += n;
                    fileLeft_ -= static_cast<std::size_t>(n);
                }
            } else {
                // Completed through the queue, like any write, so pipelined
                // requests do not nest calls.
                asio::defer(socket_.get_executor(), [self = shared_from_this()] { self->onWrite({}); });
                return;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                socket_.async_wait(tcp::socket::wait_write, continuation([self = shared_from_this()](error_code ec) {
                    if (ec) {
                        self->closeNow();
                        return;
                    }
                    self->pumpSendfile();
                }));
                return;
            }
            if (n <= 0) {
                closeNow();
                return;
            }
        }
    }
#endif

    void onWrite(error_code ec)
    {
        if (ec) {
            closeNow();
            return;
        }
        if (closeAfter_) {
            lingerClose();
            return;
        }
        next();
    }

    // Answers a request that cannot be routed, then closes.
    void fail(int status)
    {
        head_.clear();
        head_.append("HTTP/1.1 ");
        appendNumber(head_, static_cast<std::uint64_t>(status));
        head_.push_back(' ');
        head_.append(statusText(status));
        head_.append("\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\nContent-Length: ");
        const std::size_t bodyLength = 4 + statusText(status).size();
        appendNumber(head_, bodyLength);
        head_.append("\r\n\r\n");
        // A HEAD request that was read whole gets the header only, like any
        // answer to HEAD.
        if (!(responded_ && method_ == "HEAD")) {
            appendNumber(head_, static_cast<std::uint64_t>(status));
            head_.push_back(' ');
            head_.append(statusText(status));
        }
        asio::async_write(socket_, asio::buffer(head_), [self = shared_from_this()](error_code ec, std::size_t) {
            if (ec) {
                self->closeNow();
                return;
            }
            self->lingerClose();
        });
    }

    // Stops sending, then drops input until the client closes, so that it
    // reads the last answer rather than a reset.
    void lingerClose()
    {
        error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        buffer_.clear();
        discard(0);
    }

    void discard(std::size_t total)
    {
        if (total > lingerLimit) {
            closeNow();
            return;
        }
        buffer_.clear();
        socket_.async_read_some(buffer_.prepare(readChunk),
                                [self = shared_from_this(), total](error_code ec, std::size_t n) {
                                    if (ec) {
                                        self->closeNow();
                                        return;
                                    }
                                    self->discard(total + n);
                                });
    }

    void closeNow()
    {
        error_code ignored;
        socket_.close(ignored);
    }

    tcp::socket socket_;
    Shared shared_;
    beast::flat_buffer buffer_;
    std::optional<RequestParser> parser_;
    std::string method_;
    std::string target_;
    std::string path_;
    std::string head_;
    ResponseWriter writer_;
    bool responded_ = false;
    bool brokenBody_ = false;
    std::size_t headerBytes_ = 0;  // of this request's header, taken by the parser
    bool closeAfter_ = false;
#ifdef __linux__
    std::size_t headSent_ = 0;
    FileRegion file_{-1, 0};
    std::size_t fileLeft_ = 0;
#endif
};

bool temporaryAcceptError(const error_code& ec)
{
    namespace e = asio::error;
    if (ec == e::no_descriptors || ec == e::no_buffer_space || ec == e::no_memory || ec == e::connection_aborted ||
        ec == e::connection_reset || ec == e::interrupted || ec == e::try_again || ec == e::would_block)
        return true;
#ifndef _WIN32
    if (ec.category() == boost::system::system_category() && (ec.value() == ENFILE || ec.value() == EPROTO))
        return true;
#endif
    return false;
}

std::string listenError(const std::string& address, std::string_view op, const error_code& ec)
{
    std::string text = "listen tcp " + address + ": ";
    text.append(op).append(": ").append(ec.message());
    return text;
}

}  // namespace

struct Server {
    Server(std::string a, Handler h, ServerOptions o) : address(std::move(a)), handler(std::move(h)), options(o) {}

    const std::string address;
    const Handler handler;
    const ServerOptions options;

    std::mutex mutex;
    std::condition_variable ended;
    bool closed = false;
    bool serving = false;
    std::atomic<std::uint16_t> port{0};  // read without the mutex, from any thread
    std::unique_ptr<asio::io_context> io;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<asio::steady_timer> backoff;
    std::chrono::milliseconds delay{0};
    std::string failure;  // why accepting stopped, set on a pool thread
};

void ServerDeleter::operator()(Server* server) const
{
    delete server;
}

ServerPtr makeServer(std::string address, Handler handler, ServerOptions options)
{
    return ServerPtr(new Server(std::move(address), std::move(handler), options));
}

namespace {

// Called with the mutex held.
std::string listenLocked(Server& s)
{
    if (s.closed) return "http: Server closed";
    if (s.acceptor) return {};
#ifndef _WIN32
    // sendfile cannot be told MSG_NOSIGNAL: a client that hangs up mid-transfer
    // must fail that one write with EPIPE, not end the process with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
#endif

    const std::size_t colon = s.address.rfind(':');
    if (colon == std::string::npos) return "listen tcp " + s.address + ": missing port in address";
    std::string host = s.address.substr(0, colon);
    const std::string portText = s.address.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    unsigned port = 0;
    const auto [end, perr] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (perr != std::errc{} || end != portText.data() + portText.size() || port > 65535 || portText.empty())
        return "listen tcp " + s.address + ": invalid port " + portText;
    error_code ec;
    const auto ip = asio::ip::make_address(host, ec);
    if (ec) return "listen tcp " + s.address + ": invalid address " + host;

    const unsigned threads =
        s.options.threads ? s.options.threads : std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
    auto io = std::make_unique<asio::io_context>(static_cast<int>(threads));
    auto acceptor = std::make_unique<tcp::acceptor>(*io);
    const tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
    if (acceptor->open(endpoint.protocol(), ec)) return listenError(s.address, "socket", ec);
#ifndef _WIN32
    // Lets a restart bind while old connections linger in TIME_WAIT. On Windows
    // the same option would let a second instance share the port.
    acceptor->set_option(asio::socket_base::reuse_address(true), ec);
#endif
    if (acceptor->bind(endpoint, ec)) return listenError(s.address, "bind", ec);
    if (acceptor->listen(asio::socket_base::max_listen_connections, ec)) return listenError(s.address, "listen", ec);
    s.port = acceptor->local_endpoint(ec).port();
    s.io = std::move(io);
    s.acceptor = std::move(acceptor);
    s.backoff = std::make_unique<asio::steady_timer>(*s.io);
    return {};
}

// Drops the listener and, with the io_context, every connection it owns.
void releaseLocked(Server& s)
{
    s.backoff.reset();
    s.acceptor.reset();
    s.io.reset();
}

void acceptNext(Server& s)
{
    s.acceptor->async_accept([&s](error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted) return;
        if (ec) {
            if (!temporaryAcceptError(ec)) {
                s.failure = "accept tcp " + s.address + ": " + ec.message();
                s.io->stop();
                return;
            }
            // Out of descriptors or the like: back off, then try again.
            s.delay = std::min(s.delay.count() ? s.delay * 2 : std::chrono::milliseconds(5),
                               std::chrono::milliseconds(1000));
            s.backoff->expires_after(s.delay);
            s.backoff->async_wait([&s](error_code wec) {
                if (!wec) acceptNext(s);
            });
            return;
        }
        s.delay = std::chrono::milliseconds(0);
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        std::make_shared<Session>(std::move(socket), Shared{s.handler, s.options})->start();
        acceptNext(s);
    });
}

void runPool(asio::io_context& io)
{
    for (;;) {
        try {
            io.run();
            return;
        } catch (...) {
            // A handler threw past its session; keep the others served.
        }
    }
}

}  // namespace

std::string listen(Server& server)
{
    std::lock_guard lock(server.mutex);
    return listenLocked(server);
}

std::uint16_t boundPort(const Server& server)
{
    return server.port.load();
}

ServeResult serve(Server& s)
{
    {
        std::lock_guard lock(s.mutex);
        if (s.closed) return {true, {}};
        if (s.serving) return {false, "http: Server already serving"};
        if (std::string err = listenLocked(s); !err.empty()) return {false, err};
        s.serving = true;
        acceptNext(s);
    }

    const unsigned threads =
        s.options.threads ? s.options.threads : std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back([&s] { runPool(*s.io); });
    runPool(*s.io);
    for (std::thread& t : pool) t.join();

    ServeResult result;
    {
        std::lock_guard lock(s.mutex);
        releaseLocked(s);
        result.closed = s.closed;
        result.error = s.closed ? std::string{} : s.failure;
        s.closed = true;
        s.serving = false;
    }
    s.ended.notify_all();
    return result;
}

void close(Server& s)
{
    std::unique_lock lock(s.mutex);
    s.closed = true;
    if (s.serving) {
        s.io->stop();
        s.ended.wait(lock, [&s] { return !s.serving; });
        return;
    }
    releaseLocked(s);
}

#ifndef _WIN32
void serveStream(asio::io_context& io, int fd, const Handler& handler, const ServerOptions& options)
{
    tcp::socket socket(io);
    error_code ec;
    // Asio looks at the protocol only to open sockets; an assigned one of any
    // stream family reads and writes alike.
    socket.assign(tcp::v4(), fd, ec);
    if (ec) {
        ::close(fd);
        return;
    }
    std::make_shared<Session>(std::move(socket), Shared{handler, options})->start();
}
#endif

}  // namespace http
