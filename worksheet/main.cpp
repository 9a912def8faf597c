// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// algebrino-fiches: the teacher's worksheets, from a window or from the command line.

#include "worksheet/command_line.h"
#include "worksheet/pages.h"
#include "worksheet/pdf.h"
#include "worksheet/sheet_window.h"

#include <QApplication>
#include <QHashFunctions>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

using namespace algebrino::worksheet;

// On Windows a console shows the text in its own characters; a pipe or a file gets UTF-8.
void Say(std::FILE* stream, const QString& text)
{
#ifdef Q_OS_WIN
    HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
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

// Bad input: what is wrong, no file written, status 2.
int Refuse(const QString& error, bool usage = true)
{
    Say(stderr, QStringLiteral("algebrino-fiches : %1.\n").arg(error));
    if (usage)
        Say(stderr, QStringLiteral("Voyez « algebrino-fiches --help ».\n"));
    return BadUsage;
}

bool DisplayGiven()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
#else
    return true;
#endif
}

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef Q_OS_WIN
    // Started from a command prompt, the messages go to it.
    if (argc > 1 && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
    CommandLine line = ParseCommandLine(Arguments(argc, argv));
    if (line.help) {
        Say(stdout, HelpText());
        return 0;
    }
    if (!line.error.isEmpty())
        return Refuse(line.error);
    const bool windowed = line.pdf.isEmpty();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A file needs no screen: scripts run anywhere, also where DISPLAY names a screen that does
    // not answer (a terminal after su, an old ssh session), on which the toolkit would abort.
    if (!windowed)
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    if (windowed && !DisplayGiven()) {
        Say(stderr, QStringLiteral("algebrino-fiches a besoin d'un écran pour sa fenêtre ; sans écran, "
                                   "enregistrez la fiche avec --pdf FICHIER.\n"));
        return 1;
    }

    if (!windowed) {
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
    // The arguments again as the system gives them, whatever their characters.
    line = ParseCommandLine(QCoreApplication::arguments().mid(1));
    if (!line.numberGiven)
        line.request.number = RandomSheetNumber();
    QTranslator translator; // the toolkit's own texts in French: the print and file dialogs
    if (translator.load(QStringLiteral("qtbase_fr"), QStringLiteral(":/translations")) ||
        translator.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
    PrepareFonts();

    if (!windowed) {
        try {
            const QString error = SavePdf(DrawSheet(line.request), line.pdf);
            if (!error.isEmpty())
                return Refuse(error, false);
        } catch (const KeyRefused& refused) {
            Say(stderr, QStringLiteral("algebrino-fiches : le corrigé serait refusé par le programme de l'élève, "
                                       "aucune fiche n'est écrite (%1).\n")
                            .arg(QString::fromStdString(refused.what())));
            return 1;
        }
        Say(stdout, QStringLiteral("Fiche n° %1, niveau %2, %3 exercices%4 : %5\n")
                        .arg(line.request.number)
                        .arg(line.request.level)
                        .arg(line.request.exercises)
                        .arg(line.request.withKey ? QStringLiteral(" avec le corrigé") : QString())
                        .arg(line.pdf));
        return 0;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/algebrino-fiches-64.png")));
    SheetWindow window(line.request);
    window.show();
    return QApplication::exec();
}
