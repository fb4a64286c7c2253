// Request-target helpers: percent-decoding, path cleaning and escaping.
#pragma once

#include <string>
#include <string_view>

namespace http {

struct Target {
    bool ok = false;
    bool asterisk = false;  // "*", as in "OPTIONS *"
    std::string_view path;  // still encoded
    std::string_view query;
};

// Splits a request target in origin form "/p?q", absolute form
// "scheme://authority/p?q", or "*". Anything else is not ok.
Target splitTarget(std::string_view target);

// Decodes %XX escapes into `out` ("+" stays as it is). False on a "%" that is
// not followed by two hex digits.
bool percentDecode(std::string_view in, std::string& out);

// The canonical form of a rooted path: "." and ".." elements resolved, repeated
// slashes collapsed, a trailing slash kept; "" becomes "/".
std::string cleanPath(std::string_view path);

// True when cleanPath(path) == path; allocation-free for the common case.
bool isCleanPath(std::string_view path);

// Escapes a decoded path for use in a Location header.
void escapePath(std::string_view path, std::string& out);

// Escapes the five HTML special characters.
void htmlEscape(std::string_view text, std::string& out);

}  // namespace http
