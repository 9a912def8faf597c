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

using namespace algebrino;
using namespace algebrino::worksheet;

int main(int argc, char** argv)
{
#ifndef ALGEBRINO_CONSOLE_PROGRAM
    if (argc > 1)
        UsePromptConsole(); // the windowed program started from a command prompt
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
        PrepareScriptRun();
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
