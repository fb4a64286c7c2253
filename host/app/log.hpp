#pragma once

#include <ostream>
#include <string_view>

namespace app {

// Writes "YYYY/MM/DD HH:MM:SS <text>\n" (local time) in one piece.
void logLine(std::ostream& out, std::string_view text);

}  // namespace app
