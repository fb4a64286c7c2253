// Any bytes as a response body whose type is sniffed: the answer is one of
// the types the sniffer knows, depends on the first 512 bytes only, and no
// byte past the data is read (the input sits in a buffer of its exact size,
// so AddressSanitizer sees any overread).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fixture.hpp"
#include "http/sniff.hpp"

namespace {

constexpr std::string_view knownTypes[] = {
    "text/html; charset=utf-8",
    "text/xml; charset=utf-8",
    "text/plain; charset=utf-8",
    "text/plain; charset=utf-16be",
    "text/plain; charset=utf-16le",
    "application/pdf",
    "application/postscript",
    "image/x-icon",
    "image/bmp",
    "image/gif",
    "image/webp",
    "image/png",
    "image/jpeg",
    "audio/aiff",
    "audio/mpeg",
    "application/ogg",
    "audio/midi",
    "video/avi",
    "audio/wave",
    "video/mp4",
    "video/webm",
    "application/vnd.ms-fontobject",
    "font/ttf",
    "font/otf",
    "font/collection",
    "font/woff",
    "font/woff2",
    "application/x-gzip",
    "application/zip",
    "application/x-rar-compressed",
    "application/wasm",
    "application/octet-stream",
};

bool known(std::string_view type)
{
    for (std::string_view t : knownTypes) {
        if (t == type) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::string_view type = http::detectContentType(body);
    if (!known(type)) finding("unknown type", type);

    // A copy of just the window, again in a buffer of its exact size.
    const std::size_t window = std::min(size, http::sniffLength);
    const auto head = std::make_unique<char[]>(window);
    std::copy(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(window), head.get());
    if (http::detectContentType(std::string_view(head.get(), window)) != type) finding("looked past the window", type);

    // Text that is not markup is never called HTML.
    if (type == "text/html; charset=utf-8") {
        const std::size_t lt = body.find_first_not_of("\t\n\f\r ");
        if (lt == std::string_view::npos || body[lt] != '<') finding("HTML without a tag", type);
    }
    return 0;
}
