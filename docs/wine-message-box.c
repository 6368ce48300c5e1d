/* A Win32 program without Qt: a window, and 1.5 s later a message box over it. Under Wine 8 with
 * openbox on Xvfb the box stays black until it is moved, as Folionix's boxes over the editor do
 * there; on Windows it paints.
 *   x86_64-w64-mingw32-gcc -municode -mwindows -o box.exe docs/wine-message-box.c && wine box.exe
 */
#include <windows.h>

static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR command, int show)
{
    (void)previous;
    (void)command;
    (void)show;
    WNDCLASSW type = {0};
    type.lpfnWndProc = windowProc;
    type.hInstance = instance;
    type.lpszClassName = L"Big";
    type.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    RegisterClassW(&type);
    HWND big = CreateWindowW(L"Big", L"Big window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 100, 600,
                             700, 0, 0, instance, 0);
    UpdateWindow(big);
    SetTimer(big, 1, 1500, 0);
    MSG message;
    while (GetMessageW(&message, 0, 0, 0)) {
        if (message.message == WM_TIMER) {
            KillTimer(big, 1);
            MessageBoxW(big, L"No manuscript names have been assigned.", L"Information",
                        MB_OK | MB_ICONINFORMATION);
            PostQuitMessage(0);
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
