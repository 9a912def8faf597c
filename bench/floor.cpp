// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for ALGEBRINO's start-up: a bare Qt program whose window holds the same 41 plain
// widgets (same classes, geometry, fonts and visibility) and nothing else.
#include "bench/first_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The same substitutes, where the original fonts are missing, as the program uses.
    const QStringList families = QFontDatabase::families();
    const QString fonts = QStringLiteral(ALGEBRINO_FONTS_DIR);
    if (!families.contains(QStringLiteral("Comic Sans MS"))) {
        QFontDatabase::addApplicationFont(fonts + "/ComicNeue-Regular.otf");
        QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    }
    if (!families.contains(QStringLiteral("Times New Roman"))) {
        for (const char* file :
             {"/LiberationSerif-Regular.ttf", "/LiberationSerif-Italic.ttf", "/LiberationSerif-BoldItalic.ttf"})
            QFontDatabase::addApplicationFont(fonts + file);
        QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    }

    QWidget window;
    window.setWindowTitle("ALGEBRINO");
    window.setGeometry(12, 27, 982, 593);
    QFont windowFont("Comic Sans MS");
    windowFont.setPixelSize(13);
    window.setFont(windowFont);

    enum Kind { Label, Image, Button, Combo, Edit };
    struct Row {
        Kind kind;
        int x, y, w, h;
        char font; // w: window font, t: Times New Roman, c: Comic Sans MS
        int px;
        bool italic, bold, visible;
        const char* text;
    };
    const Row rows[] = {
        {Label, 288, 48, 41, 18, 'w', 13, false, false, true, "Niveau"},
        {Label, 56, 112, 7, 31, 't', 27, true, false, true, ""},
        {Label, 32, 176, 12, 24, 't', 21, true, true, false, "="},
        {Label, 32, 224, 12, 24, 't', 21, true, true, false, "="},
        {Label, 32, 272, 12, 24, 't', 21, true, true, false, "="},
        {Label, 152, 168, 9, 23, 'c', 16, false, false, false, "x"},
        {Label, 352, 168, 9, 23, 'c', 16, false, false, false, "x"},
        {Label, 576, 168, 9, 23, 'c', 16, false, false, false, "x"},
        {Label, 776, 168, 9, 23, 'c', 16, false, false, false, "x"},
        {Label, 464, 168, 8, 23, 'c', 16, false, false, false, "+"},
        {Label, 56, 160, 11, 36, 't', 32, false, false, false, "("},
        {Label, 448, 160, 11, 36, 't', 32, false, false, false, ")"},
        {Label, 480, 160, 11, 36, 't', 32, false, false, false, "("},
        {Label, 872, 160, 11, 36, 't', 32, false, false, false, ")"},
        {Label, 56, 208, 11, 36, 't', 32, false, false, false, "("},
        {Label, 256, 208, 11, 36, 't', 32, false, false, false, ")"},
        {Label, 272, 216, 8, 23, 'c', 16, false, false, false, "+"},
        {Label, 288, 208, 11, 36, 't', 32, false, false, false, "("},
        {Label, 488, 208, 11, 36, 't', 32, false, false, false, ")"},
        {Label, 32, 320, 12, 24, 't', 21, true, true, false, "="},
        {Image, 400, 304, 457, 289, 'w', 13, false, false, false, ""},
        {Label, 416, 320, 353, 177, 'c', 16, false, false, true, ""},
        {Button, 56, 40, 137, 33, 'w', 13, false, false, true, "Nouvelle consigne"},
        {Combo, 344, 40, 49, 26, 'w', 13, false, false, true, "1"},
        {Edit, 72, 160, 73, 39, 't', 27, true, false, false, ""},
        {Edit, 168, 160, 73, 39, 't', 27, true, false, false, ""},
        {Edit, 248, 168, 17, 31, 'c', 16, false, false, false, ""},
        {Edit, 272, 160, 73, 39, 't', 27, true, false, false, ""},
        {Edit, 368, 160, 73, 39, 't', 27, true, false, false, ""},
        {Edit, 496, 160, 73, 39, 't', 27, true, false, false, ""},
        {Edit, 592, 160, 73, 39, 't', 27, true, false, false, ""},
        {Edit, 672, 168, 17, 31, 'c', 16, false, false, false, ""},
        {Edit, 696, 160, 73, 39, 't', 27, true, false, false, ""},
        {Edit, 792, 160, 73, 39, 't', 27, true, false, false, ""},
        {Edit, 72, 208, 177, 39, 't', 27, true, false, false, ""},
        {Edit, 304, 208, 177, 39, 't', 27, true, false, false, ""},
        {Edit, 72, 256, 281, 39, 't', 27, true, false, false, ""},
        {Edit, 72, 304, 177, 39, 't', 27, true, false, false, ""},
        {Button, 904, 160, 73, 33, 'w', 13, false, false, false, "Valider"},
        {Button, 520, 552, 57, 25, 'w', 13, false, false, false, "OK"},
        {Button, 800, 32, 137, 33, 'w', 13, false, false, true, "Quitter"},
    };
    for (const Row& r : rows) {
        QWidget* widget = nullptr;
        switch (r.kind) {
        case Label:
            widget = new QLabel(QString::fromUtf8(r.text), &window);
            break;
        case Image:
            widget = new QWidget(&window);
            break;
        case Button:
            widget = new QPushButton(QString::fromUtf8(r.text), &window);
            break;
        case Combo: {
            auto* combo = new QComboBox(&window);
            combo->setEditable(true);
            combo->addItems({"1", "2", "3", "4"});
            widget = combo;
            break;
        }
        case Edit:
            widget = new QLineEdit(&window);
            break;
        }
        widget->setGeometry(r.x, r.y, r.w, r.h);
        if (r.font != 'w') {
            QFont font(r.font == 't' ? "Times New Roman" : "Comic Sans MS");
            font.setPixelSize(r.px);
            font.setItalic(r.italic);
            font.setBold(r.bold);
            widget->setFont(font);
        }
        widget->setVisible(r.visible);
    }
    algebrino::bench::FirstFrame watch(&window);
    window.show();
    return app.exec();
}
