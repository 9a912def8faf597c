// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/pdf.h"

#include "worksheet/pages.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace algebrino::worksheet {

namespace {

// Qt stamps the document's information with the time it was written, "/CreationDate
// (D:YYYYMMDDHHmmSS" then the offset from UTC, "Z" or "+HH'mm'" or "-HH'mm'". It is written over
// with a fixed time of the same length, so that the offsets of the file's table stay right.
void FixCreationDate(QByteArray& pdf)
{
    const QByteArray key = "/CreationDate (D:";
    const qsizetype start = pdf.indexOf(key);
    if (start < 0)
        return;
    const qsizetype digits = start + key.size();
    pdf.replace(digits, 14, "20000101000000");
    const qsizetype zone = digits + 14;
    if (zone < pdf.size() && (pdf[zone] == '+' || pdf[zone] == '-'))
        pdf.replace(zone, 7, "+00'00'");
}

} // namespace

QByteArray PdfBytes(const Sheet& sheet)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(SheetPageLayout());
        writer.setResolution(600);
        // One pass over the pattern: a "%1" the teacher typed in the title stays as typed.
        writer.setTitle(
            QStringLiteral("%1 — niveau %2, fiche n° %3")
                .arg(sheet.request.title, QString::number(sheet.request.level), QString::number(sheet.request.number)));
        writer.setCreator(QStringLiteral("ALGEBRINO – fiches"));
        PaintSheet(sheet, writer);
    }
    FixCreationDate(pdf);
    return pdf;
}

QString SavePdf(const Sheet& sheet, const QString& path)
{
    const QByteArray pdf = PdfBytes(sheet);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
        const QString reason = file.errorString();
        return QStringLiteral("impossible d'écrire « %1 » : %2").arg(QFileInfo(path).filePath(), reason);
    }
    return {};
}

} // namespace algebrino::worksheet
