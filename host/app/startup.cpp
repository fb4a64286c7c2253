#include "app/startup.hpp"

#include <memory>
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

void runServerTask(http::Server& server, std::ostream& log)
{
    const http::ServeResult result = http::serve(server);
    if (!result.closed) logLine(log, "HTTP 服务启动失败: " + result.error);
}

int startHost(const assets::Tree& assets, const std::string& address, std::ostream& log)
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
