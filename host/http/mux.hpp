// A path multiplexer: exact patterns and subtree patterns (ending in "/");
// the longest matching pattern wins. Requests for unclean paths, and for a
// subtree root without its slash, are redirected permanently.
#pragma once

#include <string>
#include <vector>

#include "http/response.hpp"

namespace http {

struct Route {
    std::string pattern;
    Handler handler;
};

struct Mux {
    std::vector<Route> routes;
};

void handle(Mux& mux, std::string pattern, Handler handler);

// Dispatches one request: redirect, matched handler, or not-found.
void serveMux(const Mux& mux, ResponseWriter& w, const Request& r);

}  // namespace http
