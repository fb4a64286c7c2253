/*
 * Tests the asset tree: a table of files sorted by path, looked up by a relative path, opened as
 * file or folder, narrowed to a subtree, and failures turned into text. Path rules are checked
 * case by case. Malformed paths are invalid, "." and folder names report isDir, and anything else
 * not in the table reports notExist. A subtree re-roots lookup at its folder. Nothing outside it
 * can be reached, and subtrees of subtrees compose.
 */
#include <gtest/gtest.h>

#include "assets/tree.hpp"
#include "support.hpp"

namespace {

using assets::Error;

TEST(Tree, TableIsSortedByPathBytes)
{
    const assets::Tree& tree = fixtureTree();
    // At least six entries, so the ordering loop below compares several neighbours.
    ASSERT_GT(tree.last - tree.first, 5);
    // Strictly increasing, so two entries with the same path fail too.
    for (const assets::File* f = tree.first + 1; f != tree.last; ++f) EXPECT_LT(f[-1].path, f->path);
}

TEST(Tree, ReadsFilesByRelativePath)
{
    const auto page = assets::readFile(fixtureTree(), "index.html");
    ASSERT_TRUE(page);
    EXPECT_EQ(page.bytes.substr(0, 15), "<!DOCTYPE html>");
    const auto png = assets::readFile(fixtureTree(), "quarnel-platform/dist/assets/earth/earth-water.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png.bytes.substr(0, 4), "\x89PNG");
}

using namespace std::string_view_literals;

// One path and the error readFile must report for it.
struct BadRead {
    std::string_view path;
    Error error;
};

class TreeBadRead : public testing::TestWithParam<BadRead> {};

TEST_P(TreeBadRead, Fails)
{
    const BadRead& c = GetParam();
    const auto result = assets::readFile(fixtureTree(), c.path);
    EXPECT_FALSE(result) << c.path;
    EXPECT_EQ(result.error, c.error) << c.path;
    // A failed read carries no bytes, not a partial result.
    EXPECT_TRUE(result.bytes.empty());
}

// The name generator is given each case's index and path. The last case puts a zero byte after a
// real file name, and it must miss rather than be cut at the zero.
INSTANTIATE_TEST_SUITE_P(Paths, TreeBadRead,
                         testing::Values(BadRead{"", Error::invalid}, BadRead{"/", Error::invalid},
                                         BadRead{"/index.html", Error::invalid},
                                         BadRead{"index.html/", Error::invalid}, BadRead{"docs/", Error::invalid},
                                         BadRead{"./index.html", Error::invalid},
                                         BadRead{"docs/./guide.txt", Error::invalid},
                                         BadRead{"docs/../index.html", Error::invalid},
                                         BadRead{"docs//guide.txt", Error::invalid}, BadRead{"..", Error::invalid},
                                         BadRead{"docs/..", Error::invalid}, BadRead{".", Error::isDir},
                                         BadRead{"docs", Error::isDir},
                                         BadRead{"quarnel-platform/dist/assets", Error::isDir},
                                         BadRead{"missing.txt", Error::notExist},
                                         BadRead{"doc", Error::notExist},  // a prefix of a folder name
                                         BadRead{"docs/guide", Error::notExist},
                                         BadRead{"INDEX.HTML", Error::notExist},
                                         BadRead{"index.html\0x"sv, Error::notExist}),
    [](const auto& info) { return caseName(info.index, info.param.path); });

// "." opens the tree's own root as a folder.
TEST(Tree, OpenSeesFolders)
{
    for (const char* dir : {".", "docs", "quarnel-platform", "quarnel-platform/dist/assets/earth"}) {
        const auto opened = assets::openFile(fixtureTree(), dir);
        ASSERT_TRUE(opened) << dir;
        EXPECT_TRUE(opened.entry.isDir) << dir;
    }
    const auto file = assets::openFile(fixtureTree(), "docs/guide.txt");
    ASSERT_TRUE(file);
    EXPECT_FALSE(file.entry.isDir);
    EXPECT_EQ(file.entry.bytes, "plain notes\n");
}

TEST(Tree, SubTreeIsRootedAtItsFolder)
{
    const auto client = assets::subTree(fixtureTree(), "quarnel-platform/dist");
    ASSERT_TRUE(client);
    const auto index = assets::readFile(client.tree, "index.html");
    ASSERT_TRUE(index);
    EXPECT_NE(index.bytes.find("<title>client</title>"), std::string_view::npos);
    EXPECT_TRUE(assets::readFile(client.tree, "assets/earth/earth-water.png"));
    // Nothing outside the folder is reachable.
    EXPECT_EQ(assets::readFile(client.tree, "docs/guide.txt").error, Error::notExist);
    // A path that climbs out is rejected as invalid before any lookup, inside a subtree as at the
    // top.
    EXPECT_EQ(assets::readFile(client.tree, "../index.html").error, Error::invalid);

    const auto nested = assets::subTree(fixtureTree(), "quarnel-platform");
    ASSERT_TRUE(nested);
    const auto again = assets::subTree(nested.tree, "dist/assets");
    ASSERT_TRUE(again);
    EXPECT_EQ(assets::readFile(again.tree, "index-Test1234.js").bytes, "export const answer = 42;\n");
    // The subtree taken twice spans exactly six entries, those under dist/assets in the fixture.
    EXPECT_EQ(again.tree.last - again.tree.first, 6);
}

TEST(Tree, SubTreeFailsWithoutTheFolder)
{
    EXPECT_EQ(assets::subTree(fixtureTree(), "quarnel-platform/dis").error, Error::notExist);
    EXPECT_EQ(assets::subTree(fixtureTree(), "nothing").error, Error::notExist);
    EXPECT_EQ(assets::subTree(fixtureTree(), "index.html").error, Error::notDir);
    // A trailing slash is invalid here just as it is for readFile.
    EXPECT_EQ(assets::subTree(fixtureTree(), "docs/").error, Error::invalid);
    EXPECT_EQ(assets::subTree(bareFixtureTree(), "quarnel-platform/dist").error, Error::notExist);
    // "." yields the whole tree as a subtree.
    EXPECT_TRUE(assets::subTree(fixtureTree(), "."));
}

TEST(Tree, ErrorTexts)
{
    // The text is the operation, the path, a colon and the error's message.
    EXPECT_EQ(assets::errorText("open", "quarnel-platform/dist", Error::notExist),
              "open quarnel-platform/dist: file does not exist");
    EXPECT_EQ(assets::errorText("open", "x", Error::notDir), "open x: not a directory");
}

}  // namespace
