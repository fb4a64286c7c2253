#include <gtest/gtest.h>

#include <string>

#include "tray/text.hpp"

namespace {

TEST(TrayText, Utf8ToUtf16)
{
    struct Case {
        std::string in;
        std::u16string out;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/platform/", u"http://127.0.0.1:8080/platform/"},
        {"确认退出程序？", u"确认退出程序？"},
        {"\xF0\x9F\x8C\x8F", u"\U0001F30F"},     // outside the basic plane: a surrogate pair
        {"a\xFF" "b", u"a\uFFFDb"},              // a byte that never starts a sequence
        {"\xE6\xBE", u"\uFFFD"},                 // cut short at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong form of '/'
        {"\xED\xA0\x80", u"\uFFFD"},            // an encoded surrogate
        {"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(tray::utf8ToUtf16(c.in), c.out) << c.in;
}

TEST(TrayText, Utf16ToUtf8)
{
    EXPECT_EQ(tray::utf16ToUtf8(u"澜澜地理仿真平台 icon.ico"), "澜澜地理仿真平台 icon.ico");
    EXPECT_EQ(tray::utf16ToUtf8(u"\U0001F30F"), "\xF0\x9F\x8C\x8F");
    EXPECT_EQ(tray::utf16ToUtf8(std::u16string(1, char16_t{0xD800}) + u"x"), "\xEF\xBF\xBDx");  // lone surrogate
}

// Each quoted form must read back as the one argument it came from.
TEST(TrayText, QuoteWindowsArgument)
{
    struct Case {
        std::u16string in;
        std::u16string out;
    };
    const Case cases[] = {
        {u"http://127.0.0.1:8080/platform/", u"http://127.0.0.1:8080/platform/"},
        {u"url.dll,FileProtocolHandler", u"url.dll,FileProtocolHandler"},
        {u"C:\\Windows\\system32\\rundll32.exe", u"C:\\Windows\\system32\\rundll32.exe"},
        {u"C:\\Program Files\\x.exe", u"\"C:\\Program Files\\x.exe\""},
        {u"", u"\"\""},
        {u"say \"hi\"", u"\"say \\\"hi\\\"\""},
        {u"a\\\"b", u"\"a\\\\\\\"b\""},           // a backslash before a quote is doubled, the quote escaped
        {u"dir with space\\", u"\"dir with space\\\\\""},  // a trailing backslash must not escape the closing quote
        {u"a\\\\b c", u"\"a\\\\b c\""},           // backslashes elsewhere stay as they are
        {u"tab\there", u"\"tab\there\""},
    };
    for (const Case& c : cases) EXPECT_EQ(tray::quoteWindowsArgument(c.in), c.out) << tray::utf16ToUtf8(c.in);
}

}  // namespace
