// The desktop shell: one running instance, an icon in the notification area,
// the browser on the client, and the main thread's message loop until the
// user quits with a right click on the icon. A hidden window receives the
// icon's mouse messages; it is never shown.
#include "tray/tray.hpp"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>

#include "app/log.hpp"
#include "app/server.hpp"
#include "app/startup.hpp"
#include "tray/shell.hpp"
#include "tray/text.hpp"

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

namespace {

HICON iconFromFile(const std::u16string& path)
{
    const HANDLE image = LoadImageW(nullptr, wide(path.c_str()), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
    return reinterpret_cast<HICON>(image);
}

// icon.ico in the program's own folder, or "" when its path is not known.
std::u16string iconBesideProgram()
{
    std::u16string path(32768, u'\0');
    const DWORD length =
        GetModuleFileNameW(nullptr, reinterpret_cast<WCHAR*>(path.data()), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size()) return {};
    path.resize(length);
    const std::size_t slash = path.find_last_of(u"\\/");
    if (slash == std::u16string::npos) return {};
    path.resize(slash + 1);
    return path + iconFileName;
}

}  // namespace

HICON loadTrayIcon()
{
    // The file wins where present, so an icon can still be swapped without a rebuild.
    const std::u16string beside = iconBesideProgram();
    if (!beside.empty())
        if (const HICON icon = iconFromFile(beside)) return icon;
    if (const HICON icon = iconFromFile(iconFileName)) return icon;
    const HANDLE built = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconResourceId), IMAGE_ICON, 0, 0,
                                    LR_DEFAULTSIZE);
    if (built) return reinterpret_cast<HICON>(built);
    app::logLine(std::cerr, "未找到程序图标（icon.ico），通知区域显示系统默认图标");
    return LoadIconW(nullptr, MAKEINTRESOURCEW(applicationIconId));
}

std::string portTakenText(std::uint16_t port)
{
    const std::string p = std::to_string(port);
    std::string text = "端口 " + p + " 已被其他程序占用，请关闭占用该端口的程序后重新启动。";
#ifdef _WIN32
    text += "\n\n查找占用端口的程序：按 Win+R，输入 cmd 打开命令提示符，运行 netstat -ano | findstr :" + p +
            "，最后一列是该程序的进程号（PID），在任务管理器的“详细信息”页中按 PID 找到它。";
#else
    text += "查找占用端口的程序：运行 ss -ltnp 'sport = :" + p + "'。";
#endif
    return text;
}

void reportStartFailure(const std::string& text)
{
    app::logLine(std::cerr, text);
    MessageBoxW(nullptr, wide(utf8ToUtf16(text).c_str()), wide(exitCaption), MB_OK | MB_ICONERROR | MB_TOPMOST);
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

int runTray(const std::string& url, std::uint16_t blockedPort)
{
    using namespace tray;

    // The window, its procedure and the loop stay on this (operating-system) thread.
    clientUrl = url;
    trayIcon = nullptr;
    trayWindow = nullptr;
    classAtom = 0;
    singleton = nullptr;

    if (!checkSingleton()) {
        // The running instance holds the port and keeps serving; this one only hands over.
        openBrowser(clientUrl);
        return 0;
    }
    if (blockedPort != 0) {
        // Another program answers on the port: a browser sent there would show
        // its page, and another port would hide every learner's stored progress.
        reportStartFailure(portTakenText(blockedPort));
        closeSingleton();
        return app::listenFailedStatus;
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
        return 0;
    }
    classAtom = atom;

    const HWND window = CreateWindowExW(0, wide(className), wide(u""), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!window) {
        UnregisterClassW(wide(className), nullptr);
        classAtom = 0;
        closeSingleton();
        return 0;
    }
    trayWindow = window;

    if (!addTrayIcon(window)) {
        DestroyWindow(window);
        UnregisterClassW(wide(className), nullptr);
        classAtom = 0;
        closeSingleton();
        return 0;
    }

    announceRunning(clientUrl);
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
    return 0;
}
