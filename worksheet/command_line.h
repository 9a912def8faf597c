// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's program from the command line, for a school's scripts:
//   algebrino-fiches --niveau 3 --nombre 20 --corrige --numero 4217 --pdf fiche.pdf
// Without --pdf the options fill in the window instead.

#include "worksheet/sheet.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace algebrino::worksheet {

struct CommandLine {
    SheetRequest request;
    bool numberGiven = false; // otherwise a new number is drawn
    QString pdf;              // empty: open the window
    bool help = false;
    QString error; // a French sentence naming what is wrong; empty when all is well
};

inline constexpr int BadUsage = 2; // the exit status for bad input

// The arguments after the program's name.
CommandLine ParseCommandLine(const QStringList& arguments);

QString HelpText();

// The manual page's list of the options, in roff (its .TP entries): --help's words of each, and
// what the manual says beyond them.
QString ManualOptions();

// What a run says and its exit status.
struct Outcome {
    int status = 0;
    QString out, err;
};

// Writes the PDF a command line with --pdf asks for, once the application object exists and
// the fonts are prepared: the sheets of its number, or of a number drawn now; its title measured
// against the title line. A bad title or file is bad input (BadUsage); a key the checks refuse,
// a fault of the program, status 1. Every message in French.
Outcome WritePdfFromCommandLine(const CommandLine& line);

// A refusal as the program says it, with or without the pointer to --help.
QString Refusal(const QString& error, bool pointToHelp = true);

} // namespace algebrino::worksheet
