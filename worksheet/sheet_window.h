// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's window: the level, the number of exercises, the key or not, the title and the
// sheet's number; "Aperçu" shows the pages, "Imprimer…" prints them through the system's dialog,
// "Enregistrer en PDF…" asks where and writes the file.

#include "worksheet/sheet.h"

#include <QPrinter>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrintPreviewDialog;
class QSpinBox;

namespace algebrino::worksheet {

class SheetWindow final : public QWidget {
    Q_OBJECT

public:
    explicit SheetWindow(const SheetRequest& start, QWidget* parent = nullptr);

    SheetRequest Request() const;

    // Where "Enregistrer en PDF…" writes: by default the path the teacher chooses in the system's
    // dialog, ".pdf" added to a name typed without it (empty when they cancel). Tests answer in
    // its place.
    std::function<QString()> AskPdfPath;

    // "Aperçu": opens the preview of the sheet, beside the window, and returns it.
    QPrintPreviewDialog* ShowPreview();

private:
    void Print();
    void SavePdfFile();
    void NewNumber();
    void Tell(const QString& text);
    // Draws the sheet and hands it over; a key the checks refuse is told, never printed.
    bool WithSheet(const std::function<void(const Sheet&)>& use);

    QComboBox* level_;
    QSpinBox* exercises_;
    QCheckBox* withKey_;
    QLineEdit* title_;
    QSpinBox* number_;
    QLabel* status_;
    QPrinter printer_;
};

} // namespace algebrino::worksheet
