// A read-only file tree compiled into the program (see tools/embed), and views
// of it rooted at a sub-folder. Paths are slash-separated and relative; folders
// exist implicitly as the prefixes of file paths.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace assets {

struct File {
    std::string_view path;   // relative to the tree root, e.g. "assets/index.js"
    std::string_view bytes;  // static storage, valid for the whole run
};

// A view over the table: the files whose path starts with the view's folder.
// Copies are cheap and share the static table.
struct Tree {
    const File* first = nullptr;
    const File* last = nullptr;
    std::size_t prefix = 0;  // bytes of "folder/" to skip in each path of the range
};

enum class Error { none, invalid, notExist, isDir, notDir };

// The default text of an error, as in "open x: file does not exist".
std::string errorText(std::string_view op, std::string_view path, Error error);

// Builds the root view over a table sorted by path in byte order.
Tree makeTree(const File* files, std::size_t count);

// True when `path` names something a tree could hold: "." or slash-separated
// elements none of which is empty, "." or "..".
bool validPath(std::string_view path);

struct Entry {
    bool isDir = false;
    std::string_view bytes;  // empty for a folder
};

struct OpenResult {
    Entry entry;
    Error error = Error::none;
    explicit operator bool() const { return error == Error::none; }
};

// Opens a file or a folder ("." is the view's root).
OpenResult openFile(const Tree& tree, std::string_view path);

struct ReadResult {
    std::string_view bytes;
    Error error = Error::none;
    explicit operator bool() const { return error == Error::none; }
};

// The bytes of a file; fails for invalid paths, missing files and folders.
ReadResult readFile(const Tree& tree, std::string_view path);

struct SubResult {
    Tree tree;
    Error error = Error::none;
    explicit operator bool() const { return error == Error::none; }
};

// A view rooted at the folder `dir`; fails when no such folder exists.
SubResult subTree(const Tree& tree, std::string_view dir);

}  // namespace assets
