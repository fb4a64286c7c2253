// The desktop shell: one running instance, an icon in the notification area,
// the browser on the client, and the main thread's message loop until the
// user quits with a right click on the icon. A hidden window receives the
// icon's mouse messages; it is never shown.
#include "tray/tray.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/server.hpp"
#include "tray/shell.hpp"

#if defined(_WIN64) || (!defined(_WIN32) && UINTPTR_MAX == UINT64_MAX)
// The sizes the system checks in cbSize, on 64-bit builds.
static_assert(sizeof(NOTIFYICONDATAW) == 976, "NOTIFYICONDATAW in its full current size");
static_assert(sizeof(WNDCLASSEXW) == 80, "WNDCLASSEXW");
#endif

namespace tray {

namespace {

// Program-wide values, all set and read on the main thread.
std::string clientUrl;
HICON trayIcon = nullptr;
HWND trayWindow = nullptr;  // null when there is none, or once its icon is removed
ATOM classAtom = 0;
HANDLE singleton = nullptr;

// IDI_APPLICATION and IDC_ARROW, named as the wide functions take them.
constexpr WORD applicationIconId = 32512;
constexpr WORD arrowCursorId = 32512;

void removeTrayIcon(HWND window)
{
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = iconId;
    Shell_NotifyIconW(NIM_DELETE, &data);
}

void closeSingleton()
{
    if (!singleton) return;
    CloseHandle(singleton);
    singleton = nullptr;
}

}  // namespace

bool checkSingleton()
{
    singleton = CreateMutexW(nullptr, FALSE, wide(mutexName));
    // Without a mutex there is nothing to go by: run as the only instance.
    if (!singleton) return true;
    return GetLastError() != ERROR_ALREADY_EXISTS;
}

HICON loadTrayIcon()
{
    const HANDLE image = LoadImageW(nullptr, wide(iconFileName), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
    if (image) return reinterpret_cast<HICON>(image);
    return LoadIconW(nullptr, MAKEINTRESOURCEW(applicationIconId));
}

bool addTrayIcon(HWND window)
{
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = iconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = trayCallbackMessage;
    data.hIcon = trayIcon;
    // With its terminating zero, cut to the field.
    const std::u16string tip(tooltip);
    const std::size_t units = std::min(tip.size(), std::size(data.szTip) - 1);
    std::copy_n(wide(tip.c_str()), units, data.szTip);
    data.szTip[units] = 0;
    return Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

bool confirmExit()
{
    return MessageBoxW(nullptr, wide(exitQuestion), wide(exitCaption), MB_YESNO | MB_ICONQUESTION | MB_TOPMOST) ==
           IDYES;
}

LRESULT CALLBACK wndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        if (trayWindow) {
            removeTrayIcon(trayWindow);
            trayWindow = nullptr;
        }
        PostMessageW(nullptr, WM_QUIT, 0, 0);
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case trayCallbackMessage:
        // The icon's callback carries the mouse message in lParam.
        switch (static_cast<UINT>(lParam)) {
        case WM_LBUTTONUP:
            openBrowser(clientUrl);
            break;
        case WM_RBUTTONUP:
            if (confirmExit()) PostMessageW(window, WM_CLOSE, 0, 0);
            break;
        default:
            break;
        }
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace tray

void runTray(const std::string& url)
{
    using namespace tray;

    // The window, its procedure and the loop stay on this (operating-system) thread.
    clientUrl = url;
    trayIcon = nullptr;
    trayWindow = nullptr;
    classAtom = 0;
    singleton = nullptr;

    if (!checkSingleton()) {
        // The running instance keeps serving; this one only hands over.
        openBrowser(clientUrl);
        return;
    }

    trayIcon = loadTrayIcon();
    const HINSTANCE instance = GetModuleHandleW(nullptr);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_VREDRAW | CS_HREDRAW;
    windowClass.lpfnWndProc = wndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(applicationIconId));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(arrowCursorId));
    windowClass.lpszClassName = wide(className);
    const ATOM atom = RegisterClassExW(&windowClass);
    if (atom == 0) {
        closeSingleton();
        openBrowser(clientUrl);
        return;
    }
    classAtom = atom;

    const HWND window = CreateWindowExW(0, wide(className), wide(u""), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!window) {
        UnregisterClassW(wide(className), nullptr);
        classAtom = 0;
        closeSingleton();
        return;
    }
    trayWindow = window;

    if (!addTrayIcon(window)) {
        DestroyWindow(window);
        UnregisterClassW(wide(className), nullptr);
        classAtom = 0;
        closeSingleton();
        return;
    }

    openBrowser(clientUrl);

    MSG msg{};
    for (;;) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) break;
        DispatchMessageW(&msg);
    }

    closeServer();
    if (trayWindow) {
        removeTrayIcon(trayWindow);
        trayWindow = nullptr;
    }
    if (classAtom) {
        UnregisterClassW(wide(className), nullptr);
        classAtom = 0;
    }
    closeSingleton();
}
