/*
 * Checks detectContentType, which chooses a MIME type from the leading bytes of a body, against a
 * table of samples, each paired with the exact type string expected. Two more tests probe the edge
 * of its inspection window: only the first 512 bytes are examined, and an HTML tag counts only if
 * its terminator falls inside them.
 */
#include <gtest/gtest.h>

#include <string>

#include "http/sniff.hpp"
#include "support.hpp"

namespace {

using namespace std::string_view_literals;

// body is a string_view built from sv literals, so embedded NUL bytes are kept; a plain char
// pointer would stop at the first one.
struct Sample {
    const char* name;
    std::string_view body;
    std::string_view type;
};

class Sniff : public testing::TestWithParam<Sample> {};

// Every mismatch is tagged with the sample's name.
TEST_P(Sniff, DetectsType)
{
    EXPECT_EQ(http::detectContentType(GetParam().body), GetParam().type) << GetParam().name;
}

// HTML and plain text carry a UTF-8 charset; an unrecognized binary body gets the generic
// octet-stream type.
constexpr std::string_view html = "text/html; charset=utf-8";
constexpr std::string_view text = "text/plain; charset=utf-8";
constexpr std::string_view binary = "application/octet-stream";

// Leading whitespace is skipped before the HTML and XML checks, but a vertical tab is not skipped
// and makes the body binary. An HTML tag needs a following space or '>', so "<htmlx>", "<html" at
// end of data and "<p" then newline are text. A UTF-8 byte-order mark gives text even before
// "<html>". SVG and JavaScript have no signature and read as text. Escape and form-feed bytes keep
// a body text, while a NUL makes it binary.
INSTANTIATE_TEST_SUITE_P(
    Bodies, Sniff,
    testing::Values(
        Sample{"empty", ""sv, text}, Sample{"plain text", "hello, world\n"sv, text},
        Sample{"utf8 text", "地理\n"sv, text}, Sample{"doctype", "<!DOCTYPE html><html>"sv, html},
        Sample{"doctype lower case", "<!doctype HTML>"sv, html},
        Sample{"leading whitespace", " \t\r\n\x0c<html>"sv, html}, Sample{"html with space", "<HtMl lang=zh>"sv, html},
        Sample{"comment", "<!-- x -->"sv, html}, Sample{"tag needs terminator", "<htmlx>"sv, text},
        Sample{"tag at end of data", "<html"sv, text}, Sample{"tag then newline", "<p\n"sv, text},
        Sample{"short tags", "<b>bold</b>"sv, html}, Sample{"br", "<br>"sv, html},
        Sample{"script", "<script src=x>"sv, html}, Sample{"leading vertical tab", "\x0b<html>"sv, binary},
        Sample{"xml", "<?xml version=\"1.0\"?>"sv, "text/xml; charset=utf-8"},
        Sample{"xml after whitespace", "\n <?xml"sv, "text/xml; charset=utf-8"},
        Sample{"xml is case-sensitive", "<?XML"sv, text}, Sample{"svg is not sniffed", "<svg></svg>"sv, text},
        Sample{"pdf", "%PDF-1.7"sv, "application/pdf"},
        Sample{"pdf needs the start", " %PDF-1.7"sv, text},
        Sample{"postscript", "%!PS-Adobe-3.0"sv, "application/postscript"},
        Sample{"utf16be bom", "\xFE\xFF\x00h"sv, "text/plain; charset=utf-16be"},
        Sample{"utf16le bom", "\xFF\xFEh\x00"sv, "text/plain; charset=utf-16le"},
        Sample{"utf8 bom", "\xEF\xBB\xBFhi"sv, text},
        Sample{"utf8 bom then html", "\xEF\xBB\xBF<html>"sv, text},
        Sample{"ico", "\x00\x00\x01\x00\x01\x00"sv, "image/x-icon"},
        Sample{"cursor", "\x00\x00\x02\x00"sv, "image/x-icon"}, Sample{"bmp", "BM\x1e\x00"sv, "image/bmp"},
        Sample{"gif87", "GIF87a..."sv, "image/gif"}, Sample{"gif89", "GIF89a\x01\x00"sv, "image/gif"},
        Sample{"webp", "RIFF\x10\x20\x30\x40WEBPVP8 "sv, "image/webp"},
        Sample{"png", "\x89PNG\r\n\x1a\n\x00\x00"sv, "image/png"},
        Sample{"jpeg", "\xFF\xD8\xFF\xE0"sv, "image/jpeg"},
        Sample{"aiff", "FORM\x00\x00\x00\x01" "AIFF"sv, "audio/aiff"},
        Sample{"mp3 with id3", "ID3\x04\x00"sv, "audio/mpeg"}, Sample{"ogg", "OggS\x00\x02"sv, "application/ogg"},
        Sample{"midi", "MThd\x00\x00\x00\x06\x00\x01"sv, "audio/midi"},
        Sample{"avi", "RIFF\x00\x00\x00\x00" "AVI LIST"sv, "video/avi"},
        Sample{"wave", "RIFF\x24\x00\x00\x00WAVEfmt "sv, "audio/wave"},
        Sample{"riff other", "RIFF\x24\x00\x00\x00XXXX"sv, binary},
        Sample{"mp4 major brand", "\x00\x00\x00\x14" "ftypmp42\x00\x00\x00\x00isom"sv, "video/mp4"},
        Sample{"mp4 compatible brand", "\x00\x00\x00\x14" "ftypisom\x00\x00\x02\x00mp41"sv, "video/mp4"},
        Sample{"mp4 minor version is skipped", "\x00\x00\x00\x14" "ftypisom" "mp41" "avc1\x00"sv, binary},
        Sample{"ftyp box longer than data", "\x00\x00\x02\x10" "ftypmp42\x00\x00\x00\x00"sv, binary},
        Sample{"webm", "\x1A\x45\xDF\xA3\x9F"sv, "video/webm"},
        Sample{"ttf", "\x00\x01\x00\x00\x00\x0c"sv, "font/ttf"}, Sample{"otf", "OTTO\x00\x0c"sv, "font/otf"},
        Sample{"ttc", "ttcf\x00\x01"sv, "font/collection"}, Sample{"woff", "wOFF\x00\x01"sv, "font/woff"},
        Sample{"woff2", "wOF2\x00\x01"sv, "font/woff2"},
        Sample{"eot", "\x10\x20\x30\x40\x50\x60\x70\x80\x11\x21\x31\x41\x51\x61\x71\x81"
                      "\x12\x22\x32\x42\x52\x62\x72\x82\x13\x23\x33\x43\x53\x63\x73\x83\x14\x24LP\x00"sv,
               "application/vnd.ms-fontobject"},
        Sample{"gzip", "\x1F\x8B\x08\x00"sv, "application/x-gzip"},
        Sample{"zip", "PK\x03\x04\x14\x00"sv, "application/zip"},
        Sample{"rar4", "Rar!\x1A\x07\x00\xCF"sv, "application/x-rar-compressed"},
        Sample{"rar5", "Rar!\x1A\x07\x01\x00"sv, "application/x-rar-compressed"},
        Sample{"wasm", "\x00" "asm\x01\x00\x00\x00"sv, "application/wasm"},
        Sample{"nul byte", "abc\x00" "def"sv, binary}, Sample{"escape byte is text", "a\x1b[0m"sv, text},
        Sample{"form feed is text", "a\x0c" "b"sv, text}, Sample{"javascript", "export const a = 1;\n"sv, text}),
    [](const auto& info) { return caseName(info.index, info.param.name); });

// With 512 'a's, a NUL at index 512 lies just outside the window and the body is text. Moving the
// NUL to index 511, the last byte inside, makes it binary.
TEST(SniffLimit, LooksAtTheFirst512BytesOnly)
{
    std::string body(512, 'a');
    body.push_back('\0');
    EXPECT_EQ(http::detectContentType(body), text);
    body[511] = '\0';
    EXPECT_EQ(http::detectContentType(body), binary);
}

// 507 spaces put '<' at index 507 and '>' at index 512, one past the window, so the tag is not
// matched and the body is text. Dropping one space moves '>' to index 511 and the HTML match
// succeeds.
TEST(SniffLimit, HtmlTagMustEndInsideTheWindow)
{
    std::string body(507, ' ');
    body += "<html>";  // the terminating '>' is byte 512
    EXPECT_EQ(http::detectContentType(body), text);
    body.erase(0, 1);
    EXPECT_EQ(http::detectContentType(body), html);
}

}  // namespace
