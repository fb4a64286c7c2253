#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "assets/tree.hpp"
#include "http/server.hpp"

namespace app {

inline constexpr const char* hostAddress = "127.0.0.1:8080";
inline constexpr const char* clientUrl = "http://127.0.0.1:8080/platform/";

// Where the program listens and the client address it opens.
struct Endpoint {
    std::string address;
    std::string clientUrl;
    std::uint16_t port = 8080;
};

// The test setting that moves the program off port 8080, so that automated
// runs do not collide with a program someone has running.
inline constexpr const char* portVariable = "QUARNEL_PORT";

// The endpoint for the value of QUARNEL_PORT (null when it is not set):
// 127.0.0.1:8080 when unset, else 127.0.0.1 on that port. A value that is not
// a port number 1 to 65535 is logged to `log` and gives no endpoint.
std::optional<Endpoint> endpointFor(const char* portSetting, std::ostream& log);

// The exit status of a start whose listening socket could not be opened.
inline constexpr int listenFailedStatus = 3;

// Start-up up to the server task: makes the client view of `assets`, builds
// the routes, creates the program-wide server on `address`, opens its
// listener and starts serving it on a background task. Returns 0, or the exit
// status after logging a fatal failure to `log` (nothing is started then):
// listenFailedStatus when the listener could not be opened, with the reason in
// `listenFailure` when given. `log` must outlive the task.
int startHost(const assets::Tree& assets, const std::string& address, std::ostream& log,
              std::string* listenFailure = nullptr);

// The port the program-wide server listens on: 0 before it listens, and when
// it could not.
std::uint16_t serverPort();

// The server task: listens and serves until closed; any other end is logged.
void runServerTask(http::Server& server, std::ostream& log);

}  // namespace app
