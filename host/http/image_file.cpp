#include "http/image_file.hpp"

#ifdef __linux__

#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace http {

namespace {

struct Segment {
    std::uintptr_t begin;
    std::uintptr_t end;
    std::int64_t offset;
};

struct Image {
    int fd = -1;
    std::vector<Segment> segments;
};

int collect(dl_phdr_info* info, std::size_t, void* data)
{
    // The first object is the program itself.
    auto* segments = static_cast<std::vector<Segment>*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        // Only read-only loaded segments match the file byte for byte: writable
        // ones (relocations, data) may differ from it at run time.
        if (ph.p_type != PT_LOAD || (ph.p_flags & PF_W) || ph.p_filesz == 0) continue;
        const std::uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
        segments->push_back(Segment{begin, begin + ph.p_filesz, static_cast<std::int64_t>(ph.p_offset)});
    }
    return 1;
}

// The file and the mapping agree on a segment's first bytes, or nothing is trusted.
bool matchesFile(int fd, const Segment& s)
{
    char sample[64];
    const std::size_t n = std::min<std::size_t>(sizeof sample, s.end - s.begin);
    return ::pread(fd, sample, n, s.offset) == static_cast<ssize_t>(n) &&
           std::memcmp(sample, reinterpret_cast<const void*>(s.begin), n) == 0;
}

const Image& image()
{
    static const Image img = [] {
        Image i;
        std::vector<Segment> segments;
        dl_iterate_phdr(collect, &segments);
        const int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        if (fd < 0) return i;
        for (const Segment& s : segments) {
            if (matchesFile(fd, s)) i.segments.push_back(s);
        }
        if (i.segments.empty()) {
            ::close(fd);
            return i;
        }
        i.fd = fd;  // kept for the whole run
        return i;
    }();
    return img;
}

}  // namespace

std::optional<FileRegion> imageRegion(std::string_view bytes)
{
    const Image& img = image();
    if (img.fd < 0 || bytes.empty()) return std::nullopt;
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t end = begin + bytes.size();
    for (const Segment& s : img.segments) {
        if (begin >= s.begin && end <= s.end)
            return FileRegion{img.fd, s.offset + static_cast<std::int64_t>(begin - s.begin)};
    }
    return std::nullopt;
}

}  // namespace http

#else

namespace http {

std::optional<FileRegion> imageRegion(std::string_view)
{
    return std::nullopt;
}

}  // namespace http

#endif
