// Opens the default browser with xdg-open; without it (or with
// QUARNEL_NO_BROWSER=1, for automated runs) the URL is only logged. The
// opener's own output is dropped: without a desktop it prints screenfuls, and
// one line says what the user needs to know.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "app/log.hpp"
#include "tray/shell.hpp"

extern char** environ;

namespace tray {

namespace {

void logUrl(const std::string& url) { app::logLine(std::cerr, "请在浏览器中打开 " + url); }

}  // namespace

void announceRunning(const std::string& url)
{
    app::logLine(std::cerr, "正在运行：" + url + " （按 Ctrl+C 退出）");
}

void openBrowser(const std::string& url)
{
    const char* quiet = std::getenv("QUARNEL_NO_BROWSER");
    if (quiet && std::string_view(quiet) == "1") {
        logUrl(url);
        return;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // Only the standard streams go along: the browser must not keep the
    // server's sockets (and so its port) open after the program has ended.
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        logUrl(url);
        return;
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // No shell: the URL is one argument whatever it holds.
    const int failed = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        logUrl(url);
        return;
    }
    // Not waited for, but reaped, so that no zombie stays behind; a failed
    // opener is reported in one line.
    std::thread([child, url] {
        int status = 0;
        while (waitpid(child, &status, 0) == -1) {
            if (errno != EINTR) return;
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            app::logLine(std::cerr, "无法自动打开浏览器（xdg-open 退出码 " + std::to_string(WEXITSTATUS(status)) +
                                        "），请在浏览器中打开 " + url);
    }).detach();
}

}  // namespace tray
