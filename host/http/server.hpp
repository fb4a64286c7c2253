// An HTTP/1.1 server: one io_context on a small pool of threads, one handler
// chain per connection, keep-alive, no time-outs. Closing it closes the
// listener and every open connection at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "http/response.hpp"

namespace boost::asio {
class io_context;
}

namespace http {

struct ServerOptions {
    unsigned threads = 0;                 // 0: from the core count, 2 to 4
    std::uint32_t headerLimit = 64 * 1024;  // request line plus fields, in bytes
};

struct Server;
struct ServerDeleter {
    void operator()(Server* server) const;
};
using ServerPtr = std::unique_ptr<Server, ServerDeleter>;

// `address` is "host:port" with a numeric IPv4 or IPv6 host; port 0 picks a free one.
ServerPtr makeServer(std::string address, Handler handler, ServerOptions options = {});

// Opens the listener. Returns the error text, empty on success.
std::string listen(Server& server);

// The port the listener is bound to (0 before listen). Safe from any thread.
std::uint16_t boundPort(const Server& server);

struct ServeResult {
    bool closed = false;  // ended by close(); no error to report
    std::string error;    // otherwise why serving ended
};

// Serves until the server is closed or accepting fails for good; listens first
// when that has not been done yet. Blocks the calling thread, which joins the pool.
ServeResult serve(Server& server);

// Closes the listener and every connection; returns once they are closed.
// Safe from any thread but a serving one, before, during or after serve().
void close(Server& server);

#ifndef _WIN32
// Serves one connected stream socket `fd` (taken over, closed in the end) as
// the server serves an accepted connection, on the caller's `io`, until either
// side closes. `handler` and `options` must outlive it. For drivers that bring
// their own stream, such as a socket pair in the same process.
void serveStream(boost::asio::io_context& io, int fd, const Handler& handler, const ServerOptions& options);
#endif

}  // namespace http
