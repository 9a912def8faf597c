// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/pdf.h"

#include "worksheet/pages.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

#include <stdexcept>

namespace algebrino::worksheet {

namespace {

// Every object's place in the file, as the cross-reference table and "startxref" give it, moved
// on by `grown` bytes after `from`.
void ShiftOffsets(QByteArray& pdf, qsizetype from, qsizetype grown)
{
    qsizetype at = pdf.lastIndexOf("\nxref\n");
    const qsizetype table = at;
    if (at < 0)
        return;
    at += 6;
    // Subsections: "first count", then count entries of 20 bytes, "oooooooooo ggggg n \n".
    while (at < pdf.size() && pdf[at] >= '0' && pdf[at] <= '9') {
        const qsizetype lineEnd = pdf.indexOf('\n', at);
        const QList<QByteArray> head = pdf.mid(at, lineEnd - at).trimmed().split(' ');
        if (head.size() != 2 || lineEnd < 0)
            return;
        const qsizetype count = head[1].toLongLong();
        at = lineEnd + 1;
        for (qsizetype i = 0; i < count && at + 20 <= pdf.size(); ++i, at += 20) {
            const qlonglong offset = pdf.mid(at, 10).toLongLong();
            if (pdf[at + 17] == 'n' && offset > from)
                pdf.replace(at, 10, QByteArray::number(offset + grown).rightJustified(10, '0'));
        }
    }
    const QByteArray key = "startxref\n";
    const qsizetype start = pdf.indexOf(key, table);
    if (start < 0)
        return;
    const qsizetype number = start + key.size();
    qsizetype end = number;
    while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9')
        ++end;
    pdf.replace(number, end - number, QByteArray::number(pdf.mid(number, end - number).toLongLong() + grown));
}

// Qt stamps the document's information with the time it was written, "/CreationDate
// (D:YYYYMMDDHHmmSS" then the offset from UTC: "Z" where the machine's clock is on UTC,
// "+HH'mm'" or "-HH'mm'" elsewhere. It is written over with a fixed time and the offset "+00'00'"
// wherever the file is made, so that a sheet is the same file in every time zone; where "Z" grew
// into "+00'00'", the places of the objects after it are moved on.
void FixCreationDate(QByteArray& pdf)
{
    const QByteArray key = "/CreationDate (D:";
    const qsizetype start = pdf.indexOf(key);
    if (start < 0)
        return;
    const qsizetype digits = start + key.size();
    pdf.replace(digits, 14, "20000101000000");
    const qsizetype zone = digits + 14;
    if (zone >= pdf.size())
        return;
    if (pdf[zone] == '+' || pdf[zone] == '-') {
        pdf.replace(zone, 7, "+00'00'");
    } else if (pdf[zone] == 'Z') {
        pdf.replace(zone, 1, "+00'00'");
        ShiftOffsets(pdf, zone, 6);
    }
}

} // namespace

QByteArray PdfBytes(const Sheets& sheets)
{
    if (sheets.empty())
        throw std::invalid_argument("a PDF of no sheet");
    const SheetRequest& first = sheets.front().request;
    const QString numbers =
        sheets.size() == 1 ? QStringLiteral("fiche n° %1").arg(first.number)
                           : QStringLiteral("fiches n° %1 à %2")
                                 .arg(QString::number(first.number), QString::number(sheets.back().request.number));
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(SheetPageLayout());
        writer.setResolution(600);
        // One pass over the pattern: a "%1" the teacher typed in the title stays as typed.
        writer.setTitle(QStringLiteral("%1 — niveau %2, %3").arg(first.title, QString::number(first.level), numbers));
        writer.setCreator(QStringLiteral("ALGEBRINO – fiches"));
        if (!PaintSheets(sheets, writer))
            throw std::logic_error("the PDF writer did not start");
    }
    FixCreationDate(pdf);
    return pdf;
}

QString SavePdf(const Sheets& sheets, const QString& path)
{
    QByteArray pdf;
    try {
        pdf = PdfBytes(sheets);
    } catch (const std::logic_error&) {
        return QStringLiteral("le PDF de la fiche n'a pas pu être fait");
    }
    // Written beside the path, then put in its place: a write that fails half-way (a full disk)
    // leaves the old file as it was, or none.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
        const QString reason = file.errorString();
        return QStringLiteral("impossible d'écrire « %1 » : %2").arg(QFileInfo(path).filePath(), reason);
    }
    return {};
}

} // namespace algebrino::worksheet
