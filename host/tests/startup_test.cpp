/*
 * Tests the host's startup path. startHost returns a status and reports problems as timestamped
 * lines on the stream it is given. runServerTask logs a listen failure but stays silent once the
 * server was closed. endpointFor turns the port setting into a listen address and client URL, and
 * serverPort reports the bound port once listening has begun. Tests that start the program-wide
 * server end with closeServer, which is also called when nothing was started and twice in a row.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "app/log.hpp"
#include "app/server.hpp"
#include "app/startup.hpp"
#include "support.hpp"

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// One log line: local date and time, a space, the text.
::testing::AssertionResult isLogLine(const std::string& log, const std::string& text)
{
    // Matches a "yyyy/mm/dd hh:mm:ss " prefix anchored at the start; static so the pattern is
    // compiled once for every call.
    static const std::regex prefix(R"(^\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} )");
    std::smatch m;
    if (!std::regex_search(log, m, prefix)) return ::testing::AssertionFailure() << "no time prefix: " << log;
    // Whatever follows the prefix must equal the text plus exactly one newline, so a missing
    // newline or a second line fails.
    if (log.substr(m.length()) != text + "\n") return ::testing::AssertionFailure() << "got: " << log;
    return ::testing::AssertionSuccess();
}

TEST(Startup, MissingClientBuildIsFatal)
{
    std::ostringstream log;
    // The bare tree has no client build, so startHost gives up with status 1 and logs one line.
    EXPECT_EQ(app::startHost(bareFixtureTree(), "127.0.0.1:0", log), 1);
    EXPECT_TRUE(isLogLine(log.str(), "无法加载静态资源: open quarnel-platform/dist: file does not exist"));
    closeServer();  // nothing was started: a no-op
}

TEST(Startup, StartsAndClosesQuietly)
{
    std::ostringstream log;
    EXPECT_EQ(app::startHost(fixtureTree(), "127.0.0.1:0", log), 0);
    closeServer();
    // The second call checks that closing an already closed server is harmless and logs nothing.
    closeServer();
    EXPECT_EQ(log.str(), "");
}

TEST(Startup, ServerTaskLogsAListenFailure)
{
    asio::io_context io;
    // Port 0 lets the system pick a free port; the acceptor keeps it bound for the whole test, so
    // a second bind to the same address fails.
    tcp::acceptor taken(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    const std::string address = "127.0.0.1:" + std::to_string(taken.local_endpoint().port());

    auto server = http::makeServer(address, [](http::ResponseWriter&, const http::Request&) {});
    std::ostringstream log;
    // Runs on this thread and returns once listening has failed.
    app::runServerTask(*server, log);
    EXPECT_TRUE(isLogLine(log.str(), "HTTP 服务启动失败: listen tcp " + address + ": bind: Address already in use"));
}

TEST(Startup, APortHeldByAnotherProgramStopsTheStart)
{
    asio::io_context io;
    tcp::acceptor taken(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    const std::string address = "127.0.0.1:" + std::to_string(taken.local_endpoint().port());

    std::ostringstream log;
    std::string failure;
    // The out pointer receives the same failure text that goes into the log line.
    EXPECT_EQ(app::startHost(fixtureTree(), address, log, &failure), app::listenFailedStatus);
    EXPECT_EQ(failure, "listen tcp " + address + ": bind: Address already in use");
    EXPECT_TRUE(isLogLine(log.str(), "HTTP 服务启动失败: " + failure));
    // A zero port means no server was left running after the failed start.
    EXPECT_EQ(app::serverPort(), 0) << "nothing is left running";
    closeServer();
}

TEST(Startup, ServerTaskIsQuietWhenClosed)
{
    auto server = http::makeServer("127.0.0.1:0", [](http::ResponseWriter&, const http::Request&) {});
    // Closed before it ever runs, so runServerTask returns without logging.
    http::close(*server);
    std::ostringstream log;
    app::runServerTask(*server, log);
    EXPECT_EQ(log.str(), "");
}

TEST(Startup, ListensOn8080UnlessTheTestSettingNamesAPort)
{
    struct Case {
        const char* setting;  // null: not set
        const char* address;  // null: refused
        const char* url;
    };
    // A null setting falls back to 8080; only plain decimal text from 1 to 65535 is accepted,
    // while empty, zero, out of range, overflowing, signed, padded, trailing letters and hex are
    // refused.
    const Case cases[] = {
        {nullptr, "127.0.0.1:8080", "http://127.0.0.1:8080/platform/"},
        {"18080", "127.0.0.1:18080", "http://127.0.0.1:18080/platform/"},
        {"1", "127.0.0.1:1", "http://127.0.0.1:1/platform/"},
        {"65535", "127.0.0.1:65535", "http://127.0.0.1:65535/platform/"},
        {"", nullptr, nullptr},
        {"0", nullptr, nullptr},
        {"65536", nullptr, nullptr},
        {"99999999999999999999", nullptr, nullptr},
        {"-1", nullptr, nullptr},
        {"+8080", nullptr, nullptr},
        {" 8080", nullptr, nullptr},
        {"8080 ", nullptr, nullptr},
        {"80abc", nullptr, nullptr},
        {"0x1f90", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Labels any failure below with the setting that produced it.
        SCOPED_TRACE(c.setting ? c.setting : "(not set)");
        std::ostringstream log;
        const auto endpoint = app::endpointFor(c.setting, log);
        if (c.address) {
            ASSERT_TRUE(endpoint.has_value());
            EXPECT_EQ(endpoint->address, c.address);
            EXPECT_EQ(endpoint->clientUrl, c.url);
            EXPECT_EQ(log.str(), "");
        } else {
            EXPECT_FALSE(endpoint.has_value());
            // A refused setting is quoted back inside a single timestamped log line.
            EXPECT_TRUE(isLogLine(log.str(), std::string("QUARNEL_PORT 无效: \"") + c.setting +
                                                 "\"，应为 1 到 65535 的端口号"));
        }
    }
}

TEST(Startup, ReportsThePortItListensOn)
{
    std::ostringstream log;
    ASSERT_EQ(app::startHost(fixtureTree(), "127.0.0.1:0", log), 0);
    // The port is set only once the server listens on its own thread, so it is polled every 5 ms
    // for at most 10 seconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (app::serverPort() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::uint16_t port = app::serverPort();
    EXPECT_NE(port, 0);
    asio::io_context io;
    tcp::socket socket(io);
    boost::system::error_code ec;
    // Connecting proves the reported port is the one actually accepting connections.
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
    EXPECT_FALSE(ec) << ec.message();
    socket.close();
    closeServer();
    EXPECT_EQ(log.str(), "");
}

TEST(Log, PrefixesLocalTime)
{
    std::ostringstream log;
    app::logLine(log, "text");
    EXPECT_TRUE(isLogLine(log.str(), "text"));
}

}  // namespace
