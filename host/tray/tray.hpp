#pragma once

#include <string>

// Runs the desktop shell on the calling thread until the program is to end;
// closes the HTTP server (closeServer) before returning.
void runTray(const std::string& url);
