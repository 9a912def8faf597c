// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's window: the level, the number of exercises, the versions (one sheet per pupil),
// the key or not, the title and the sheet's number on the left; on the right the pages, as they
// will be printed, following every change at once. "Imprimer…" prints them through the system's
// dialog, "Enregistrer en PDF…" asks where and writes the file; the status line says what came of
// it, to the eye and to a screen reader.

#include "worksheet/sheet.h"

#include <QPrinter>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QSpinBox;
class QTimer;

namespace algebrino::worksheet {

class SheetWindow final : public QWidget {
    Q_OBJECT

public:
    explicit SheetWindow(const SheetRequest& start, QWidget* parent = nullptr);

    SheetRequest Request() const;

    // Where "Enregistrer en PDF…" writes: by default the path the teacher chooses in the system's
    // dialog, which adds ".pdf" to a name typed without it before it asks whether to replace a
    // file (empty when they cancel). Tests answer in its place.
    std::function<QString()> AskPdfPath;
    // What "Imprimer…" prints on: by default the system's print dialog sets up the printer (its
    // paper, pages and copies); false when the teacher cancels. Tests answer in its place.
    std::function<bool(QPrinter&)> AskPrinter;

    // The pages the preview shows, once it has followed the last change (-1 before), and the
    // sheets it paints.
    int PreviewPageCount() const;
    const Sheets& Previewed() const { return sheets_; }

private:
    void FieldsChanged();
    void Refresh();
    // The preview and its count of the sheets drawn, on the printer's paper.
    void ShowPages();
    void Print();
    void SavePdfFile();
    void NewNumber();
    void Tell(const QString& text);
    // Draws the sheets; a key the checks refuse is told, never printed.
    bool Draw();

    QComboBox* level_;
    QSpinBox* exercises_;
    QSpinBox* versions_;
    QCheckBox* withKey_;
    QCheckBox* twoSided_; // the PDF and the preview on both sides; printing as the print dialog says
    QLineEdit* title_;
    QLabel* titleNote_;
    QSpinBox* number_;
    QLabel* pages_;
    QPrintPreviewWidget* preview_;
    QLabel* status_;
    QTimer* refresh_;
    QPrinter printer_;
    Sheets sheets_; // what the preview shows; empty when the checks refused a key
};

} // namespace algebrino::worksheet
