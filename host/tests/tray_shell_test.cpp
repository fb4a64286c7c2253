// The tray shell's real loop, driven through the stand-in desktop layer: the
// shell runs on the test's main thread while a second thread clicks the icon,
// answers the exit question or sends a signal. A real server runs on a free
// loopback port, a fake xdg-open records each URL it is asked to open, and
// the single-instance lock lives in a private runtime directory.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/server.hpp"
#include "app/startup.hpp"
#include "support.hpp"
#include "tray/shell.hpp"
#include "tray/standin.hpp"
#include "tray/text.hpp"
#include "tray/tray.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Checks done before any sleep, so a condition that already holds returns true at once; otherwise
// polls every 5 ms and returns false once the limit (10 s by default) has passed.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// True when a TCP connect to the loopback port succeeds; the descriptor is closed either way, so
// each probe is one short connection.
bool accepts(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// Children of this process: all of them, or only those that have ended but
// were never reaped.
int children(bool zombiesOnly)
{
    int count = 0;
    const std::string parent = std::to_string(::getpid());
    // Entries of /proc that are not processes have no readable stat file, so getline fails and
    // they are skipped.
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        std::string state, ppid;
        rest >> state >> ppid;
        // State "Z" marks a child that has ended but was never reaped; with zombiesOnly false
        // every child counts, reaped or not yet.
        if (ppid == parent && (!zombiesOnly || state == "Z")) ++count;
    }
    return count;
}

class TrayShell : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears any standin state, icons, windows, faults, dialogs, left by an earlier test.
        standin::reset();
        // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's path.
        char pattern[] = "/tmp/quarnel-tray-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::create_directory(dir / "bin");
        // The program as if installed in a folder of its own, without icon.ico beside it.
        fs::create_directory(dir / "program");
        // The module path points into the empty program folder, so nothing is found beside the
        // program unless a test writes an icon there.
        standin::setModulePath((dir / "program" / "quarnel").string());
        const fs::path fake = dir / "bin" / "xdg-open";
        // Records the URL, and how many sockets it was handed along with it.
        std::ofstream(fake) << "#!/bin/sh\n"
                            << "ls -l /proc/$$/fd | grep -c socket: >> '" << (dir / "sockets").string() << "'\n"
                            << "printf '%s\\n' \"$1\" >> '" << (dir / "opened").string() << "'\n";
        // owner_all includes execute, which the PATH lookup needs to run the script.
        fs::permissions(fake, fs::perms::owner_all);

        // Saved before being overwritten so TearDown can restore them, or unset those that were
        // unset.
        remember("PATH");
        remember("XDG_RUNTIME_DIR");
        remember("QUARNEL_NO_BROWSER");
        ::setenv("PATH", ((dir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        ::unsetenv("QUARNEL_NO_BROWSER");
        previousDir = fs::current_path();
        // The temp folder becomes the working folder, so relative names such as icon.ico land
        // inside it.
        fs::current_path(dir);

        // Stops SetUp when an ASSERT inside startServer fails, since a failing helper only returns
        // from itself.
        ASSERT_NO_FATAL_FAILURE(startServer());
    }

    // The program-wide server on a port the system picks while binding it, so
    // that tests running side by side never race for one.
    void startServer()
    {
        // Port 0 lets the system choose while binding; the real port is then read back from
        // serverPort.
        ASSERT_EQ(app::startHost(fixtureTree(), "127.0.0.1:0", std::cerr), 0);
        ASSERT_TRUE(waitFor([] { return app::serverPort() != 0; }));
        port = app::serverPort();
        url = "http://127.0.0.1:" + std::to_string(port) + "/platform/";
        // Confirms the server accepts before any test relies on it.
        ASSERT_TRUE(accepts(port));
    }

    // A browser start that should not happen would show up by the time every
    // child process has ended.
    static void settle()
    {
        // children(false) includes unreaped children, so this waits until every child has ended
        // and been reaped.
        EXPECT_TRUE(waitFor([] { return children(false) == 0; })) << "a child process kept running";
    }

    void TearDown() override
    {
        // The server is closed first; settle then waits for browser starts that may still write
        // into the folder.
        closeServer();
        // A browser start still running would write into the folder removed below.
        settle();
        // Reset after settle so that no standin state leaks into the next test.
        standin::reset();
        fs::current_path(previousDir);
        for (const auto& [name, value] : savedEnv) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(dir, ignored);
    }

    void remember(const std::string& name)
    {
        const char* value = std::getenv(name.c_str());
        // nullopt records that the variable was unset, which differs from set to an empty value.
        savedEnv.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    std::vector<std::string> lines(const char* name) const
    {
        std::vector<std::string> lines;
        std::ifstream in(dir / name);
        // A file that does not exist yet gives an empty vector.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::vector<std::string> opened() const { return lines("opened"); }

    bool waitForOpened(std::size_t count)
    {
        // Waits for the exact count, so an extra browser start also fails once the limit runs out.
        return waitFor([&] { return opened().size() == count; });
    }

    std::string lockPath() const { return standin::mutexLockPath(tray::mutexName); }

    bool lockFree() const
    {
        // O_CREAT makes the probe work before the lock file exists; LOCK_NB returns at once
        // instead of blocking when another holder has it.
        const int fd = ::open(lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    }

    // Runs the shell on this thread; `steps` runs on another once the icon is
    // shown. Unless `steps` says it has made the shell quit, the window is then
    // closed, so that the test ends whatever happened.
    void runShellWith(const std::function<bool(HWND)>& steps)
    {
        // The lambda captures by reference; joining before return keeps steps and the window alive
        // while it runs.
        std::thread driver([&] {
            HWND window = nullptr;
            const bool shown = waitFor([&] {
                const auto icons = standin::trayIcons();
                if (!icons.empty()) window = icons.front().window;
                return window != nullptr;
            });
            EXPECT_TRUE(shown) << "no icon was shown";
            // When steps reports that it made the shell quit, nothing more is posted to the
            // window.
            if (shown && steps(window)) return;
            // WM_CLOSE ends the shell's loop so runTray returns and the join below completes.
            if (shown) PostMessageW(window, WM_CLOSE, 0, 0);
        });
        // Blocks this thread until the shell's message loop ends.
        runTray(url);
        driver.join();
    }

    // Runs a shell that is expected to return on its own; one that does not
    // is closed after a while and fails the test.
    int runShellExpectingReturn(std::uint16_t blockedPort = 0)
    {
        std::atomic<bool> returned{false};
        // If the shell has not returned within waitFor's default limit, every window gets WM_CLOSE
        // so the test can still finish.
        std::thread watchdog([&] {
            if (waitFor([&] { return returned.load(); })) return;
            ADD_FAILURE() << "the shell kept running";
            for (const auto& window : standin::windows()) PostMessageW(window.handle, WM_CLOSE, 0, 0);
        });
        const int status = runTray(url, blockedPort);
        // Set only after runTray has returned, which lets the watchdog's wait succeed and the join
        // complete.
        returned = true;
        watchdog.join();
        return status;
    }

    static void click(HWND window, UINT mouseMessage)
    {
        // Mimics the icon's callback: wParam carries the icon id and lParam the mouse message.
        PostMessageW(window, tray::trayCallbackMessage, tray::iconId, static_cast<LPARAM>(mouseMessage));
    }

    // Everything the shell set up is gone again.
    void expectReleased() const
    {
        EXPECT_TRUE(standin::trayIcons().empty());
        EXPECT_TRUE(standin::registeredClasses().empty());
        EXPECT_EQ(standin::openMutexHandles(), 0u);
        EXPECT_TRUE(lockFree());
    }

    fs::path dir;
    fs::path previousDir;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv;
    std::uint16_t port = 0;
    std::string url;
};

TEST_F(TrayShell, ClicksOpenTheBrowserAndOnlyAConfirmedRightClickQuits)
{
    runShellWith([&](HWND window) {
        const auto icons = standin::trayIcons();
        // Returning false hands the ending back to runShellWith, which closes the window.
        if (icons.size() != 1) {
            ADD_FAILURE() << icons.size() << " icons";
            return false;
        }
        EXPECT_EQ(icons[0].cbSize, 976u);
        EXPECT_EQ(icons[0].id, 1u);
        EXPECT_EQ(icons[0].flags, 7u);
        EXPECT_EQ(icons[0].callbackMessage, 0x8001u);
        // With no icon.ico in the program folder or working folder, the application icon is used.
        EXPECT_EQ(icons[0].icon, standin::applicationIcon());  // no icon.ico here
        EXPECT_EQ(tray::utf16ToUtf8(icons[0].tip), "澜澜地理仿真平台 - 左键打开浏览器，右键退出");

        const auto classes = standin::registeredClasses();
        const auto windows = standin::windows();
        if (classes.size() != 1 || windows.size() != 1) {
            ADD_FAILURE() << classes.size() << " classes, " << windows.size() << " windows";
            return false;
        }
        EXPECT_EQ(classes[0].name, u"QuarnelTrayClass");
        EXPECT_EQ(classes[0].fields.style, 3u);
        EXPECT_EQ(classes[0].fields.hInstance, standin::moduleHandle());
        EXPECT_EQ(classes[0].fields.hIcon, standin::applicationIcon());
        EXPECT_EQ(classes[0].fields.hCursor, standin::arrowCursor());
        EXPECT_EQ(windows[0].style, 0xCF0000u);
        EXPECT_EQ(windows[0].x, CW_USEDEFAULT);
        EXPECT_EQ(windows[0].title, u"");

        // One browser start happens at start-up, before any click.
        EXPECT_TRUE(waitForOpened(1)) << "the browser opens once at start";
        click(window, WM_LBUTTONUP);
        click(window, 0x0200);  // a mouse move: ignored
        click(window, WM_LBUTTONUP);
        // Two left clicks raise the count from 1 to 3 exactly, which also shows the mouse move
        // opened nothing.
        EXPECT_TRUE(waitForOpened(3)) << "each left click opens it again";

        // Without a preset answer the dialog is refused, so the shell keeps running.
        click(window, WM_RBUTTONUP);  // answered "no"
        EXPECT_TRUE(waitFor([] { return standin::dialogs().size() == 1; }));
        click(window, WM_LBUTTONUP);
        EXPECT_TRUE(waitForOpened(4)) << "still running after a refused exit";
        EXPECT_EQ(standin::trayIcons().size(), 1u);
        EXPECT_TRUE(accepts(port));

        // The answer is set before the second right click, so this one quits the shell and steps
        // returns true.
        standin::setMessageBoxAnswer(IDYES);
        click(window, WM_RBUTTONUP);
        return true;
    });

    const auto dialogs = standin::dialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    for (const auto& dialog : dialogs) {
        EXPECT_EQ(dialog.owner, nullptr);
        EXPECT_EQ(tray::utf16ToUtf8(dialog.text), "确认退出程序？");
        EXPECT_EQ(tray::utf16ToUtf8(dialog.caption), "澜澜地理仿真平台");
        EXPECT_EQ(dialog.type, 0x40024u);
    }
    expectReleased();
    EXPECT_TRUE(standin::windows().empty());
    // The loop's end also closes the server.
    EXPECT_FALSE(accepts(port)) << "the server is closed once the loop ends";
    EXPECT_EQ(opened(), std::vector<std::string>(4, url));
    // Each script run counted zero socket descriptors of its own.
    EXPECT_EQ(lines("sockets"), std::vector<std::string>(4, "0")) << "the browser gets none of the server's sockets";
    // No ended child is left unreaped.
    EXPECT_TRUE(waitFor([] { return children(true) == 0; })) << "every browser start is reaped";
}

TEST_F(TrayShell, ASignalQuitsLikeAConfirmedRightClick)
{
    runShellWith([&](HWND) {
        ::kill(::getpid(), SIGTERM);
        return true;
    });
    expectReleased();
    EXPECT_TRUE(standin::windows().empty());
    EXPECT_TRUE(standin::dialogs().empty());
    EXPECT_FALSE(accepts(port));
    struct sigaction action {};
    ::sigaction(SIGTERM, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "the signals are handed back";
}

TEST_F(TrayShell, ASecondInstanceOpensTheBrowserAndReturns)
{
    // Another process holds the lock, as a running first instance would.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const std::string path = lockPath();
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0600);
        // 'y' only when the open succeeded and the non-blocking lock was taken.
        const char ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        ssize_t n = ::write(ready[1], &ok, 1);
        char byte;
        // Blocks until end of file, which comes when the parent closes release[1].
        n = ::read(release[0], &byte, 1);  // until the parent closes its end
        (void)n;
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char ok = 'n';
    // Waits for the child's report before the shell starts, so the lock is surely held.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, 'y');

    // Finding the lock held, the shell opens the browser and returns without an icon, a window or
    // a class.
    runShellExpectingReturn();
    EXPECT_TRUE(waitForOpened(1));
    EXPECT_EQ(opened(), std::vector<std::string>{url});
    EXPECT_TRUE(standin::trayIcons().empty());
    EXPECT_TRUE(standin::registeredClasses().empty());
    EXPECT_TRUE(standin::windows().empty());
    EXPECT_TRUE(accepts(port)) << "the hand-over leaves the server alone";

    // Once the first instance has ended, a start is the only instance again.
    standin::reset();  // this process would have ended here
    ::close(release[1]);
    // Once the child has exited, its lock is released.
    ASSERT_EQ(::waitpid(first, nullptr, 0), first);
    // Now the shell takes the lock itself, shows the icon and opens the browser a second time.
    runShellWith([](HWND) { return false; });
    EXPECT_TRUE(waitForOpened(2));
    expectReleased();
}

TEST_F(TrayShell, WithoutAMutexItRunsAsTheOnlyInstance)
{
    // Although this process holds the lock, the createMutex fault makes the shell run as the only
    // instance and show its icon.
    const int holder = ::open(lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    standin::Faults faults;
    faults.createMutex = true;
    standin::setFaults(faults);
    bool shown = false;
    runShellWith([&](HWND) {
        shown = true;
        return false;
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(standin::trayIcons().empty());
    // The server is closed once that run ends, as after any quit.
    EXPECT_FALSE(accepts(port));
    ::close(holder);
}

TEST_F(TrayShell, SetUpFailures)
{
    struct Case {
        const char* name;
        standin::Faults faults;
        bool browserOpened;
        bool serverClosed;
    };
    // Builds a Faults value with only the field that the callback sets.
    const auto fault = [](auto field) {
        standin::Faults f;
        field(f);
        return f;
    };
    const Case cases[] = {
        // The browser still opens, then the shell ends.
        {"class registration", fault([](auto& f) { f.registerClass = true; }), true, false},
        // The shell ends without the browser.
        {"window creation", fault([](auto& f) { f.createWindow = true; }), false, false},
        {"icon insertion", fault([](auto& f) { f.addIcon = true; }), false, false},
        // The loop ends at once and the release runs as after a quit.
        {"message retrieval", fault([](auto& f) { f.getMessageFailsAfter = 0; }), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from clean standin state and an empty record of browser starts.
        standin::reset();
        fs::remove(dir / "opened");
        // The message retrieval case closes the server, so it is restarted for any later case.
        if (!accepts(port)) {
            ASSERT_NO_FATAL_FAILURE(startServer());
        }
        standin::setFaults(c.faults);

        runShellExpectingReturn();

        if (c.browserOpened) {
            EXPECT_TRUE(waitForOpened(1));
        } else {
            settle();
        }
        // The count is exact: at most one start per case.
        EXPECT_EQ(opened().size(), c.browserOpened ? 1u : 0u);
        expectReleased();
        // Only the case whose loop ended through the normal release has closed the server.
        EXPECT_EQ(accepts(port), !c.serverClosed);
    }
}

// One 1x1 32-bit image: directory, entry, bitmap header, pixel, mask.
std::string oneIcon()
{
    // Built with explicit lengths so the embedded NUL bytes stay in the strings.
    std::string ico("\0\0\1\0\1\0", 6);
    ico += std::string("\1\1\0\0\1\0\x20\0", 8) + std::string("\x30\0\0\0\x16\0\0\0", 8);
    std::string bitmap(40, '\0');
    bitmap[0] = 40, bitmap[4] = 1, bitmap[8] = 2, bitmap[12] = 1, bitmap[14] = 32;
    return ico + bitmap + std::string("\x20\x80\xC0\xFF", 4) + std::string(4, '\0');
}

TEST_F(TrayShell, AnIconFileInTheWorkingFolderIsUsedWhenItIsAnIcon)
{
    const std::string ico = oneIcon();

    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool fromFile;
    };
    // Only a file that is a valid icon is used; missing, non-icon text, empty and a folder all
    // fall back to the application icon.
    const Case cases[] = {
        {"missing", [] {}, false},
        {"an icon", [&] { std::ofstream("icon.ico", std::ios::binary) << ico; }, true},
        {"not an icon", [] { std::ofstream("icon.ico") << "<svg/>"; }, false},
        {"empty", [] { std::ofstream("icon.ico"); }, false},
        {"a folder", [] { fs::create_directory("icon.ico"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's file or empty folder before preparing the next.
        fs::remove("icon.ico");
        c.prepare();
        const HICON icon = tray::loadTrayIcon();
        if (c.fromFile) {
            // iconFile gives the path the icon was loaded from.
            EXPECT_EQ(standin::iconFile(icon), "icon.ico");
        } else {
            EXPECT_EQ(icon, standin::applicationIcon());
        }
    }
}

TEST_F(TrayShell, WithoutABrowserTheAddressIsLogged)
{
    struct Case {
        const char* name;
        const char* path;
        const char* noBrowser;
    };
    // Keeps the fake opener reachable, so only QUARNEL_NO_BROWSER prevents the start in the first
    // case.
    const std::string withFake = (dir / "bin").string() + ":/usr/bin:/bin";
    const Case cases[] = {
        {"QUARNEL_NO_BROWSER=1", withFake.c_str(), "1"},
        {"no xdg-open on the path", dir.c_str(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::setenv("PATH", c.path, 1);
        if (c.noBrowser) ::setenv("QUARNEL_NO_BROWSER", c.noBrowser, 1);
        else ::unsetenv("QUARNEL_NO_BROWSER");
        std::ostringstream log;
        // cerr is redirected to capture the message and restored before any assertion.
        std::streambuf* previous = std::cerr.rdbuf(log.rdbuf());
        tray::openBrowser(url);
        std::cerr.rdbuf(previous);
        EXPECT_NE(log.str().find(" 请在浏览器中打开 " + url + "\n"), std::string::npos) << log.str();
    }
    settle();
    // Neither case ran the fake opener.
    EXPECT_TRUE(opened().empty());
}

TEST_F(TrayShell, TheIconBesideTheProgramWinsThenTheWorkingFolderThenTheBuiltInOne)
{
    const std::string beside = (dir / "program" / "icon.ico").string();
    struct Case {
        const char* name;
        bool besideProgram;
        bool inWorkingFolder;
        bool builtIn;
        const char* expected;  // "beside", "working", "built in" or "system"
    };
    const Case cases[] = {
        {"all three", true, true, true, "beside"},
        {"beside only", true, false, false, "beside"},
        {"working folder and built in", false, true, true, "working"},
        // Copied alone, or started from a shortcut that starts in another folder.
        {"built in only", false, false, true, "built in"},
        {"none", false, false, false, "system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both icon files are removed so each case sets up only its own sources.
        fs::remove(beside);
        fs::remove("icon.ico");
        if (c.besideProgram) std::ofstream(beside, std::ios::binary) << oneIcon();
        if (c.inWorkingFolder) std::ofstream("icon.ico", std::ios::binary) << oneIcon();
        // Chooses whether a built-in icon resource is available to loadTrayIcon.
        standin::setIconResource(c.builtIn);
        const HICON icon = tray::loadTrayIcon();
        const std::string expected = c.expected;
        if (expected == "beside") { EXPECT_EQ(standin::iconFile(icon), beside); }
        if (expected == "working") { EXPECT_EQ(standin::iconFile(icon), "icon.ico"); }
        if (expected == "built in") { EXPECT_EQ(icon, standin::resourceIcon()); }
        if (expected == "system") { EXPECT_EQ(icon, standin::applicationIcon()); }
    }
}

TEST_F(TrayShell, WhenAnotherProgramHoldsThePortTheOnlyInstanceSaysSoAndEnds)
{
    std::ostringstream log;
    std::streambuf* previous = std::cerr.rdbuf(log.rdbuf());
    // runShellExpectingReturn passes 8080 on to runTray as its blockedPort argument.
    const int status = runShellExpectingReturn(8080);
    std::cerr.rdbuf(previous);

    EXPECT_EQ(status, app::listenFailedStatus);
    const auto dialogs = standin::dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    const std::string text = tray::utf16ToUtf8(dialogs[0].text);
    // rfind with position 0 matches only at the start, so this checks that the text begins with
    // the message.
    EXPECT_EQ(text.rfind("端口 8080 已被其他程序占用，请关闭占用该端口的程序后重新启动。", 0), 0u) << text;
    EXPECT_NE(text.find(":8080"), std::string::npos) << "says how to find the other program: " << text;
    EXPECT_EQ(tray::utf16ToUtf8(dialogs[0].caption), "澜澜地理仿真平台");
    EXPECT_EQ(dialogs[0].type, MB_OK | MB_ICONERROR | MB_TOPMOST);
    // The same text shown in the dialog is also written to the log.
    EXPECT_NE(log.str().find(text), std::string::npos) << "and logs it: " << log.str();
    settle();
    EXPECT_TRUE(opened().empty()) << "no browser is sent to the other program's page";
    EXPECT_TRUE(standin::windows().empty());
    expectReleased();
}

TEST_F(TrayShell, ASecondInstanceHandsOverThoughItCouldNotListen)
{
    // The first instance holds the port, and the lock, as a running program would.
    const int holder = ::open(lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    // With the lock held elsewhere the shell hands over and returns 0, showing no dialog despite
    // the port.
    EXPECT_EQ(runShellExpectingReturn(8080), 0);
    EXPECT_TRUE(waitForOpened(1));
    EXPECT_TRUE(standin::dialogs().empty());
    EXPECT_TRUE(standin::trayIcons().empty());
    ::close(holder);
}

TEST_F(TrayShell, TheOnlyInstanceSaysWhereItRunsOnce)
{
    ::setenv("QUARNEL_NO_BROWSER", "1", 1);
    std::ostringstream log;
    std::streambuf* previous = std::cerr.rdbuf(log.rdbuf());
    runShellWith([](HWND) { return false; });
    std::cerr.rdbuf(previous);
    const std::string line = "正在运行：" + url + " （按 Ctrl+C 退出）";
    const auto first = log.str().find(line);
    EXPECT_NE(first, std::string::npos) << log.str();
    // Searching again from just after the first match finds no second copy.
    EXPECT_EQ(log.str().find(line, first + 1), std::string::npos) << "once";
}

TEST_F(TrayShell, AFailedBrowserStartIsOneLine)
{
    // An opener that cannot reach a desktop: screenfuls of its own, then a failure.
    std::ofstream(dir / "bin" / "xdg-open") << "#!/bin/sh\nfor i in 1 2 3 4 5; do echo 'no method available' >&2; done\nexit 3\n";
    std::ostringstream log;
    std::streambuf* previous = std::cerr.rdbuf(log.rdbuf());
    tray::openBrowser(url);
    settle();
    // The reaper logs after the child has ended; give it a moment to write.
    waitFor([&] { return log.str().find('\n') != std::string::npos; }, 2s);
    std::cerr.rdbuf(previous);
    const std::string text = log.str();
    // Exactly one newline: the opener's own stderr output never reaches the log.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("请在浏览器中打开 " + url), std::string::npos) << text;
    EXPECT_EQ(text.find("no method available"), std::string::npos) << text;
}

}  // namespace
