// Text conversions the shell needs on every system: UTF-8 to and from UTF-16,
// and one argument quoted for a Windows command line.
#pragma once

#include <string>
#include <string_view>

namespace tray {

// Ill-formed input becomes U+FFFD, one per bad sequence.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

// Quotes `argument` so that the usual command-line parsing of a Windows
// program reads it back as one argument; left as it is when nothing needs it.
std::u16string quoteWindowsArgument(std::u16string_view argument);

}  // namespace tray
