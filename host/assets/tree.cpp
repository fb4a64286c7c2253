/*
 * Looks up paths in a byte-sorted static table of files through views that cover a contiguous
 * range and skip a common folder prefix. Because every path in a view shares that prefix, the
 * range stays sorted on the relative paths. This lets openFile, readFile and subTree all bisect
 * with std::lower_bound. Folders are never stored: one exists when some file path continues it
 * with a slash, which folderStart finds by a second bisection.
 */
#include "assets/tree.hpp"

#include <algorithm>

namespace assets {

namespace {

std::string_view relPath(const Tree& tree, const File& file)
{
    // The path relative to the view's folder, e.g. "dist/a.js" with prefix 5 gives "a.js".
    return file.path.substr(tree.prefix);
}

// First file of the view whose path is not less than `path`.
const File* lowerBound(const Tree& tree, std::string_view path)
{
    return std::lower_bound(tree.first, tree.last, path,
                            [&](const File& f, std::string_view p) { return relPath(tree, f) < p; });
}

bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// Whether some file lies under the folder `dir` (a valid path other than ".").
// Files under "dir/" sort right after any file named exactly "dir" or "dir" + a
// byte below '/', so bisect for "dir/" itself without building the string.
const File* folderStart(const Tree& tree, std::string_view dir)
{
    // With dir "a" and the sorted paths "a", "a-b", "a.txt", "a/x", "ab", the comparison is true
    // for the first three, because '-' and '.' sort below '/'. It lands on "a/x".
    const File* it = std::lower_bound(tree.first, tree.last, dir, [&](const File& f, std::string_view d) {
        std::string_view p = relPath(tree, f);
        // p < d + "/"
        const std::size_t n = std::min(p.size(), d.size());
        const int c = p.compare(0, n, d.substr(0, n));
        if (c != 0) return c < 0;
        if (p.size() < d.size()) return true;  // p is a proper prefix of d
        if (p.size() == d.size()) return true;  // p == d < d + "/"
        // Compared as unsigned bytes to match the byte order of the table.
        return static_cast<unsigned char>(p[d.size()]) < static_cast<unsigned char>('/');
    });
    if (it == tree.last) return nullptr;
    std::string_view p = relPath(tree, *it);
    // The landing file must really continue dir with a slash; otherwise no file lies under the
    // folder.
    if (p.size() > dir.size() && startsWith(p, dir) && p[dir.size()] == '/') return it;
    return nullptr;
}

}  // namespace

std::string errorText(std::string_view op, std::string_view path, Error error)
{
    std::string text;
    text.append(op).append(" ").append(path).append(": ");
    switch (error) {
    case Error::none: text.append("no error"); break;
    case Error::invalid: text.append("invalid argument"); break;
    case Error::notExist: text.append("file does not exist"); break;
    case Error::isDir: text.append("is a directory"); break;
    case Error::notDir: text.append("not a directory"); break;
    }
    return text;
}

Tree makeTree(const File* files, std::size_t count)
{
    return Tree{files, files + count, 0};
}

bool validPath(std::string_view path)
{
    // Anything other than "." must split into non-empty elements, so "", "a/", "/a" and "a//b" all
    // fail.
    if (path == ".") return true;
    for (;;) {
        const std::size_t slash = path.find('/');
        const std::string_view elem = path.substr(0, slash);
        if (elem.empty() || elem == "." || elem == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

OpenResult openFile(const Tree& tree, std::string_view path)
{
    if (!validPath(path)) return {{}, Error::invalid};
    if (path == ".") return {{true, {}}, Error::none};
    const File* it = lowerBound(tree, path);
    if (it != tree.last && relPath(tree, *it) == path) return {{false, it->bytes}, Error::none};
    // No file has this exact path, but a file under it makes it a folder.
    if (folderStart(tree, path)) return {{true, {}}, Error::none};
    return {{}, Error::notExist};
}

ReadResult readFile(const Tree& tree, std::string_view path)
{
    const OpenResult opened = openFile(tree, path);
    if (!opened) return {{}, opened.error};
    if (opened.entry.isDir) return {{}, Error::isDir};
    return {opened.entry.bytes, Error::none};
}

SubResult subTree(const Tree& tree, std::string_view dir)
{
    if (!validPath(dir)) return {{}, Error::invalid};
    if (dir == ".") return {tree, Error::none};
    const File* begin = folderStart(tree, dir);
    if (!begin) {
        const File* it = lowerBound(tree, dir);
        const bool isFile = it != tree.last && relPath(tree, *it) == dir;
        // A file with exactly this name tells "not a directory" apart from a name that is absent.
        return {{}, isFile ? Error::notDir : Error::notExist};
    }
    // Files under dir are contiguous after begin, so the range ends at the first path that no
    // longer continues "dir/".
    const File* end = begin;
    while (end != tree.last) {
        std::string_view p = relPath(tree, *end);
        if (!(p.size() > dir.size() && startsWith(p, dir) && p[dir.size()] == '/')) break;
        ++end;
    }
    // The new prefix also skips "dir/", e.g. 0 + 21 + 1 = 22 bytes for "quarnel-platform/dist".
    return {Tree{begin, end, tree.prefix + dir.size() + 1}, Error::none};
}

}  // namespace assets
