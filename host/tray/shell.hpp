// The tray shell's steps, for the program (through runTray) and for tests.
#pragma once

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

// True when no other instance runs; keeps the mutex handle.
bool checkSingleton();
// Opens `url` in the user's default browser without waiting; errors are ignored.
void openBrowser(const std::string& url);
HICON loadTrayIcon();
bool addTrayIcon(HWND window);
bool confirmExit();
LRESULT CALLBACK wndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace tray
