// Content-Type detection for bodies whose handler named no type, following the
// WHATWG MIME sniffing rules for unknown types (scriptable types included).
#pragma once

#include <string_view>

namespace http {

// Looks at no more than this many leading bytes.
inline constexpr std::size_t sniffLength = 512;

// Always a valid MIME type; "application/octet-stream" when nothing matches.
std::string_view detectContentType(std::string_view data);

}  // namespace http
