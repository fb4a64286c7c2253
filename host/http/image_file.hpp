// Where static bytes sit in the program's own executable file, so large
// responses can go out with sendfile instead of being copied through a write.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace http {

struct FileRegion {
    int fd;               // the executable, opened once for reading
    std::int64_t offset;  // of the first byte
};

// The file region holding `bytes` when they lie in a read-only part of the
// executable's image (embedded assets, literals); nothing elsewhere or on
// platforms without this facility.
std::optional<FileRegion> imageRegion(std::string_view bytes);

}  // namespace http
