/* tray-poke: acts on the running program's hidden tray window the way the
 * notification area and the user would, for the Wine smoke test.
 *   tray-poke left | right | close   post the icon's left or right click, or WM_CLOSE
 *   tray-poke answer yes | no        wait for the exit question, answer it and
 *                                    wait until it is gone
 *   tray-poke answer port            the same for the port-taken message (OK)
 * Exit status: 0 done, 1 usage, 2 no tray window, 3 posting failed,
 * 4 no message box within 30 s, 5 its text is not the expected one,
 * 6 the question still shown 30 s after the answer. */
#include <windows.h>
#include <wchar.h>

static const wchar_t caption[] = L"澜澜地理仿真平台";
static const wchar_t question[] = L"确认退出程序？";
static const wchar_t portTaken[] = L"已被其他程序占用";
static const wchar_t* expected = question;

/* The box's text: the exit question exactly, or a text holding the port-taken sentence. */
static BOOL CALLBACK findQuestion(HWND child, LPARAM found)
{
    wchar_t text[1024];
    if (GetWindowTextW(child, text, 1024) > 0 &&
        (expected == question ? lstrcmpW(text, question) == 0 : wcsstr(text, expected) != NULL)) {
        *(BOOL*)found = TRUE;
        return FALSE;
    }
    return TRUE;
}

/* The shown question box: an answered one may linger hidden for a moment. */
static BOOL CALLBACK findDialog(HWND window, LPARAM found)
{
    wchar_t name[16];
    wchar_t title[32];
    if (IsWindowVisible(window) && GetClassNameW(window, name, 16) > 0 && lstrcmpW(name, L"#32770") == 0 &&
        GetWindowTextW(window, title, 32) > 0 && lstrcmpW(title, caption) == 0) {
        *(HWND*)found = window;
        return FALSE;
    }
    return TRUE;
}

static int answer(int id)
{
    HWND dialog = NULL;
    for (int i = 0; i < 300 && !dialog; ++i) {
        EnumWindows(findDialog, (LPARAM)&dialog);
        if (!dialog) Sleep(100);
    }
    if (!dialog) return 4;
    BOOL found = FALSE;
    EnumChildWindows(dialog, findQuestion, (LPARAM)&found);
    if (!found) return 5;
    if (!PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0)) return 3;
    /* Gone means the message box has returned its answer to the program. */
    for (int i = 0; i < 300; ++i) {
        if (!IsWindow(dialog) || !IsWindowVisible(dialog)) return 0;
        Sleep(100);
    }
    return 6;
}

int main(int argc, char** argv)
{
    if (argc == 3 && lstrcmpA(argv[1], "answer") == 0) {
        if (lstrcmpA(argv[2], "yes") == 0) return answer(IDYES);
        if (lstrcmpA(argv[2], "no") == 0) return answer(IDNO);
        if (lstrcmpA(argv[2], "port") == 0) {
            expected = portTaken;
            return answer(IDOK);
        }
        return 1;
    }
    if (argc != 2) return 1;
    HWND window = FindWindowW(L"QuarnelTrayClass", NULL);
    if (!window) return 2;
    BOOL sent = FALSE;
    if (lstrcmpA(argv[1], "close") == 0) sent = PostMessageW(window, WM_CLOSE, 0, 0);
    else if (lstrcmpA(argv[1], "left") == 0) sent = PostMessageW(window, WM_APP + 1, 1, WM_LBUTTONUP);
    else if (lstrcmpA(argv[1], "right") == 0) sent = PostMessageW(window, WM_APP + 1, 1, WM_RBUTTONUP);
    else return 1;
    return sent ? 0 : 3;
}
