// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// What a Windows screen reader does first with a window: asks it for its UI Automation element
// (WM_GETOBJECT with UiaRootObjectId), which is what starts Qt's UI Automation bridge.
//   stand_in_reader.exe [WINDOW TITLE]     exit 0 once the window answered, 1 if it never did

#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    const wchar_t* title = argc > 1 ? argv[1] : L"ALGEBRINO";
    constexpr LPARAM UiaRootObjectId = -25;
    for (int attempt = 0; attempt < 300; ++attempt) {
        if (HWND window = FindWindowW(nullptr, title)) {
            DWORD_PTR answer = 0;
            if (SendMessageTimeoutW(window, WM_GETOBJECT, 0, UiaRootObjectId, SMTO_ABORTIFHUNG, 5000, &answer) &&
                answer != 0)
                return 0;
        }
        Sleep(100);
    }
    std::fprintf(stderr, "no window answered WM_GETOBJECT\n");
    return 1;
}
