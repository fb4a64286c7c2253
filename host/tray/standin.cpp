#include "tray/standin.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include "tray/text.hpp"

namespace standin {

namespace {

// The record is what tests read back. The procedure comes from the class, the owner is the
// creating thread, and destroying blocks a second DestroyWindow while the first is still running.
struct Window {
    WindowRecord record;
    WNDPROC proc = nullptr;
    std::thread::id owner;
    bool destroying = false;
};

// The condition variable is waited on with Desktop::lock held.
struct Queue {
    std::deque<MSG> messages;
    std::condition_variable ready;
};

// Every field is read and written under lock. reset does not rewind nextHandle or nextAtom, so
// handles and atoms stay distinct across resets.
struct Desktop {
    std::mutex lock;
    std::map<std::u16string, RegisteredClass> classes;
    std::map<HWND, Window> windows;
    std::map<std::thread::id, Queue> queues;
    std::vector<TrayIcon> icons;
    std::vector<Dialog> dialogs;
    std::map<HANDLE, int> mutexes;  // handle -> lock file descriptor
    std::map<HICON, std::string> fileIcons;
    Faults faults;
    int messageBoxAnswer = IDNO;
    bool quitOnSignals = true;
    bool iconResource = false;
    std::string modulePath;
    std::uintptr_t nextHandle = 0x10000;
    ATOM nextAtom = 0xC000;
};

Desktop& desktop()
{
    // Never destroyed: the signal watcher may still post while the process ends.
    static auto* state = new Desktop();
    return *state;
}

// Per thread, so one thread's failure never overwrites another's error code.
thread_local DWORD lastError = ERROR_SUCCESS;

template <typename Handle>
Handle newHandle(Desktop& d)
{
    // Steps of 0x10, so the first handle is 0x10010.
    d.nextHandle += 0x10;
    return reinterpret_cast<Handle>(d.nextHandle);
}

// Fixed handles that tests compare against through applicationIcon, resourceIcon, arrowCursor and
// moduleHandle.
HICON const systemApplicationIcon = reinterpret_cast<HICON>(std::uintptr_t{0x7F00});
HICON const programResourceIcon = reinterpret_cast<HICON>(std::uintptr_t{0x7F02});
HCURSOR const systemArrowCursor = reinterpret_cast<HCURSOR>(std::uintptr_t{0x7F01});
HINSTANCE const programModule = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x400000});

// MAKEINTRESOURCEW names are small integers cast to pointers. Anything below 0x10000 is such a
// name and must not be read as a string.
bool isIntegerName(LPCWSTR name) { return reinterpret_cast<std::uintptr_t>(name) < 0x10000; }

// Null and integer names both come out empty, which callers treat as no name.
std::u16string nameOf(LPCWSTR name) { return name && !isIntegerName(name) ? std::u16string(name) : std::u16string(); }

// ---- Signals while an icon is shown: the handler only writes to a pipe; a
// watcher thread turns that into WM_CLOSE for the icon's window.

struct SignalWatch {
    std::mutex lock;  // serialises arming and disarming
    bool armed = false;
    // The watcher reads from [0], and the signal handler writes to [1].
    int pipe[2] = {-1, -1};
    std::thread watcher;
    // The handlers that were in place before arming, put back on disarm.
    struct sigaction previousInt {};
    struct sigaction previousTerm {};
};

SignalWatch& signalWatch()
{
    static auto* state = new SignalWatch();
    return *state;
}

// The handler's only view of the pipe. It is -1 while disarmed, so a late signal writes nothing.
volatile std::sig_atomic_t signalPipe = -1;

// Only write is called here, and errno is saved because the handler may interrupt code that is
// about to read it. Any byte but 'q' means quit.
extern "C" void onQuitSignal(int)
{
    const int saved = errno;
    const char byte = 's';
    if (signalPipe >= 0) {
        const ssize_t n = ::write(signalPipe, &byte, 1);
        (void)n;
    }
    errno = saved;
}

void armSignals(HWND window)
{
    SignalWatch& w = signalWatch();
    std::lock_guard guard(w.lock);
    // Arms at most once. O_CLOEXEC keeps the pipe out of spawned programs, and if pipe2 fails the
    // previous signal actions stay.
    if (w.armed || ::pipe2(w.pipe, O_CLOEXEC) != 0) return;
    signalPipe = w.pipe[1];
    // Retries on EINTR and leaves on 'q', end of file or a read error. Every other byte posts
    // WM_CLOSE, which reaches the window's owner thread through its queue.
    w.watcher = std::thread([read = w.pipe[0], window] {
        char byte = 0;
        for (;;) {
            const ssize_t n = ::read(read, &byte, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || byte == 'q') return;
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
    });
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls in other threads restart instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    // Installed only after the pipe and watcher exist, so the first signal already has somewhere
    // to go.
    sigaction(SIGINT, &action, &w.previousInt);
    sigaction(SIGTERM, &action, &w.previousTerm);
    w.armed = true;
}

// The order matters. The old handlers come back first, so no new handler call can start.
// signalPipe is cleared next, then 'q' tells the watcher to stop, and the pipe is closed only
// after join so the watcher never reads a closed descriptor.
void disarmSignals()
{
    SignalWatch& w = signalWatch();
    std::lock_guard guard(w.lock);
    if (!w.armed) return;
    sigaction(SIGINT, &w.previousInt, nullptr);
    sigaction(SIGTERM, &w.previousTerm, nullptr);
    signalPipe = -1;
    const char quit = 'q';
    const ssize_t n = ::write(w.pipe[1], &quit, 1);
    (void)n;
    w.watcher.join();
    ::close(w.pipe[0]);
    ::close(w.pipe[1]);
    w.pipe[0] = w.pipe[1] = -1;
    w.armed = false;
}

// An icon file is accepted when it has the icon directory header and room
// for its entries, which is what a loader checks before anything else.
bool looksLikeIconFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    unsigned char header[6] = {};
    struct stat info {};
    // Fewer than six bytes, or anything but a regular file, is rejected.
    const bool ok = ::read(fd, header, sizeof header) == static_cast<ssize_t>(sizeof header) &&
                    ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!ok) return false;
    // Three little-endian 16-bit fields. The size check needs 6 bytes plus 16 per entry, so a
    // count of 1 needs at least 22 bytes.
    const unsigned reserved = header[0] | header[1] << 8;
    const unsigned type = header[2] | header[3] << 8;
    const unsigned count = header[4] | header[5] << 8;
    return reserved == 0 && type == 1 && count > 0 && info.st_size >= static_cast<off_t>(6 + 16 * count);
}

}  // namespace

// Fails with ERROR_INVALID_PARAMETER on a wrong cbSize, no procedure, no string name or an
// injected fault. A duplicate name fails with ERROR_CLASS_ALREADY_EXISTS.
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    if (!windowClass || windowClass->cbSize != sizeof(WNDCLASSEXW) || !windowClass->lpfnWndProc ||
        nameOf(windowClass->lpszClassName).empty() || d.faults.registerClass) {
        lastError = ERROR_INVALID_PARAMETER;
        return 0;
    }
    const std::u16string name = windowClass->lpszClassName;
    if (d.classes.count(name)) {
        lastError = ERROR_CLASS_ALREADY_EXISTS;
        return 0;
    }
    d.classes[name] = RegisteredClass{*windowClass, name};
    // Atoms start at 0xC001 and only grow.
    return ++d.nextAtom;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    // An integer class name looks up the empty name, which is never registered, so it always
    // fails.
    const auto it = d.classes.find(nameOf(className));
    // No module: the class of that name, whichever module registered it.
    if (it == d.classes.end() || (instance && it->second.fields.hInstance != instance)) {
        lastError = ERROR_CLASS_DOES_NOT_EXIST;
        return FALSE;
    }
    d.classes.erase(it);
    return TRUE;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void*)
{
    Desktop& d = desktop();
    std::unique_lock guard(d.lock);
    const auto cls = d.classes.find(nameOf(className));
    // An unknown class is reported as such, and an injected fault as an invalid parameter.
    if (cls == d.classes.end() || d.faults.createWindow) {
        lastError = cls == d.classes.end() ? ERROR_CLASS_DOES_NOT_EXIST : ERROR_INVALID_PARAMETER;
        return nullptr;
    }
    const HWND handle = newHandle<HWND>(d);
    // The window exists before WM_CREATE, so its procedure can already post to it or destroy it.
    Window& window = d.windows[handle];
    window.record = WindowRecord{handle, cls->first, nameOf(windowName), exStyle, style, x, y, width, height,
                                 parent, menu, instance};
    window.proc = cls->second.fields.lpfnWndProc;
    window.owner = std::this_thread::get_id();
    const WNDPROC proc = window.proc;
    guard.unlock();
    // A WM_CREATE result of -1 aborts creation. The window is destroyed, so WM_DESTROY and
    // WM_NCDESTROY still arrive.
    if (proc(handle, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    return handle;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM, LPARAM)
{
    // An unhandled WM_CLOSE destroys the window. Every other message yields 0.
    if (message == WM_CLOSE) DestroyWindow(window);
    return 0;
}

// The window and filter arguments are ignored, and the caller always gets the next message of its
// own thread.
BOOL GetMessageW(MSG* msg, HWND, UINT, UINT)
{
    Desktop& d = desktop();
    std::unique_lock guard(d.lock);
    if (!msg) {
        lastError = ERROR_INVALID_PARAMETER;
        return -1;
    }
    // With getMessageFailsAfter at 2, two messages are delivered and the third call yields -1.
    if (d.faults.getMessageFailsAfter == 0) {
        lastError = ERROR_INVALID_PARAMETER;
        return -1;
    }
    // The queue is created on first use and waited on without a timeout.
    Queue& queue = d.queues[std::this_thread::get_id()];
    queue.ready.wait(guard, [&] { return !queue.messages.empty(); });
    *msg = queue.messages.front();
    queue.messages.pop_front();
    if (d.faults.getMessageFailsAfter > 0) --d.faults.getMessageFailsAfter;
    return msg->message == WM_QUIT ? 0 : 1;
}

LRESULT DispatchMessageW(const MSG* msg)
{
    // Thread messages such as WM_QUIT have no window and are never dispatched.
    if (!msg || !msg->hwnd) return 0;
    Desktop& d = desktop();
    std::unique_lock guard(d.lock);
    const auto it = d.windows.find(msg->hwnd);
    // A window destroyed in the meantime, or one owned by another thread, yields 0 without running
    // its procedure.
    if (it == d.windows.end() || it->second.owner != std::this_thread::get_id()) return 0;
    const WNDPROC proc = it->second.proc;
    guard.unlock();
    return proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    std::thread::id target = std::this_thread::get_id();
    // With no window, the message goes to the calling thread's own queue. Otherwise it goes to the
    // owner's queue, so any thread (the signal watcher included) can post.
    if (window) {
        const auto it = d.windows.find(window);
        if (it == d.windows.end()) {
            lastError = ERROR_INVALID_HANDLE;
            return FALSE;
        }
        target = it->second.owner;
    }
    Queue& queue = d.queues[target];
    queue.messages.push_back(MSG{window, message, wParam, lParam, 0, {0, 0}});
    // Wakes a GetMessageW blocked on this queue.
    queue.ready.notify_all();
    return TRUE;
}

BOOL DestroyWindow(HWND window)
{
    Desktop& d = desktop();
    std::unique_lock guard(d.lock);
    const auto it = d.windows.find(window);
    // Only the owning thread destroys a window, and only once.
    if (it == d.windows.end() || it->second.owner != std::this_thread::get_id() || it->second.destroying) {
        lastError = ERROR_INVALID_HANDLE;
        return FALSE;
    }
    // Set before unlocking, so a DestroyWindow from inside WM_DESTROY fails instead of recursing.
    it->second.destroying = true;
    const WNDPROC proc = it->second.proc;
    guard.unlock();
    proc(window, WM_DESTROY, 0, 0);
    proc(window, WM_NCDESTROY, 0, 0);
    guard.lock();
    // Erased only after both messages, so the procedure can still use the handle while they run.
    d.windows.erase(window);
    return TRUE;
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name)
{
    // Only the system's application icon is known.
    if (!instance && name == IDI_APPLICATION) return systemApplicationIcon;
    lastError = ERROR_INVALID_PARAMETER;
    return nullptr;
}

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name)
{
    if (!instance && name == IDC_ARROW) return systemArrowCursor;
    lastError = ERROR_INVALID_PARAMETER;
    return nullptr;
}

HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int, int, UINT flags)
{
    // Only what the shell asks for: an icon from a file, or the program's icon resource.
    if (type == IMAGE_ICON && !(flags & LR_LOADFROMFILE) && instance == programModule &&
        name == MAKEINTRESOURCEW(1)) {
        Desktop& d = desktop();
        std::lock_guard guard(d.lock);
        // Succeeds only after setIconResource(true).
        if (d.iconResource) return reinterpret_cast<HANDLE>(programResourceIcon);
        lastError = ERROR_INVALID_PARAMETER;
        return nullptr;
    }
    if (type != IMAGE_ICON || !(flags & LR_LOADFROMFILE) || nameOf(name).empty()) {
        lastError = ERROR_INVALID_PARAMETER;
        return nullptr;
    }
    const std::string path = tray::utf16ToUtf8(name);
    if (!looksLikeIconFile(path)) {
        lastError = ERROR_INVALID_PARAMETER;
        return nullptr;
    }
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    // A fresh handle per load, even for the same file. iconFile maps it back to the path.
    const HICON icon = newHandle<HICON>(d);
    d.fileIcons[icon] = path;
    return reinterpret_cast<HANDLE>(icon);
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    d.dialogs.push_back(Dialog{owner, nameOf(text), nameOf(caption), type});
    // Recorded, never shown: the preset answer returns at once.
    return d.messageBoxAnswer;
}

BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data)
{
    Desktop& d = desktop();
    std::unique_lock guard(d.lock);
    if (!data || data->cbSize != sizeof(NOTIFYICONDATAW)) {
        lastError = ERROR_INVALID_PARAMETER;
        return FALSE;
    }
    // An icon is identified by its window and id together.
    const auto same = [&](const TrayIcon& icon) { return icon.window == data->hWnd && icon.id == data->uID; };
    auto it = std::find_if(d.icons.begin(), d.icons.end(), same);
    if (message == NIM_ADD) {
        // Adding fails on a duplicate, on a window that does not exist, or on an injected fault.
        if (it != d.icons.end() || !d.windows.count(data->hWnd) || d.faults.addIcon) return FALSE;
        TrayIcon icon{data->cbSize, data->hWnd, data->uID, data->uFlags, 0, nullptr, {}};
        if (data->uFlags & NIF_MESSAGE) icon.callbackMessage = data->uCallbackMessage;
        if (data->uFlags & NIF_ICON) icon.icon = data->hIcon;
        if (data->uFlags & NIF_TIP) {
            std::size_t n = 0;
            while (n < std::size(data->szTip) && data->szTip[n] != 0) ++n;
            icon.tip.assign(data->szTip, n);
        }
        const bool signals = d.quitOnSignals;
        // Released because disarming joins a watcher that may be blocked in PostMessageW on this
        // same lock.
        guard.unlock();
        // Armed before the icon shows, so a watcher that sees the icon can signal.
        if (signals) armSignals(data->hWnd);
        guard.lock();
        d.icons.push_back(icon);
        return TRUE;
    }
    if (message == NIM_DELETE) {
        if (it == d.icons.end()) return FALSE;
        d.icons.erase(it);
        const bool last = d.icons.empty();
        guard.unlock();
        // Only removing the last icon stops the signal watcher.
        if (last) disarmSignals();
        return TRUE;
    }
    // Any other message, such as a modify, is not supported.
    return FALSE;
}

HINSTANCE GetModuleHandleW(LPCWSTR moduleName)
{
    // Only the program itself, asked for by a null name, has a handle.
    if (!moduleName) return programModule;
    lastError = ERROR_INVALID_PARAMETER;
    return nullptr;
}

DWORD GetModuleFileNameW(HINSTANCE module, WCHAR* buffer, DWORD size)
{
    if (module && module != programModule) {
        lastError = ERROR_INVALID_PARAMETER;
        return 0;
    }
    std::error_code error;
    std::string path;
    {
        Desktop& d = desktop();
        std::lock_guard guard(d.lock);
        path = d.modulePath;
    }
    // A path set by a test wins. Otherwise the link of /proc/self/exe is read.
    if (path.empty()) path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error || path.empty() || size == 0) {
        lastError = ERROR_INVALID_PARAMETER;
        return 0;
    }
    const std::u16string text = tray::utf8ToUtf16(path);
    // When the path does not fit, it is cut and terminated. A path of 10 units with a size of 8
    // copies 7 units, puts a zero at index 7 and returns 8 with ERROR_INSUFFICIENT_BUFFER. It fits
    // only when size exceeds its length.
    if (text.size() >= size) {
        std::copy_n(text.begin(), size - 1, buffer);
        buffer[size - 1] = 0;
        lastError = ERROR_INSUFFICIENT_BUFFER;
        return size;
    }
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = 0;
    return static_cast<DWORD>(text.size());
}

HANDLE CreateMutexW(void*, BOOL, LPCWSTR name)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    if (d.faults.createMutex || nameOf(name).empty()) {
        lastError = ERROR_INVALID_PARAMETER;
        return nullptr;
    }
    const std::string path = mutexLockPath(name);
    // O_NOFOLLOW refuses a symlink placed at the lock path, and 0600 keeps the file private to the
    // user.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        lastError = ERROR_INVALID_HANDLE;
        return nullptr;
    }
    int rc = 0;
    // Non-blocking, retried only on EINTR. Each open gets its own lock, so a second CreateMutexW
    // in the same process also sees the lock as held.
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0 && errno != EWOULDBLOCK) {
        ::close(fd);
        lastError = ERROR_INVALID_HANDLE;
        return nullptr;
    }
    // Like an existing mutex, a lock held elsewhere still yields a handle.
    const HANDLE handle = newHandle<HANDLE>(d);
    d.mutexes[handle] = fd;
    // ERROR_SUCCESS is set explicitly, so GetLastError after a first creation never shows an older
    // error.
    lastError = rc == 0 ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS;
    return handle;
}

BOOL CloseHandle(HANDLE handle)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    const auto it = d.mutexes.find(handle);
    if (it == d.mutexes.end()) {
        lastError = ERROR_INVALID_HANDLE;
        return FALSE;
    }
    ::close(it->second);
    d.mutexes.erase(it);
    return TRUE;
}

DWORD GetLastError() { return lastError; }

void SetLastError(DWORD error) { lastError = error; }

void reset()
{
    // Disarmed before taking the desktop lock, since the watcher being joined may need that lock.
    disarmSignals();
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    for (const auto& [handle, fd] : d.mutexes) ::close(fd);
    d.mutexes.clear();
    d.classes.clear();
    d.windows.clear();
    d.queues.clear();
    d.icons.clear();
    d.dialogs.clear();
    d.fileIcons.clear();
    d.faults = Faults{};
    d.messageBoxAnswer = IDNO;
    d.quitOnSignals = true;
    d.iconResource = false;
    d.modulePath.clear();
}

void setFaults(const Faults& faults)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    d.faults = faults;
}

void setMessageBoxAnswer(int answer)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    d.messageBoxAnswer = answer;
}

void setQuitOnSignals(bool on)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    d.quitOnSignals = on;
}

// Each query returns a copy taken under the lock, so callers need not hold it.
std::vector<TrayIcon> trayIcons()
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    return d.icons;
}

std::vector<Dialog> dialogs()
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    return d.dialogs;
}

std::vector<RegisteredClass> registeredClasses()
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    std::vector<RegisteredClass> out;
    for (const auto& [name, cls] : d.classes) out.push_back(cls);
    return out;
}

std::vector<WindowRecord> windows()
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    std::vector<WindowRecord> out;
    for (const auto& [handle, window] : d.windows) out.push_back(window.record);
    return out;
}

std::size_t openMutexHandles()
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    return d.mutexes.size();
}

HICON applicationIcon() { return systemApplicationIcon; }

HICON resourceIcon() { return programResourceIcon; }

void setModulePath(const std::string& path)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    d.modulePath = path;
}

void setIconResource(bool present)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    d.iconResource = present;
}

std::string iconFile(HICON icon)
{
    Desktop& d = desktop();
    std::lock_guard guard(d.lock);
    const auto it = d.fileIcons.find(icon);
    return it == d.fileIcons.end() ? std::string() : it->second;
}

HINSTANCE moduleHandle() { return programModule; }

HCURSOR arrowCursor() { return systemArrowCursor; }

std::string mutexLockPath(LPCWSTR name)
{
    std::string base = tray::utf16ToUtf8(name);
    // Slashes are replaced so the name stays a single file name.
    for (char& c : base)
        if (c == '/' || c == '\\') c = '_';
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The runtime directory is used only when it is absolute. Otherwise the name "a/b" for user
    // 1000 becomes /tmp/a_b-1000.lock.
    if (runtime && runtime[0] == '/') return std::string(runtime) + "/" + base + ".lock";
    return "/tmp/" + base + "-" + std::to_string(::getuid()) + ".lock";
}

}  // namespace standin
