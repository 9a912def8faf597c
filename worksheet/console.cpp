// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace algebrino::worksheet {

// On Windows argv comes in the ANSI code page, which cannot hold every character, so the UTF-16
// command line is split again instead.
QStringList ProgramArguments(int argc, char** argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    (void)argc;
    (void)argv;
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        // The pointers and their strings are one block; the strings were copied into the list
        // above.
        LocalFree(wide);
    }
#else
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
#endif
    return arguments;
}

void Say(std::FILE* stream, const QString& text)
{
#ifdef Q_OS_WIN
    HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    // Succeeds for a console alone, which tells it from a pipe or a file.
    if (GetConsoleMode(handle, &mode)) {
        // WriteConsoleW goes round the stream's buffer: text still waiting there would come out
        // after this one.
        std::fflush(stream);
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()), static_cast<DWORD>(text.size()), &written,
                      nullptr);
        return;
    }
    std::fputs(text.toUtf8().constData(), stream);
#else
    std::fputs(text.toLocal8Bit().constData(), stream);
#endif
    std::fflush(stream);
}

void UsePromptConsole()
{
#ifdef Q_OS_WIN
    const auto redirected = [](DWORD which) {
        HANDLE handle = GetStdHandle(which);
        return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
    };
    // Both are read before attaching, since AttachConsole can itself change the standard handles.
    const bool outRedirected = redirected(STD_OUTPUT_HANDLE), errRedirected = redirected(STD_ERROR_HANDLE);
    if (!(outRedirected && errRedirected) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!outRedirected)
            std::freopen("CONOUT$", "w", stdout);
        if (!errRedirected)
            std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

void PrepareScriptRun()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Replaces a platform the environment already names; Qt reads it when the application object
    // is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Replaces Qt's own handler, so debug, information and warning messages are dropped. After a
    // fatal one Qt still ends the program.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            Say(stderr, message + QLatin1Char('\n'));
    });
}

} // namespace algebrino::worksheet
