// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the teacher's program says on its standard output and error, and the arguments it was
// given, whatever their characters.

#include <QString>
#include <QStringList>

#include <cstdio>

namespace algebrino::worksheet {

// The arguments after the program's name, as the system gives them: on Windows from the
// command line in UTF-16, elsewhere in the locale's encoding.
QStringList ProgramArguments(int argc, char** argv);

// Writes a text to stdout or stderr: a Windows console gets it in its own characters, a pipe or
// a file UTF-8, elsewhere the locale's encoding.
void Say(std::FILE* stream, const QString& text);

// The windowed program on Windows started from a command prompt: its messages go to the
// prompt's console, unless they are redirected (a file, a pipe), where they stay. Nothing
// elsewhere.
void UsePromptConsole();

// A run for a script (--pdf), before the application object is made: no screen needed, also
// where DISPLAY names one that does not answer, and none of the toolkit's notes on its set-up on
// standard error, only its errors.
void PrepareScriptRun();

} // namespace algebrino::worksheet
