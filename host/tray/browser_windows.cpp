// Opens the default browser through the system's URL handler.
#include <string>

#include "tray/shell.hpp"
#include "tray/text.hpp"

namespace tray {

void openBrowser(const std::string& url)
{
    // rundll32 from the system folder by its full path, so that no program of
    // that name in the working or the program's folder is started instead.
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    std::u16string program(reinterpret_cast<const char16_t*>(system), length);
    program += u"\\rundll32.exe";

    std::u16string commandLine = quoteWindowsArgument(program);
    commandLine += u" url.dll,FileProtocolHandler ";
    commandLine += quoteWindowsArgument(utf8ToUtf16(url));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // No shell, no waiting; a browser that cannot be started is not reported.
    if (CreateProcessW(wide(program.c_str()), const_cast<LPWSTR>(wide(commandLine.c_str())), nullptr, nullptr, FALSE,
                       0, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

// The icon in the notification area says it: nothing to print.
void announceRunning(const std::string&) {}

}  // namespace tray
