#pragma once

#include <cstdint>
#include <string>

// Runs the desktop shell on the calling thread until the program is to end;
// closes the HTTP server (closeServer) before returning. `blockedPort` is 0
// when the server listens, else the port it could not listen on: a second
// instance then hands over to the first as usual, while the only instance
// tells the user and ends. Returns the program's exit status.
int runTray(const std::string& url, std::uint16_t blockedPort = 0);
