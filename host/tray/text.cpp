/*
 * Converts text between UTF-8 and UTF-16 and quotes one argument for a Windows command line. The
 * two anonymous helpers encode one code point, and the public converters decode their input and
 * call the helper for the other encoding. Ill-formed input is replaced rather than rejected, so
 * the converters never fail.
 */
#include "tray/text.hpp"

#include <cstdint>

namespace tray {

namespace {

constexpr char32_t replacement = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        // Worked example: U+1F600 leaves 0xF600, which gives 0xD83D and then 0xDE00.
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | c >> 18));
        out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // UTF-16 never needs more units than the UTF-8 input has bytes, so this reservation covers the
    // worst case.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1, c = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2, c = lead & 0x1F, minimum = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3, c = lead & 0x0F, minimum = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4, c = lead & 0x07, minimum = 0x10000;
        }
        // n counts the bytes taken so far: the lead plus each continuation byte accepted below.
        std::size_t n = length == 0 ? 0 : 1;
        while (n < length && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) {
            c = c << 6 | (static_cast<unsigned char>(text[i + n]) & 0x3F);
            ++n;
        }
        if (length == 0 || n < length || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
            appendUtf16(out, replacement);
            // Only the bytes already read are skipped, so E2 82 41 yields one U+FFFD and then 'A'.
            // A bad lead byte, where n is 0, advances by one.
            i += n == 0 ? 1 : n;
        } else {
            appendUtf16(out, c);
            i += length;
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // Worked example: the pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is
            // 0x1F600.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            appendUtf8(out, replacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string quoteWindowsArgument(std::u16string_view argument)
{
    // An empty argument still falls through and becomes "", so it is not lost from the command
    // line.
    if (!argument.empty() && argument.find_first_of(u" \t\n\v\"") == std::u16string_view::npos)
        return std::u16string(argument);
    // Backslashes are literal unless they precede a quote: double those, and
    // the ones before the closing quote.
    std::u16string out = u"\"";
    std::size_t backslashes = 0;
    for (const char16_t c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"') {
            // Pending backslashes are doubled and one more escapes the quote, so a\"b becomes
            // "a\\\"b".
            out.append(backslashes * 2 + 1, u'\\');
        } else {
            out.append(backslashes, u'\\');
        }
        backslashes = 0;
        out.push_back(c);
    }
    out.append(backslashes * 2, u'\\');
    out.push_back(u'"');
    return out;
}

}  // namespace tray
