#include "http/sniff.hpp"

#include <cstdint>

namespace http {

namespace {

using Bytes = std::string_view;

constexpr Bytes htmlType = "text/html; charset=utf-8";

bool isWhitespace(unsigned char b)
{
    return b == 0x09 || b == 0x0A || b == 0x0C || b == 0x0D || b == 0x20;
}

bool isTagTerminating(unsigned char b)
{
    return b == 0x20 || b == 0x3E;
}

// Bytes that never occur in text; their presence makes the data binary.
bool isBinaryDataByte(unsigned char b)
{
    return b <= 0x08 || b == 0x0B || (b >= 0x0E && b <= 0x1A) || (b >= 0x1C && b <= 0x1F);
}

Bytes skipWhitespace(Bytes data)
{
    std::size_t i = 0;
    while (i < data.size() && isWhitespace(static_cast<unsigned char>(data[i]))) ++i;
    return data.substr(i);
}

// `pattern` at the start of `data`, letters compared without case (the pattern
// holds upper-case letters), then a tag-terminating byte.
bool matchesHtmlTag(Bytes data, Bytes pattern)
{
    if (data.size() < pattern.size() + 1) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        auto d = static_cast<unsigned char>(data[i]);
        const auto p = static_cast<unsigned char>(pattern[i]);
        if (p >= 'A' && p <= 'Z') d &= 0xDF;
        if (d != p) return false;
    }
    return isTagTerminating(static_cast<unsigned char>(data[pattern.size()]));
}

// Masked comparison: data[i] & mask[i] == pattern[i] for every i.
bool matchesMasked(Bytes data, Bytes pattern, Bytes mask)
{
    if (data.size() < pattern.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if ((static_cast<unsigned char>(data[i]) & static_cast<unsigned char>(mask[i])) !=
            static_cast<unsigned char>(pattern[i]))
            return false;
    }
    return true;
}

bool startsWith(Bytes data, Bytes prefix)
{
    return data.substr(0, prefix.size()) == prefix;
}

std::uint32_t bigEndian32(Bytes b)
{
    return (std::uint32_t{static_cast<unsigned char>(b[0])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(b[1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(b[2])} << 8) | std::uint32_t{static_cast<unsigned char>(b[3])};
}

// An ISO base media file whose "ftyp" box names an mp4 brand.
bool isMp4(Bytes data)
{
    if (data.size() < 12) return false;
    const std::uint32_t boxSize = bigEndian32(data);
    if (data.size() < boxSize || boxSize % 4 != 0) return false;
    if (data.substr(4, 4) != "ftyp") return false;
    // Major brand at 8, minor version at 12 (skipped), compatible brands from 16.
    for (std::uint32_t at = 8; at + 3 <= boxSize; at += 4) {
        if (at == 12) continue;
        if (data.substr(at, 3) == "mp4") return true;
    }
    return false;
}

struct Signature {
    Bytes pattern;
    Bytes mask;  // empty: exact prefix match
    Bytes type;
};

using namespace std::string_view_literals;

// Binary signatures after the markup and BOM rules, in precedence order.
// Literals go through ""sv so that embedded NUL bytes count.
constexpr Signature signatures[] = {
    // Images.
    {"\x00\x00\x01\x00"sv, {}, "image/x-icon"},
    {"\x00\x00\x02\x00"sv, {}, "image/x-icon"},
    {"BM"sv, {}, "image/bmp"},
    {"GIF87a"sv, {}, "image/gif"},
    {"GIF89a"sv, {}, "image/gif"},
    {"RIFF\x00\x00\x00\x00WEBPVP"sv, "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF"sv, "image/webp"},
    {"\x89PNG\x0D\x0A\x1A\x0A"sv, {}, "image/png"},
    {"\xFF\xD8\xFF"sv, {}, "image/jpeg"},
    // Audio and video (mp4 and WebM are checked separately, after these).
    {"FORM\x00\x00\x00\x00" "AIFF"sv, "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv, "audio/aiff"},
    {"ID3"sv, {}, "audio/mpeg"},
    {"OggS\x00"sv, {}, "application/ogg"},
    {"MThd\x00\x00\x00\x06"sv, {}, "audio/midi"},
    {"RIFF\x00\x00\x00\x00" "AVI "sv, "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv, "video/avi"},
    {"RIFF\x00\x00\x00\x00WAVE"sv, "\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF\xFF\xFF\xFF"sv, "audio/wave"},
};

constexpr Signature lateSignatures[] = {
    {"\x1A\x45\xDF\xA3"sv, {}, "video/webm"},
    // Fonts: Embedded OpenType carries "LP" at offset 34.
    {"\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00LP"sv,
     "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xFF"sv,
     "application/vnd.ms-fontobject"},
    {"\x00\x01\x00\x00"sv, {}, "font/ttf"},
    {"OTTO"sv, {}, "font/otf"},
    {"ttcf"sv, {}, "font/collection"},
    {"wOFF"sv, {}, "font/woff"},
    {"wOF2"sv, {}, "font/woff2"},
    // Archives.
    {"\x1F\x8B\x08"sv, {}, "application/x-gzip"},
    {"PK\x03\x04"sv, {}, "application/zip"},
    {"Rar!\x1A\x07\x00"sv, {}, "application/x-rar-compressed"},
    {"Rar!\x1A\x07\x01\x00"sv, {}, "application/x-rar-compressed"},
    // WebAssembly.
    {"\x00" "asm"sv, {}, "application/wasm"},
};

bool matches(Bytes data, const Signature& sig)
{
    return sig.mask.empty() ? startsWith(data, sig.pattern) : matchesMasked(data, sig.pattern, sig.mask);
}

constexpr Bytes htmlTags[] = {
    "<!DOCTYPE HTML", "<HTML", "<HEAD", "<SCRIPT", "<IFRAME", "<H1",    "<DIV", "<FONT", "<TABLE",
    "<A",             "<STYLE", "<TITLE", "<B",     "<BODY",   "<BR",    "<P",   "<!--",
};

}  // namespace

std::string_view detectContentType(std::string_view body)
{
    const Bytes data = body.substr(0, sniffLength);

    // Markup may follow leading whitespace.
    const Bytes markup = skipWhitespace(data);
    for (Bytes tag : htmlTags) {
        if (matchesHtmlTag(markup, tag)) return htmlType;
    }
    if (startsWith(markup, "<?xml")) return "text/xml; charset=utf-8";
    if (startsWith(data, "%PDF-")) return "application/pdf";
    if (startsWith(data, "%!PS-Adobe-")) return "application/postscript";

    // Byte order marks.
    if (startsWith(data, "\xFE\xFF")) return "text/plain; charset=utf-16be";
    if (startsWith(data, "\xFF\xFE")) return "text/plain; charset=utf-16le";
    if (startsWith(data, "\xEF\xBB\xBF")) return "text/plain; charset=utf-8";

    for (const Signature& sig : signatures) {
        if (matches(data, sig)) return sig.type;
    }
    if (isMp4(data)) return "video/mp4";
    for (const Signature& sig : lateSignatures) {
        if (matches(data, sig)) return sig.type;
    }

    for (const char c : data) {
        if (isBinaryDataByte(static_cast<unsigned char>(c))) return "application/octet-stream";
    }
    return "text/plain; charset=utf-8";
}

}  // namespace http
