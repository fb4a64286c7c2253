// The server over a real loopback socket.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include "app/routes.hpp"
#include "http/image_file.hpp"
#include "http/server.hpp"
#include "support.hpp"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// The mux is held in a shared_ptr captured by value, so every copy of the returned handler shares
// one route table and keeps it alive.
http::Handler fixtureHandler()
{
    auto mux = std::make_shared<const http::Mux>(
        app::buildRoutes(fixtureTree(), assets::subTree(fixtureTree(), "quarnel-platform/dist").tree));
    return [mux](http::ResponseWriter& w, const http::Request& r) { http::serveMux(*mux, w, r); };
}

// A server on an ephemeral loopback port, served on its own thread.
struct LiveServer {
    // Port 0 lets the system pick a free port, which boundPort reads back. Listening happens
    // before the serving thread starts, so clients can connect as soon as the constructor returns.
    explicit LiveServer(http::ServerOptions options = {})
        : server(http::makeServer("127.0.0.1:0", fixtureHandler(), options))
    {
        const std::string err = http::listen(*server);
        EXPECT_EQ(err, "");
        port = http::boundPort(*server);
        // The lambda captures this, so a LiveServer must stay where it was built while the thread
        // runs; serve's result is kept for tests that inspect it after stop.
        task = std::thread([this] { result = http::serve(*server); });
    }
    ~LiveServer() { stop(); }

    // close is what makes serve return, and joining afterwards makes result safe to read. The
    // joinable check turns a second call, such as the destructor's after an explicit stop, into a
    // no-op.
    void stop()
    {
        if (!task.joinable()) return;
        http::close(*server);
        task.join();
    }

    http::ServerPtr server;
    std::uint16_t port = 0;
    std::thread task;
    http::ServeResult result;
};

using Response = beast::http::response<beast::http::string_body>;

// A blocking HTTP/1.1 client on one loopback connection. Its buffer persists across reads, so
// bytes of a following pipelined response that arrived early are still there for the next read.
struct Client {
    // A small receive buffer makes the server wait for the socket to drain.
    explicit Client(std::uint16_t port, int receiveBuffer = 0)
    {
        socket.open(tcp::v4());
        // Zero keeps the system default receive buffer.
        if (receiveBuffer) socket.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
        socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    }

    void send(std::string_view raw) { asio::write(socket, asio::buffer(raw.data(), raw.size())); }

    Response read(bool head = false)
    {
        beast::http::response_parser<beast::http::string_body> parser;
        // skip(true) tells the parser the response has no body, as with a HEAD reply whose
        // Content-Length has no bytes behind it; without it the parser would wait for bytes that
        // never come.
        parser.skip(head);
        // An explicit 64 MiB limit keeps the large fixture files from being refused by the parser.
        parser.body_limit(64 * 1024 * 1024);
        beast::http::read(socket, buffer, parser);
        return parser.release();
    }

    Response get(std::string_view target, std::string_view method = "GET")
    {
        // Only a Host field is sent; a HEAD method also makes the read expect no body.
        send(std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nHost: test\r\n\r\n");
        return read(method == "HEAD");
    }

    // True when the server has closed the connection (nothing more to read).
    bool closedByPeer()
    {
        // Bytes already buffered mean the stream is not finished. Otherwise one blocking read
        // decides, so call this only where a close is expected: a live, silent peer would block
        // it. A byte that does arrive is consumed and lost.
        if (buffer.size() > 0) return false;
        char byte;
        error_code ec;
        socket.read_some(asio::buffer(&byte, 1), ec);
        return ec == asio::error::eof || ec == asio::error::connection_reset;
    }

    // Everything until the server closes.
    std::string readAll()
    {
        // Starts from whatever the parser left buffered so no received bytes are lost. It then
        // reads until any error, treating EOF and a reset alike; n is appended before ec is
        // checked.
        std::string all(static_cast<const char*>(buffer.data().data()), buffer.size());
        buffer.clear();
        char chunk[4096];
        for (;;) {
            error_code ec;
            const std::size_t n = socket.read_some(asio::buffer(chunk), ec);
            all.append(chunk, n);
            if (ec) return all;
        }
    }

    // io must be declared before socket, since members are constructed in declaration order and
    // the socket is built from io.
    asio::io_context io;
    tcp::socket socket{io};
    beast::flat_buffer buffer;
};

// Unlike the routes test's helper, this one does not check that the file exists.
std::string fixtureFile(std::string_view path)
{
    return std::string(assets::readFile(fixtureTree(), path).bytes);
}

// A directory without its trailing slash is redirected with the query kept. Dot segments are also
// cleaned by redirect: /platform/./assets/../ becomes /platform/. The second request on the same
// connection shows the first redirect left it open.
TEST(Server, RedirectsOverTheWire)
{
    LiveServer live;
    Client client(live.port);
    const Response r = client.get("/platform?x=1");
    EXPECT_EQ(r.result_int(), 301);
    EXPECT_EQ(r["Location"], "/platform/?x=1");
    EXPECT_EQ(r.body(), "<a href=\"/platform/?x=1\">Moved Permanently</a>.\n\n");
    EXPECT_FALSE(r["Date"].empty());

    const Response clean = client.get("/platform/./assets/../");
    EXPECT_EQ(clean.result_int(), 301);
    EXPECT_EQ(clean["Location"], "/platform/");
}

TEST(Server, NotFoundOverTheWire)
{
    LiveServer live;
    Client client(live.port);
    const Response r = client.get("/missing.txt");
    EXPECT_EQ(r.result_int(), 404);
    EXPECT_EQ(r.body(), "404 page not found\n");
    EXPECT_EQ(r["Content-Type"], "text/plain; charset=utf-8");
    EXPECT_EQ(r["X-Content-Type-Options"], "nosniff");
    // 19 is the byte count of "404 page not found\n", newline included.
    EXPECT_EQ(r["Content-Length"], "19");
}

// Two sequential requests and then a pipelined pair share one connection. The pair is sent in a
// single write, and the replies must match the request order.
TEST(Server, KeepsTheConnectionAlive)
{
    LiveServer live;
    Client client(live.port);
    const Response first = client.get("/platform/");
    EXPECT_EQ(first.result_int(), 200);
    EXPECT_EQ(first["Content-Type"], "text/html; charset=utf-8");
    EXPECT_EQ(first.body(), fixtureFile("quarnel-platform/dist/index.html"));
    EXPECT_TRUE(first.keep_alive());
    const Response second = client.get("/");
    EXPECT_EQ(second.result_int(), 200);
    EXPECT_EQ(second["Cache-Control"], "no-store");
    EXPECT_EQ(second.body(), fixtureFile("index.html"));

    // Pipelined requests come back in order.
    client.send("GET /script.js HTTP/1.1\r\nHost: t\r\n\r\nGET /styles.css HTTP/1.1\r\nHost: t\r\n\r\n");
    EXPECT_EQ(client.read().body(), fixtureFile("script.js"));
    const Response css = client.read();
    EXPECT_EQ(css["Content-Type"], "text/css");
    EXPECT_EQ(css.body(), fixtureFile("styles.css"));
}

TEST(Server, HeadSendsHeadersOnly)
{
    LiveServer live;
    Client client(live.port);
    // The HEAD is pipelined ahead of a GET, so stray body bytes after its headers would break the
    // next parse. Its Content-Length must still give the full file size.
    client.send("HEAD /platform/assets/earth/earth-water.png HTTP/1.1\r\nHost: t\r\n\r\n"
                "GET /script.js HTTP/1.1\r\nHost: t\r\n\r\n");
    const Response head = client.read(true);
    EXPECT_EQ(head.result_int(), 200);
    EXPECT_EQ(head["Content-Type"], "image/png");
    EXPECT_EQ(head["Content-Length"],
              std::to_string(fixtureFile("quarnel-platform/dist/assets/earth/earth-water.png").size()));
    // Had any body bytes followed, this response would not parse.
    const Response next = client.read();
    EXPECT_EQ(next.result_int(), 200);
    EXPECT_EQ(next.body(), fixtureFile("script.js"));
}

TEST(Server, SendsLargeFilesWhole)
{
    // The file must exceed 64 KiB for the large-transfer path to matter.
    const std::string big = fixtureFile("quarnel-platform/dist/assets/chunk-Big12345.js");
    ASSERT_GT(big.size(), 64u * 1024);
#ifdef __linux__
    // Large embedded files leave through sendfile from the executable.
    EXPECT_TRUE(http::imageRegion(assets::readFile(fixtureTree(), "quarnel-platform/dist/assets/chunk-Big12345.js").bytes));
#endif
    LiveServer live;
    Client client(live.port);
    const std::string request = "GET /platform/assets/chunk-Big12345.js HTTP/1.1\r\nHost: t\r\n\r\n";
    // Two GETs, a HEAD and a small GET go in one write. Each large body must end exactly where the
    // next reply begins, and the HEAD must send only the length.
    client.send(request + request + "HEAD /platform/assets/chunk-Big12345.js HTTP/1.1\r\nHost: t\r\n\r\n" +
                "GET /script.js HTTP/1.1\r\nHost: t\r\n\r\n");
    for (int i = 0; i < 2; ++i) {
        const Response r = client.read();
        EXPECT_EQ(r["Content-Type"], "application/javascript");
        EXPECT_EQ(r["Content-Length"], std::to_string(big.size()));
        EXPECT_TRUE(r.body() == big);
    }
    EXPECT_EQ(client.read(true)["Content-Length"], std::to_string(big.size()));
    EXPECT_EQ(client.read().body(), fixtureFile("script.js"));

    // More than the kernel buffers hold, to a reader that starts late.
    Client slow(live.port, 4096);
    std::string many;
    for (int i = 0; i < 60; ++i) many += request;
    slow.send(many);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int whole = 0;
    // Each bool adds 0 or 1, so whole counts the bodies that match exactly; all 60 must match, and
    // the connection must still serve a new request.
    for (int i = 0; i < 60; ++i) whole += slow.read().body() == big;
    EXPECT_EQ(whole, 60);
    EXPECT_EQ(slow.get("/styles.css").body(), fixtureFile("styles.css"));
}

TEST(Server, SurvivesClientsThatHangUpMidTransfer)
{
    LiveServer live;
    const std::string request = "GET /platform/assets/chunk-Big12345.js HTTP/1.1\r\nHost: t\r\n\r\n";
    std::string many;
    for (int i = 0; i < 20; ++i) many += request;
    // Each of 20 clients queues 20 large requests, reads once, then closes with zero linger, which
    // makes the close send a reset. The server must survive every aborted send and still answer a
    // fresh client.
    for (int i = 0; i < 20; ++i) {
        Client quitter(live.port, 4096);
        quitter.send(many);
        // Read a little so a large send is under way, then reset the connection.
        char some[1024];
        error_code ec;
        quitter.socket.read_some(asio::buffer(some), ec);
        quitter.socket.set_option(asio::socket_base::linger(true, 0));
        quitter.socket.close();
    }
    Client client(live.port);
    EXPECT_EQ(client.get("/script.js").body(), fixtureFile("script.js"));
}

TEST(Server, DropsRequestBodiesAndKeepsGoing)
{
    LiveServer live;
    Client client(live.port);
    // A POST with a Content-Length body and a PUT with a chunked body are answered with the files
    // at their paths. Their bodies are consumed and dropped, so the third request is still parsed
    // from the right offset.
    client.send("POST /script.js HTTP/1.1\r\nHost: t\r\nContent-Length: 11\r\n\r\nhello world"
                "PUT /styles.css HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"
                "GET /platform/favicon.svg HTTP/1.1\r\nHost: t\r\n\r\n");
    EXPECT_EQ(client.read().body(), fixtureFile("script.js"));
    EXPECT_EQ(client.read().body(), fixtureFile("styles.css"));
    const Response svg = client.read();
    EXPECT_EQ(svg["Content-Type"], "image/svg+xml");
}

TEST(Server, ClosesWhenTheClientAsks)
{
    // Three cases. An explicit Connection: close is echoed and the server hangs up. HTTP/1.0
    // without keep-alive closes after one reply. HTTP/1.0 with Connection: keep-alive is echoed
    // and the connection takes a second request.
    LiveServer live;
    {
        Client client(live.port);
        client.send("GET /script.js HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
        const Response r = client.read();
        EXPECT_EQ(r["Connection"], "close");
        EXPECT_TRUE(client.closedByPeer());
    }
    {
        Client client(live.port);
        client.send("GET /script.js HTTP/1.0\r\n\r\n");
        EXPECT_EQ(client.read().body(), fixtureFile("script.js"));
        EXPECT_TRUE(client.closedByPeer());
    }
    {
        Client client(live.port);
        client.send("GET /script.js HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
        const Response r = client.read();
        EXPECT_EQ(r["Connection"], "keep-alive");
        EXPECT_EQ(client.get("/styles.css").result_int(), 200);
    }
}

TEST(Server, AnswersABrokenBodyOnceThenCloses)
{
    // The header alone decides the answer; a body that turns out broken ends
    // the connection after it, with no second reply, whether the bad bytes
    // come in the same read as the header or after the answer went out.
    const std::string header = "POST /script.js HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string badChunk = "zz\r\nhello\r\n0\r\n\r\n";
    const std::string next = "GET /styles.css HTTP/1.1\r\nHost: t\r\n\r\n";
    LiveServer live;
    // together sends the header, the bad chunk and the next request in one write. Otherwise the
    // header is answered first and the rest follows. Either way readAll must get nothing more, so
    // the styles.css request is never answered.
    for (const bool together : {true, false}) {
        Client client(live.port);
        if (together) {
            client.send(header + badChunk + next);
        } else {
            client.send(header);
            EXPECT_EQ(client.read().body(), fixtureFile("script.js"));
            client.send(badChunk + next);
        }
        // When everything arrives at once, the single reply is read here and must carry
        // Connection: close.
        if (together) {
            const Response r = client.read();
            EXPECT_EQ(r.result_int(), 200);
            EXPECT_EQ(r.body(), fixtureFile("script.js"));
            EXPECT_EQ(r["Connection"], "close");
        }
        EXPECT_EQ(client.readAll(), "") << (together ? "together" : "after the answer");
    }
}

TEST(Server, HeaderLimitHoldsHoweverTheBytesArrive)
{
    // The parser alone would let a header a little over the limit through
    // when it came in one read (the request line and the fields are weighed
    // apart) and refuse it when it trickled in.
    constexpr std::uint32_t limit = 512;
    // The limit of 512 bytes is passed as the second field of ServerOptions.
    LiveServer live(http::ServerOptions{1, limit});
    // Pads the path with 'a' so the whole request, from the request line to the blank line, is
    // exactly headerSize bytes. For 512: start is 14 bytes and tail 22, leaving 476 padding bytes.
    auto requestOf = [](std::size_t headerSize) {
        const std::string start = "GET /platform/", tail = " HTTP/1.1\r\nHost: t\r\n\r\n";
        return start + std::string(headerSize - start.size() - tail.size(), 'a') + tail;
    };
    struct Case {
        std::size_t headerSize;
        int status;
    };
    // Exactly the limit is accepted; one or four bytes over gets 431, whether sent in one write or
    // one byte per write. An accepted padded path is an unknown client route, so it gets the index
    // with 200.
    for (const Case c : {Case{limit, 200}, Case{limit + 1, 431}, Case{limit + 4, 431}}) {
        const std::string request = requestOf(c.headerSize);
        ASSERT_EQ(request.size(), c.headerSize);
        for (const bool trickle : {false, true}) {
            Client client(live.port);
            if (trickle) {
                for (const char byte : request) client.send(std::string_view(&byte, 1));
            } else {
                client.send(request);
            }
            EXPECT_EQ(client.read().result_int(), c.status) << c.headerSize << (trickle ? " trickled" : " at once");
        }
    }
}

TEST(Server, RefusedHeadGetsNoBody)
{
    LiveServer live;
    Client client(live.port);
    // %zz is not a valid escape, so the HEAD is refused with 400. readAll returns because the
    // server closes after the refusal.
    client.send("HEAD /platform/%zz HTTP/1.1\r\nHost: t\r\n\r\n");
    const std::string reply = client.readAll();
    EXPECT_EQ(reply.substr(0, 24), "HTTP/1.1 400 Bad Request");
    // The reply states a 15-byte Content-Length, yet, being for a HEAD, must end right after the
    // header block.
    EXPECT_NE(reply.find("Content-Length: 15\r\n"), std::string::npos) << reply;
    EXPECT_EQ(reply.substr(reply.size() - 4), "\r\n\r\n") << reply;
}

struct BadInput {
    const char* name;
    std::string raw;
    int status;  // expected status line, or 0 when a plain close is fine
};

class ServerBadInput : public testing::TestWithParam<BadInput> {};

// Writes the raw bytes, half-closes the sending side so the server sees end of input, then reads
// until close. A nonzero status must open the reply ("HTTP/1.1 " plus three digits is 12
// characters). For 0, either silence or any 4xx is accepted, checked at index 9, the first digit
// of the code. A fresh client must then still get the index.
TEST_P(ServerBadInput, AnswersOrClosesAndOthersAreServed)
{
    LiveServer live;
    const BadInput& c = GetParam();
    {
        Client bad(live.port);
        error_code ec;
        asio::write(bad.socket, asio::buffer(c.raw), ec);  // the server may hang up mid-way
        bad.socket.shutdown(tcp::socket::shutdown_send, ec);
        const std::string reply = bad.readAll();
        if (c.status != 0) {
            EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 " + std::to_string(c.status)) << c.name << ": " << reply;
        } else if (!reply.empty()) {
            EXPECT_EQ(reply[9], '4') << c.name << ": " << reply;
        }
    }
    Client good(live.port);
    const Response r = good.get("/platform/");
    EXPECT_EQ(r.result_int(), 200) << c.name;
    EXPECT_EQ(r.body(), fixtureFile("quarnel-platform/dist/index.html")) << c.name;
}

// Malformed request lines, versions, fields, targets and lengths get 400. Oversized headers, by
// value size, path length or field count, get 431. The last two never complete a request, so a
// bare close is enough. GET * is refused, while OPTIONS * is accepted below.
INSTANTIATE_TEST_SUITE_P(
    Requests, ServerBadInput,
    testing::Values(
        BadInput{"garbage", "GARBAGE\r\n\r\n", 400}, BadInput{"binary", std::string("\x16\x03\x01\x02\x00\x01", 6), 400},
        BadInput{"no version", "GET /\r\n\r\n", 400}, BadInput{"bad version", "GET / HTTP/9.9\r\n\r\n", 400},
        BadInput{"bad field", "GET / HTTP/1.1\r\nHost example\r\n\r\n", 400},
        BadInput{"nul in target", std::string("GET /a\0b HTTP/1.1\r\n\r\n", 21), 400},
        BadInput{"nul in field", std::string("GET / HTTP/1.1\r\nX: a\0b\r\n\r\n", 26), 400},
        BadInput{"bad escape", "GET /platform/%zz HTTP/1.1\r\nHost: t\r\n\r\n", 400},
        BadInput{"cut escape", "GET /a% HTTP/1.1\r\nHost: t\r\n\r\n", 400},
        BadInput{"relative target", "GET platform HTTP/1.1\r\nHost: t\r\n\r\n", 400},
        BadInput{"asterisk with GET", "GET * HTTP/1.1\r\nHost: t\r\n\r\n", 400},
        BadInput{"bad length", "POST / HTTP/1.1\r\nContent-Length: abc\r\n\r\n", 400},
        BadInput{"two lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
        BadInput{"huge header", "GET / HTTP/1.1\r\nX-Big: " + std::string(100 * 1024, 'a') + "\r\n\r\n", 431},
        BadInput{"overlong path", "GET /" + std::string(200 * 1024, 'p') + " HTTP/1.1\r\n\r\n", 431},
        BadInput{"many fields", "GET / HTTP/1.1\r\n" + [] {
                     std::string s;
                     for (int i = 0; i < 8000; ++i) s += "X-F" + std::to_string(i) + ": v\r\n";
                     return s;
                 }() + "\r\n", 431},
        BadInput{"endless request line", std::string(300 * 1024, 'G'), 0},
        BadInput{"half a request", "GET /platform/ HTTP/1.1\r\nHost:", 0}),
    [](const auto& info) { return caseName(info.index, info.param.name); });

// The asterisk target is accepted for OPTIONS and answered with an empty 200.
TEST(Server, OptionsAsterisk)
{
    LiveServer live;
    Client client(live.port);
    client.send("OPTIONS * HTTP/1.1\r\nHost: t\r\n\r\n");
    const Response r = client.read();
    EXPECT_EQ(r.result_int(), 200);
    EXPECT_EQ(r["Content-Length"], "0");
}

// Eight threads each send 25 requests on their own connection, alternating between a client route
// that falls back to the index and a real asset. All 8 × 25 = 200 replies must be 200 with a body,
// and the counter is atomic because the threads update it concurrently.
TEST(Server, ServesManyClientsAtOnce)
{
    LiveServer live;
    std::atomic<int> good{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < 8; ++i) {
        clients.emplace_back([&, i] {
            Client client(live.port);
            for (int j = 0; j < 25; ++j) {
                const Response r = client.get((i + j) % 2 ? "/platform/knowledge/x" : "/platform/assets/index-Test1234.js");
                if (r.result_int() == 200 && !r.body().empty()) ++good;
            }
        });
    }
    for (std::thread& t : clients) t.join();
    EXPECT_EQ(good.load(), 200);
}

TEST(Server, CloseDropsIdleConnectionsAndTheListener)
{
    // Holds connections in four states: after a finished request, never written to, stopped inside
    // a header, and the probe.
    LiveServer live;
    Client idle(live.port);
    EXPECT_EQ(idle.get("/platform/").result_int(), 200);
    Client silent(live.port);
    Client partial(live.port);
    partial.send("GET /platform/ HTTP/1.1\r\nHo");
    // Make sure the silent one has been accepted before closing.
    Client probe(live.port);
    EXPECT_EQ(probe.get("/script.js").result_int(), 200);

    // stop must end serve with closed set and no error, drop every connection, and close the
    // listener so a new connect is refused.
    live.stop();
    EXPECT_TRUE(live.result.closed);
    EXPECT_EQ(live.result.error, "");
    EXPECT_TRUE(idle.closedByPeer());
    EXPECT_TRUE(silent.closedByPeer());
    EXPECT_TRUE(partial.closedByPeer());
    EXPECT_TRUE(probe.closedByPeer());

    asio::io_context io;
    tcp::socket again(io);
    error_code ec;
    again.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), live.port), ec);
    EXPECT_EQ(ec, asio::error::connection_refused);
}

TEST(Server, CloseBeforeServeAndServeAfterClose)
{
    // close before serve makes serve return at once with closed set and already frees the port; a
    // second close must be harmless.
    auto server = http::makeServer("127.0.0.1:0", fixtureHandler());
    ASSERT_EQ(http::listen(*server), "");
    const std::uint16_t port = http::boundPort(*server);
    http::close(*server);
    const http::ServeResult result = http::serve(*server);
    EXPECT_TRUE(result.closed);

    asio::io_context io;
    tcp::socket socket(io);
    error_code ec;
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
    EXPECT_EQ(ec, asio::error::connection_refused);
    http::close(*server);  // again: nothing left to do
}

TEST(Server, ListenFailsOnATakenPort)
{
    // The second server calls serve without listen and still gets the bind failure, with closed
    // false, so serve does the listening itself. rfind from position 0 checks only the error's
    // prefix.
    LiveServer live;
    const std::string address = "127.0.0.1:" + std::to_string(live.port);
    auto second = http::makeServer(address, fixtureHandler());
    const http::ServeResult result = http::serve(*second);
    EXPECT_FALSE(result.closed);
    EXPECT_EQ(result.error.rfind("listen tcp " + address + ": bind: ", 0), 0u) << result.error;

    // Only numeric addresses are accepted, so a host name is rejected; an address without a port
    // is rejected too.
    auto bad = http::makeServer("localhost:80", fixtureHandler());
    EXPECT_EQ(http::listen(*bad), "listen tcp localhost:80: invalid address localhost");
    auto noPort = http::makeServer("127.0.0.1", fixtureHandler());
    EXPECT_EQ(http::listen(*noPort), "listen tcp 127.0.0.1: missing port in address");
}

}  // namespace
