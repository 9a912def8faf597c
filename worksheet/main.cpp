// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// algebrino-fiches: the teacher's worksheets, from a window or from the command line.

#include "platform/application.h"
#include "platform/display.h"
#include "worksheet/command_line.h"
#include "worksheet/console.h"
#include "worksheet/pages.h"
#include "worksheet/sheet_window.h"

#include <QApplication>
#include <QHashFunctions>
#include <QIcon>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdio>
#endif

using namespace algebrino;
using namespace algebrino::worksheet;

int main(int argc, char** argv)
{
#if defined(Q_OS_WIN) && !defined(ALGEBRINO_CONSOLE_PROGRAM)
    // The windowed program started from a command prompt: its messages go to the prompt's
    // console, unless they are redirected (a file, a pipe), where they stay.
    const auto redirected = [](DWORD which) {
        HANDLE handle = GetStdHandle(which);
        return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
    };
    const bool outRedirected = redirected(STD_OUTPUT_HANDLE), errRedirected = redirected(STD_ERROR_HANDLE);
    if (argc > 1 && !(outRedirected && errRedirected) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!outRedirected)
            std::freopen("CONOUT$", "w", stdout);
        if (!errRedirected)
            std::freopen("CONOUT$", "w", stderr);
    }
#endif
    const CommandLine line = ParseCommandLine(ProgramArguments(argc, argv));
    if (line.help) {
        Say(stdout, HelpText());
        return 0;
    }
    if (!line.error.isEmpty()) {
        Say(stderr, Refusal(line.error));
        return BadUsage;
    }
    const bool windowed = line.pdf.isEmpty();
    if (windowed) {
        platform::RequireDisplay("algebrino-fiches a besoin d'un écran pour sa fenêtre ; sans écran, "
                                 "enregistrez la fiche avec --pdf FICHIER.");
    } else {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // A file needs no screen: scripts run anywhere, also where DISPLAY names a screen that
        // does not answer (a terminal after su, an old ssh session).
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        // A script reads only what the program says: none of the toolkit's notes on its set-up.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                Say(stderr, message + QLatin1Char('\n'));
        });
    }
    // The PDF writer lists a document's fonts in the order of a hash table: with the same seed in
    // every run, the same sheet gives the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("algebrino-fiches"));
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.algebrino.fiches")); // the menu entry
    platform::TranslateToolkit(QStringLiteral("fr")); // the print and file dialogs, the toolkit's messages
    PrepareFonts();

    if (!windowed) {
        const Outcome outcome = WritePdfFromCommandLine(line);
        Say(stdout, outcome.out);
        Say(stderr, outcome.err);
        return outcome.status;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/algebrino-fiches-64.png")));
    SheetRequest start = line.request;
    if (!line.numberGiven)
        start.number = RandomSheetNumber(start.versions);
    SheetWindow window(start);
    window.show();
    return QApplication::exec();
}
