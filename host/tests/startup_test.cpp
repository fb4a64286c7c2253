#include <gtest/gtest.h>

#include <regex>
#include <sstream>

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
    static const std::regex prefix(R"(^\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} )");
    std::smatch m;
    if (!std::regex_search(log, m, prefix)) return ::testing::AssertionFailure() << "no time prefix: " << log;
    if (log.substr(m.length()) != text + "\n") return ::testing::AssertionFailure() << "got: " << log;
    return ::testing::AssertionSuccess();
}

TEST(Startup, MissingClientBuildIsFatal)
{
    std::ostringstream log;
    EXPECT_EQ(app::startHost(bareFixtureTree(), "127.0.0.1:0", log), 1);
    EXPECT_TRUE(isLogLine(log.str(), "无法加载静态资源: open quarnel-platform/dist: file does not exist"));
    closeServer();  // nothing was started: a no-op
}

TEST(Startup, StartsAndClosesQuietly)
{
    std::ostringstream log;
    EXPECT_EQ(app::startHost(fixtureTree(), "127.0.0.1:0", log), 0);
    closeServer();
    closeServer();
    EXPECT_EQ(log.str(), "");
}

TEST(Startup, ServerTaskLogsAListenFailure)
{
    asio::io_context io;
    tcp::acceptor taken(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    const std::string address = "127.0.0.1:" + std::to_string(taken.local_endpoint().port());

    auto server = http::makeServer(address, [](http::ResponseWriter&, const http::Request&) {});
    std::ostringstream log;
    app::runServerTask(*server, log);
    const std::string text = log.str();
    const std::string expected = "HTTP 服务启动失败: listen tcp " + address + ": bind: ";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_TRUE(isLogLine(text, text.substr(20, text.size() - 21)));
}

TEST(Startup, ServerTaskIsQuietWhenClosed)
{
    auto server = http::makeServer("127.0.0.1:0", [](http::ResponseWriter&, const http::Request&) {});
    http::close(*server);
    std::ostringstream log;
    app::runServerTask(*server, log);
    EXPECT_EQ(log.str(), "");
}

TEST(Log, PrefixesLocalTime)
{
    std::ostringstream log;
    app::logLine(log, "text");
    EXPECT_TRUE(isLogLine(log.str(), "text"));
}

}  // namespace
