#pragma once

#include <ostream>
#include <string>

#include "assets/tree.hpp"
#include "http/server.hpp"

namespace app {

inline constexpr const char* hostAddress = "127.0.0.1:8080";
inline constexpr const char* clientUrl = "http://127.0.0.1:8080/platform/";

// Start-up up to the server task: makes the client view of `assets`, builds
// the routes, creates the program-wide server on `address` and starts serving
// it on a background task. Returns 0, or the exit status after logging a fatal
// failure to `log` (nothing is started then). `log` must outlive the task.
int startHost(const assets::Tree& assets, const std::string& address, std::ostream& log);

// The server task: listens and serves until closed; any other end is logged.
void runServerTask(http::Server& server, std::ostream& log);

}  // namespace app
