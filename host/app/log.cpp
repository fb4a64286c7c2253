/*
 * Prefixes a text with the local date and time, ends it with exactly one newline, and writes it
 * with one call, then flushes.
 */
#include "app/log.hpp"

#include <ctime>
#include <string>

namespace app {

void logLine(std::ostream& out, std::string_view text)
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    // The two platforms' reentrant conversions take their arguments in opposite order.
    localtime_s(&tm, &now);
#else
    localtime_r(&now, &tm);
#endif
    char stamp[32];
    const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S ", &tm);
    std::string line(stamp, n);
    line.append(text);
    if (line.back() != '\n') line.push_back('\n');
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
}

}  // namespace app
