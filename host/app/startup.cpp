#include "app/startup.hpp"

#include <charconv>
#include <memory>
#include <string_view>
#include <thread>

#include "app/log.hpp"
#include "app/routes.hpp"
#include "app/server.hpp"

namespace app {

namespace {

// Written by startHost and closeServer, both on the main thread.
struct ProgramServer {
    http::ServerPtr server;
    std::thread task;
};

ProgramServer& programServer()
{
    // Never destroyed: a task that outlives main must not find it gone.
    static auto* state = new ProgramServer();
    return *state;
}

}  // namespace

std::optional<Endpoint> endpointFor(const char* portSetting, std::ostream& log)
{
    if (!portSetting) return Endpoint{hostAddress, clientUrl, 8080};
    const std::string_view text(portSetting);
    unsigned port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // Digits only: from_chars alone would take "80abc" as 80.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || port < 1 || port > 65535) {
        logLine(log, std::string(portVariable) + " 无效: \"" + std::string(text) + "\"，应为 1 到 65535 的端口号");
        return std::nullopt;
    }
    const std::string hostPort = "127.0.0.1:" + std::to_string(port);
    return Endpoint{hostPort, "http://" + hostPort + "/platform/", static_cast<std::uint16_t>(port)};
}

std::uint16_t serverPort()
{
    const ProgramServer& program = programServer();
    return program.server ? http::boundPort(*program.server) : 0;
}

void runServerTask(http::Server& server, std::ostream& log)
{
    const http::ServeResult result = http::serve(server);
    if (!result.closed) logLine(log, "HTTP 服务启动失败: " + result.error);
}

int startHost(const assets::Tree& assets, const std::string& address, std::ostream& log, std::string* listenFailure)
{
    const assets::SubResult client = assets::subTree(assets, clientFolder);
    if (!client) {
        logLine(log, "无法加载静态资源: " + assets::errorText("open", clientFolder, client.error));
        return 1;
    }

    auto mux = std::make_shared<const http::Mux>(buildRoutes(assets, client.tree));
    ProgramServer& program = programServer();
    closeServer();  // a leftover from an earlier start in this process
    program.server = http::makeServer(
        address, [mux](http::ResponseWriter& w, const http::Request& r) { http::serveMux(*mux, w, r); });
    // Listen before going on: a port held by another program must stop the
    // start here, before a browser is sent to whatever answers on it.
    if (std::string error = http::listen(*program.server); !error.empty()) {
        logLine(log, "HTTP 服务启动失败: " + error);
        program.server.reset();
        if (listenFailure) *listenFailure = std::move(error);
        return listenFailedStatus;
    }
    program.task = std::thread([server = program.server.get(), &log] { runServerTask(*server, log); });
    return 0;
}

}  // namespace app

void closeServer()
{
    auto& program = app::programServer();
    if (program.server) http::close(*program.server);
    if (program.task.joinable()) program.task.join();
}
