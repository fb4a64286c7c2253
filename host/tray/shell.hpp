// The tray shell's steps, for the program (through runTray) and for tests.
#pragma once

#include <cstdint>
#include <string>

#include "tray/platform.hpp"

namespace tray {

inline constexpr UINT iconId = 1;
inline constexpr UINT trayCallbackMessage = WM_APP + 1;  // 0x8001
inline constexpr const char16_t* mutexName = u"nalloQuarnelSingleton";
inline constexpr const char16_t* className = u"QuarnelTrayClass";
inline constexpr const char16_t* iconFileName = u"icon.ico";
inline constexpr const char16_t* tooltip = u"澜澜地理仿真平台 - 左键打开浏览器，右键退出";
inline constexpr const char16_t* exitQuestion = u"确认退出程序？";
inline constexpr const char16_t* exitCaption = u"澜澜地理仿真平台";
// The program's own icon, built into the executable.
inline constexpr WORD iconResourceId = 1;

// What the user is told when this is the only instance and `port` cannot be
// listened on: what happened, what to do and how to find the other program.
std::string portTakenText(std::uint16_t port);

// True when no other instance runs; keeps the mutex handle.
bool checkSingleton();
// The icon for the notification area: icon.ico beside the program, then in
// the working directory, then the one built into the program, then the
// system's application icon.
HICON loadTrayIcon();
// Shows `text` as an error the user must acknowledge, and logs it.
void reportStartFailure(const std::string& text);
// Says once where the program runs and how to quit it, where no desktop shows an icon.
void announceRunning(const std::string& url);
// Opens `url` in the user's default browser without waiting; errors are ignored.
void openBrowser(const std::string& url);
bool addTrayIcon(HWND window);
bool confirmExit();
LRESULT CALLBACK wndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace tray
