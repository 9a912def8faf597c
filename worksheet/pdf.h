// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A sheet as a PDF file. The same sheet gives the same bytes: the file carries no date of the
// moment it was made.

#include "worksheet/sheet.h"

#include <QByteArray>
#include <QString>

namespace algebrino::worksheet {

QByteArray PdfBytes(const Sheet& sheet);

// Writes the file whole or not at all: nothing is left at the path when it fails. Returns an
// empty text, or the reason in French (a sentence without its full stop).
QString SavePdf(const Sheet& sheet, const QString& path);

} // namespace algebrino::worksheet
