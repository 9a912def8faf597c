// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sheets as a PDF file, on A4. The same sheet gives the same bytes: the file carries no date of the
// moment it was made.

#include "worksheet/sheet.h"

#include <QByteArray>
#include <QString>

namespace algebrino::worksheet {

QByteArray PdfBytes(const Sheets& sheets);

// Writes the file whole or not at all: when it fails, a file that stood at the path is left as
// it was, and none is made where none stood. Returns an
// empty text, or the reason in French (a sentence without its full stop).
QString SavePdf(const Sheets& sheets, const QString& path);

} // namespace algebrino::worksheet
