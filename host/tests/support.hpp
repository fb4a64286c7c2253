// Shared by the test files: the embedded fixture trees and an in-process call.
#pragma once

#include <map>
#include <string>

#include "assets/tree.hpp"
#include "http/mux.hpp"
#include "http/url.hpp"

// tests/fixtures/tree: a landing page and a small client build.
const assets::Tree& fixtureTree();
// tests/fixtures/bare: a landing page and no client build.
const assets::Tree& bareFixtureTree();

struct Reply {
    int status = 0;
    std::map<std::string, std::string> headers;  // as the writer holds them
    std::string body;

    std::string header(const std::string& name) const
    {
        const auto it = headers.find(name);
        return it == headers.end() ? std::string("<none>") : it->second;
    }
};

// A test name for a table row: its index, then the row's text with anything
// but letters and digits turned into '_'.
inline std::string caseName(std::size_t index, std::string_view text)
{
    std::string name = std::to_string(index) + "_";
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name.push_back(plain ? c : '_');
    }
    return name.substr(0, 60);
}

// Runs one request through `mux` as the server would, minus the socket.
inline Reply call(const http::Mux& mux, std::string_view method, std::string_view target)
{
    const http::Target t = http::splitTarget(target);
    std::string path;
    if (!t.ok || !http::percentDecode(t.path, path)) return Reply{400, {}, {}};
    http::ResponseWriter w;
    http::serveMux(mux, w, http::Request{method, target, path, t.query});
    w.finish();
    Reply reply{w.status(), {}, std::string(w.body())};
    w.forEachHeader([&](http::ResponseWriter::Field f) { reply.headers[std::string(f.name)] = std::string(f.value); });
    return reply;
}
