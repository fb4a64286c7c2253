// A small desktop layer with the names, types and behaviour the tray shell
// expects of the Windows API, for systems that have no such API. It keeps a
// message queue per thread, windows and classes in the process, the named
// mutex as an exclusive lock on a file, and the notification icon and the
// message box as recorded state that tests can read and answer.
//
// Without a notification area, quitting comes from the signals: while an icon
// is shown, SIGINT and SIGTERM post WM_CLOSE to its window, which then takes
// the same path as a confirmed right click.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace standin {

using BOOL = int;
using UINT = unsigned int;
using LONG = std::int32_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using ATOM = WORD;
using WCHAR = char16_t;
using LPCWSTR = const WCHAR*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Opaque handles: distinct types, never dereferenced.
using HANDLE = struct HANDLE__*;
using HWND = struct HWND__*;
using HICON = struct HICON__*;
using HCURSOR = struct HCURSOR__*;
using HBRUSH = struct HBRUSH__*;
using HMENU = struct HMENU__*;
using HINSTANCE = struct HINSTANCE__*;

#define CALLBACK
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSEXW {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
    HICON hIconSm;
};

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};

struct NOTIFYICONDATAW {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
    WCHAR szTip[128];
    DWORD dwState;
    DWORD dwStateMask;
    WCHAR szInfo[256];
    union {
        UINT uTimeout;
        UINT uVersion;
    };
    WCHAR szInfoTitle[64];
    DWORD dwInfoFlags;
    GUID guidItem;
    HICON hBalloonIcon;
};

struct POINT {
    LONG x;
    LONG y;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_APP = 0x8000;

inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

inline constexpr DWORD NIM_ADD = 0;
inline constexpr DWORD NIM_DELETE = 2;
inline constexpr UINT NIF_MESSAGE = 0x1;
inline constexpr UINT NIF_ICON = 0x2;
inline constexpr UINT NIF_TIP = 0x4;

inline constexpr UINT IMAGE_ICON = 1;
inline constexpr UINT LR_LOADFROMFILE = 0x10;
inline constexpr UINT LR_DEFAULTSIZE = 0x40;

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_TOPMOST = 0x40000;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;
inline constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
inline constexpr DWORD ERROR_CLASS_DOES_NOT_EXIST = 1411;

// Integer resource names, as the system's own icons and cursors are named.
inline LPCWSTR MAKEINTRESOURCEW(std::uintptr_t id) { return reinterpret_cast<LPCWSTR>(id); }
inline const LPCWSTR IDI_APPLICATION = MAKEINTRESOURCEW(32512);
inline const LPCWSTR IDC_ARROW = MAKEINTRESOURCEW(32512);

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass);
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL GetMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
LRESULT DispatchMessageW(const MSG* msg);
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL DestroyWindow(HWND window);
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags);
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data);
HINSTANCE GetModuleHandleW(LPCWSTR moduleName);
// The program's own path (of /proc/self/exe); its length without the
// terminating zero, `size` when cut, 0 on failure.
DWORD GetModuleFileNameW(HINSTANCE module, WCHAR* buffer, DWORD size);
HANDLE CreateMutexW(void* attributes, BOOL initialOwner, LPCWSTR name);
BOOL CloseHandle(HANDLE handle);
DWORD GetLastError();
void SetLastError(DWORD error);

// ---- For tests: inspect the recorded state, answer dialogs, inject failures.

struct Faults {
    bool createMutex = false;    // CreateMutexW yields no handle
    bool registerClass = false;  // RegisterClassExW yields no atom
    bool createWindow = false;   // CreateWindowExW yields no window
    bool addIcon = false;        // Shell_NotifyIconW NIM_ADD fails
    int getMessageFailsAfter = -1;  // GetMessageW yields -1 after this many messages; -1 never
};

struct TrayIcon {
    DWORD cbSize = 0;
    HWND window = nullptr;
    UINT id = 0;
    UINT flags = 0;
    UINT callbackMessage = 0;
    HICON icon = nullptr;
    std::u16string tip;
};

struct Dialog {
    HWND owner = nullptr;
    std::u16string text;
    std::u16string caption;
    UINT type = 0;
};

struct RegisteredClass {
    WNDCLASSEXW fields{};
    std::u16string name;
};

struct WindowRecord {
    HWND handle = nullptr;
    std::u16string className;
    std::u16string title;
    DWORD exStyle = 0;
    DWORD style = 0;
    int x = 0, y = 0, width = 0, height = 0;
    HWND parent = nullptr;
    HMENU menu = nullptr;
    HINSTANCE instance = nullptr;
};

// Forgets every window, class, queue, icon and dialog, closes every mutex
// handle (as the end of a process would) and clears faults and answers.
void reset();
void setFaults(const Faults& faults);
// What MessageBoxW answers; IDNO unless set.
void setMessageBoxAnswer(int answer);
// Whether the program carries an icon resource 1, as the Windows build does
// (off unless set: a Linux executable has no resources).
void setIconResource(bool present);
// The path GetModuleFileNameW reports in place of /proc/self/exe ("" for that).
void setModulePath(const std::string& path);
// Whether shown icons turn SIGINT/SIGTERM into WM_CLOSE (on unless turned off).
void setQuitOnSignals(bool on);

std::vector<TrayIcon> trayIcons();
std::vector<Dialog> dialogs();
std::vector<RegisteredClass> registeredClasses();
std::vector<WindowRecord> windows();
std::size_t openMutexHandles();
// The icon LoadIconW yields for IDI_APPLICATION, and the file an icon was loaded from ("" if none).
HICON applicationIcon();
// The icon LoadImageW yields for the program's icon resource 1.
HICON resourceIcon();
std::string iconFile(HICON icon);
HINSTANCE moduleHandle();
HCURSOR arrowCursor();
// The lock file that stands for the named mutex: in $XDG_RUNTIME_DIR, else in
// /tmp with the user id in its name.
std::string mutexLockPath(LPCWSTR name);

}  // namespace standin
