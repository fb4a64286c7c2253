/*
 * Tests Mux routing, redirects and error replies through call() from support.hpp, plus the url
 * helpers percentDecode, cleanPath and isCleanPath. Handlers built by echo report their own name
 * with the path and query they received, so each reply body shows which pattern won and what path
 * the mux passed on.
 */
#include <gtest/gtest.h>

#include <string>

#include "http/mux.hpp"
#include "http/url.hpp"
#include "support.hpp"

namespace {

using namespace std::string_view_literals;

http::Handler echo(std::string name)
{
    // Captures the name by value so the handler owns it after echo returns; the "?" is added only
    // for a non-empty raw query.
    return [name](http::ResponseWriter& w, const http::Request& r) {
        w.setHeader("Content-Type", "text/plain");
        w.write(name + ":" + std::string(r.path) + (r.rawQuery.empty() ? "" : "?" + std::string(r.rawQuery)));
    };
}

http::Mux testMux()
{
    // "/" and the two patterns ending in "/" are subtrees; "/script.js" and "/exact" match only
    // themselves, as the table below shows.
    http::Mux mux;
    http::handle(mux, "/", echo("root"));
    http::handle(mux, "/script.js", echo("script"));
    http::handle(mux, "/exact", echo("exact"));
    http::handle(mux, "/platform/", echo("client"));
    http::handle(mux, "/platform/deep/", echo("deep"));
    return mux;
}

struct Case {
    const char* method;
    std::string_view target;
    int status;
    const char* expect;  // body for 200, Location for 301
};

class MuxRouting : public testing::TestWithParam<Case> {};

TEST_P(MuxRouting, Routes)
{
    // Static, so one mux serves every case; being const, no case can affect another.
    static const http::Mux mux = testMux();
    const Case& c = GetParam();
    const Reply reply = call(mux, c.method, c.target);
    EXPECT_EQ(reply.status, c.status) << c.target;
    // Only 200 and 301 rows check more than the status; the 400 rows leave expect empty.
    if (c.status == 200) {
        EXPECT_EQ(reply.body, c.expect) << c.target;
    }
    if (c.status == 301) {
        EXPECT_EQ(reply.header("Location"), c.expect) << c.target;
    }
}

// Rows show that "/platformx" falls to "/" because a subtree needs its slash, that decoding
// precedes routing so "/platform%2Fx" reaches "/platform/", that redirects keep the raw query and
// re-escape the decoded path, and that a target splitTarget rejects ("nope") or a bad escape
// ("/a%2") yields 400.
INSTANTIATE_TEST_SUITE_P(
    Table, MuxRouting,
    testing::Values(
        // Longest match; exact patterns match only themselves.
        Case{"GET", "/", 200, "root:/"}, Case{"GET", "/anything/else", 200, "root:/anything/else"},
        Case{"GET", "/script.js", 200, "script:/script.js"}, Case{"GET", "/script.js/", 200, "root:/script.js/"},
        Case{"GET", "/exact", 200, "exact:/exact"}, Case{"GET", "/exact/", 200, "root:/exact/"},
        Case{"GET", "/platform/", 200, "client:/platform/"},
        Case{"GET", "/platform/knowledge/x?exhibition=a", 200, "client:/platform/knowledge/x?exhibition=a"},
        Case{"GET", "/platform/deep/x", 200, "deep:/platform/deep/x"},
        Case{"GET", "/platform/deeper", 200, "client:/platform/deeper"},
        Case{"GET", "/platformx", 200, "root:/platformx"},
        // Every method is routed alike.
        Case{"POST", "/script.js", 200, "script:/script.js"}, Case{"BREW", "/platform/", 200, "client:/platform/"},
        // Subtree roots without their slash.
        Case{"GET", "/platform", 301, "/platform/"}, Case{"GET", "/platform?x=1&y=%20", 301, "/platform/?x=1&y=%20"},
        Case{"GET", "/platform/deep", 301, "/platform/deep/"}, Case{"PUT", "/platform", 301, "/platform/"},
        // Unclean paths.
        Case{"GET", "//platform/", 301, "/platform/"}, Case{"GET", "/platform/./a", 301, "/platform/a"},
        Case{"GET", "/platform/../script.js", 301, "/script.js"}, Case{"GET", "/a/b/..", 301, "/a"},
        Case{"GET", "/a//b/", 301, "/a/b/"}, Case{"GET", "/..", 301, "/"}, Case{"GET", "/a/b/../?q=1", 301, "/a/?q=1"},
        Case{"GET", "/platform/.", 301, "/platform/"}, Case{"GET", "/platform/..", 301, "/"},
        Case{"GET", "http://127.0.0.1:8080", 301, "/"},
        // Percent-decoding happens before routing; redirects escape again.
        Case{"GET", "/%70latform/", 200, "client:/platform/"}, Case{"GET", "/platform%2Fx", 200, "client:/platform/x"},
        Case{"GET", "/a%20b", 200, "root:/a b"}, Case{"GET", "/%2e%2e/x", 301, "/x"},
        Case{"GET", "/caf%C3%A9/./", 301, "/caf%C3%A9/"}, Case{"GET", "/%3Fq/.", 301, "/%3Fq"},
        Case{"GET", "/%70latform", 301, "/platform/"},
        Case{"GET", "http://127.0.0.1:8080/platform/?a", 200, "client:/platform/?a"},
        Case{"GET", "/a%2", 400, ""}, Case{"GET", "/a%zz", 400, ""}, Case{"GET", "nope", 400, ""}),
    [](const auto& info) { return caseName(info.index, std::string(info.param.method) + " " + std::string(info.param.target)); });

// GET and HEAD both carry the HTML Content-Type, HEAD without the body; POST still gets 301 but
// neither a type nor a body.
TEST(Mux, RedirectBodyIsHtmlForGetOnly)
{
    const http::Mux mux = testMux();
    const Reply get = call(mux, "GET", "/platform");
    EXPECT_EQ(get.header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(get.body, "<a href=\"/platform/\">Moved Permanently</a>.\n\n");
    const Reply head = call(mux, "HEAD", "/platform");
    EXPECT_EQ(head.header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(head.body, "");
    const Reply post = call(mux, "POST", "/platform");
    EXPECT_EQ(post.status, 301);
    EXPECT_EQ(post.header("Content-Type"), "<none>");
    EXPECT_EQ(post.body, "");
}

TEST(Mux, NotFoundIsTheStandardReply)
{
    // No "/" pattern is registered, so "/missing" matches nothing and gets the default reply.
    http::Mux mux;
    http::handle(mux, "/platform/", echo("client"));
    const Reply reply = call(mux, "GET", "/missing");
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, "404 page not found\n");
    EXPECT_EQ(reply.header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(reply.header("X-Content-Type-Options"), "nosniff");
}

TEST(Mux, RejectsBadPatterns)
{
    // Registering the same pattern twice, an empty pattern or one without a leading slash throws
    // std::invalid_argument.
    http::Mux mux;
    http::handle(mux, "/a/", echo("a"));
    EXPECT_THROW(http::handle(mux, "/a/", echo("again")), std::invalid_argument);
    EXPECT_THROW(http::handle(mux, "", echo("empty")), std::invalid_argument);
    EXPECT_THROW(http::handle(mux, "a", echo("relative")), std::invalid_argument);
}

TEST(Url, PercentDecode)
{
    struct Row {
        std::string_view in;
        bool ok;
        std::string_view out;
    };
    // "%2F" decodes in either case to a real slash and "%00" to a NUL byte, which the sv literal
    // keeps; "%%41" fails because the escape's first digit is "%".
    for (const Row& row : {Row{"/a%20b", true, "/a b"}, Row{"/%E5%9C%B0", true, "/地"}, Row{"/a+b", true, "/a+b"},
                           Row{"/%2F%2f", true, "///"}, Row{"/%00", true, "/\0"sv}, Row{"/%", false, ""},
                           Row{"/%4", false, ""}, Row{"/%4g", false, ""}, Row{"/%%41", false, ""}}) {
        std::string out;
        EXPECT_EQ(http::percentDecode(row.in, out), row.ok) << row.in;
        if (row.ok) {
            EXPECT_EQ(out, row.out) << row.in;
        }
    }
}

TEST(Url, CleanPath)
{
    struct Row {
        std::string_view in;
        std::string_view out;
    };
    // Names that merely start with dots, as in "/.a/..b/...", are ordinary elements and survive
    // cleaning.
    for (const Row& row : {Row{"", "/"}, Row{"/", "/"}, Row{"a/b", "/a/b"}, Row{"/a/./b/", "/a/b/"},
                           Row{"/a/../../b", "/b"}, Row{"///", "/"}, Row{"/a/b/..", "/a"}, Row{"/a/b/../", "/a/"},
                           Row{"/.a/..b/...", "/.a/..b/..."}}) {
        EXPECT_EQ(http::cleanPath(row.in), row.out) << row.in;
        // Each row also checks that isCleanPath is true exactly when cleanPath leaves the input
        // unchanged.
        EXPECT_EQ(http::isCleanPath(row.in), row.in == row.out) << row.in;
    }
}

}  // namespace
