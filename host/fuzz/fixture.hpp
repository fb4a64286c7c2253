// What the fuzz targets share: the small fixture tree of the host tests,
// embedded, and the route table over it as the program builds it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/routes.hpp"
#include "assets/tree.hpp"

const assets::Tree& fixtureTree();

inline const http::Mux& fixtureRoutes()
{
    static const http::Mux mux = [] {
        const auto client = assets::subTree(fixtureTree(), app::clientFolder);
        if (!client) std::abort();
        return app::buildRoutes(fixtureTree(), client.tree);
    }();
    return mux;
}

// A finding: says what broke and on what (bytes escaped), then aborts so
// that libFuzzer keeps the input.
[[noreturn]] inline void finding(std::string_view what, std::string_view detail = {})
{
    std::fprintf(stderr, "finding: %.*s: ", static_cast<int>(what.size()), what.data());
    for (const char c : detail.substr(0, 4096)) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\n' || (b >= 0x20 && b < 0x7F && b != '\\')) {
            std::fputc(b, stderr);
        } else {
            std::fprintf(stderr, "\\x%02X", b);
        }
    }
    std::fputc('\n', stderr);
    std::abort();
}
