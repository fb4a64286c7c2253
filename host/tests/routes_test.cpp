/*
 * Runs GET requests through the application's route table and compares status, Content-Type, body
 * and Cache-Control with a table of expected answers. The mux is built once from a fixture asset
 * tree, with its dist subdirectory as the client tree. Expected bodies are read from the same
 * tree, so each row names the file a path resolves to instead of copying bytes. Separate tests
 * cover the 404 reply's nosniff header, a client tree with no index page, and serveFile's
 * suffix-to-type mapping on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/routes.hpp"
#include "support.hpp"

namespace {

// Built on first use in a function-local static, so every parameterized case and the nosniff test
// share one mux; the root handler gets the whole fixture tree and the client handler only the dist
// subtree.
const http::Mux& routes()
{
    static const http::Mux mux = [] {
        const auto client = assets::subTree(fixtureTree(), "quarnel-platform/dist");
        return app::buildRoutes(fixtureTree(), client.tree);
    }();
    return mux;
}

// A missing path records a non-fatal failure tagged with the path instead of aborting, so building
// the case table continues.
std::string fixtureFile(std::string_view path)
{
    const auto file = assets::readFile(fixtureTree(), path);
    EXPECT_TRUE(file) << path;
    return std::string(file.bytes);
}

// Expected body for every client route that falls back to the single-page index.
const std::string clientIndex = "quarnel-platform/dist/index.html";

struct Case {
    const char* target;
    int status;
    const char* type;          // Content-Type, or "<none>"
    std::string body;          // exact body
    const char* cacheControl;  // or "<none>"
};

class Routes : public testing::TestWithParam<Case> {};

// All four checks are non-fatal and tagged with the target, so one run reports every mismatch in a
// row.
TEST_P(Routes, Answer)
{
    const Case& c = GetParam();
    const Reply reply = call(routes(), "GET", c.target);
    EXPECT_EQ(reply.status, c.status) << c.target;
    EXPECT_EQ(reply.header("Content-Type"), c.type) << c.target;
    EXPECT_EQ(reply.body, c.body) << c.target;
    EXPECT_EQ(reply.header("Cache-Control"), c.cacheControl) << c.target;
}

// Client routes answer HTML with this charset form, even for about.html. The same index reached
// through the root handler gets bare text/html.
const char* const htmlUtf8 = "text/html; charset=utf-8";

// Under /platform/, any path not in the client tree gets the index, including the assets directory
// with or without a slash and a missing .js file. pixel.dat has no suffix entry, so its type comes
// from its content. The root handler gives the plain 404 for missing files, directories and
// client-style paths. Cases are named from their index and target.
INSTANTIATE_TEST_SUITE_P(
    Table, Routes,
    testing::Values(
        // Landing page: "/" is never cached; /index.html is the same bytes without that.
        Case{"/", 200, "text/html", fixtureFile("index.html"), "no-store"},
        Case{"/index.html", 200, "text/html", fixtureFile("index.html"), "<none>"},
        Case{"/script.js", 200, "application/javascript", fixtureFile("script.js"), "<none>"},
        Case{"/styles.css", 200, "text/css", fixtureFile("styles.css"), "<none>"},
        // The client, its files and its routes.
        Case{"/platform/", 200, htmlUtf8, fixtureFile(clientIndex), "<none>"},
        Case{"/platform/index.html", 200, htmlUtf8, fixtureFile(clientIndex), "<none>"},
        Case{"/platform/about.html", 200, htmlUtf8, fixtureFile("quarnel-platform/dist/about.html"), "<none>"},
        Case{"/platform/category/required1", 200, htmlUtf8, fixtureFile(clientIndex), "<none>"},
        Case{"/platform/knowledge/earth-rotation?exhibition=x", 200, htmlUtf8, fixtureFile(clientIndex), "<none>"},
        Case{"/platform/assets/", 200, htmlUtf8, fixtureFile(clientIndex), "<none>"},
        Case{"/platform/assets", 200, htmlUtf8, fixtureFile(clientIndex), "<none>"},
        Case{"/platform/assets/missing-abc.js", 200, htmlUtf8, fixtureFile(clientIndex), "<none>"},
        Case{"/platform/assets/index-Test1234.js", 200, "application/javascript",
             fixtureFile("quarnel-platform/dist/assets/index-Test1234.js"), "<none>"},
        Case{"/platform/assets/index-Test1234.css", 200, "text/css",
             fixtureFile("quarnel-platform/dist/assets/index-Test1234.css"), "<none>"},
        Case{"/platform/assets/earth/earth-water.png", 200, "image/png",
             fixtureFile("quarnel-platform/dist/assets/earth/earth-water.png"), "<none>"},
        Case{"/platform/favicon.svg", 200, "image/svg+xml", fixtureFile("quarnel-platform/dist/favicon.svg"),
             "<none>"},
        // No table entry for an upper-case suffix: the body decides.
        Case{"/platform/assets/LEGACY.JS", 200, "text/plain; charset=utf-8",
             fixtureFile("quarnel-platform/dist/assets/LEGACY.JS"), "<none>"},
        Case{"/platform/assets/pixel.dat", 200, "image/gif", fixtureFile("quarnel-platform/dist/assets/pixel.dat"),
             "<none>"},
        // The root handler serves the whole tree at its own paths, without fallback.
        Case{"/quarnel-platform/dist/favicon.svg", 200, "image/svg+xml",
             fixtureFile("quarnel-platform/dist/favicon.svg"), "<none>"},
        Case{"/quarnel-platform/dist/index.html", 200, "text/html", fixtureFile(clientIndex), "<none>"},
        Case{"/docs/guide.txt", 200, "text/plain; charset=utf-8", fixtureFile("docs/guide.txt"), "<none>"},
        Case{"/missing.js", 404, "text/plain; charset=utf-8", "404 page not found\n", "<none>"},
        Case{"/docs/", 404, "text/plain; charset=utf-8", "404 page not found\n", "<none>"},
        Case{"/docs", 404, "text/plain; charset=utf-8", "404 page not found\n", "<none>"},
        Case{"/quarnel-platform/dist/knowledge/x", 404, "text/plain; charset=utf-8", "404 page not found\n",
             "<none>"}),
    [](const auto& info) { return caseName(info.index, info.param.target); });

// Checked on its own because the table has no column for X-Content-Type-Options.
TEST(RoutesNotFound, CarriesNosniff)
{
    const Reply reply = call(routes(), "GET", "/nothing-here");
    EXPECT_EQ(reply.header("X-Content-Type-Options"), "nosniff");
}

// With docs as the client tree, its files are still served under /platform/. There is no
// index.html to fall back on, so an unknown client route gets the plain 404.
TEST(RoutesNotFound, ClientWithoutIndexAnswersNotFound)
{
    const auto docs = assets::subTree(fixtureTree(), "docs");
    const http::Mux mux = app::buildRoutes(fixtureTree(), docs.tree);
    EXPECT_EQ(call(mux, "GET", "/platform/guide.txt").status, 200);
    const Reply reply = call(mux, "GET", "/platform/other");
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, "404 page not found\n");
}

// With the one-byte body "x", only the exact lower-case suffixes listed map to a type. Upper or
// mixed case, .htm, .json and a bare "js" with no dot fall through to content detection, which
// reads "x" as text.
TEST(ServeFile, SuffixTableIsCaseSensitiveAndOrdered)
{
    struct Row {
        const char* path;
        const char* type;
    };
    for (const Row& row : {Row{"a.js", "application/javascript"}, Row{"a.mjs", "application/javascript"},
                           Row{"a.css", "text/css"}, Row{"a.html", "text/html"}, Row{"a.svg", "image/svg+xml"},
                           Row{"a.png", "image/png"}, Row{"a.jpg", "image/jpeg"}, Row{"a.jpeg", "image/jpeg"},
                           Row{"a.woff2", "font/woff2"}, Row{"a.JS", "text/plain; charset=utf-8"},
                           Row{"a.Png", "text/plain; charset=utf-8"}, Row{"a.htm", "text/plain; charset=utf-8"},
                           Row{"a.json", "text/plain; charset=utf-8"}, Row{"js", "text/plain; charset=utf-8"}}) {
        http::ResponseWriter w;
        app::serveFile(w, row.path, "x");
        w.finish();
        EXPECT_EQ(w.status(), 200);
        EXPECT_EQ(w.header("Content-Type").value_or("<none>"), row.type) << row.path;
    }
}

// detectContentType reports text for an empty body (see the sniff tests), so the missing header
// here is serveFile's own handling of empty files.
TEST(ServeFile, EmptyUnknownFileHasNoType)
{
    http::ResponseWriter w;
    app::serveFile(w, "empty.bin", "");
    w.finish();
    EXPECT_EQ(w.status(), 200);
    EXPECT_FALSE(w.header("Content-Type"));
}

}  // namespace
