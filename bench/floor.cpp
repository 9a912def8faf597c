// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for ALGEBRINO's start-up: a bare Qt program whose window holds the same 42 plain
// widgets (same classes, geometry, fonts and visibility) and nothing else.
#include "bench/first_frame.h"
#include "floor_controls.h"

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

    // The window and its 42 controls as the window description has them (floor_controls.h,
    // made from form1.ui at build time), each as the plain widget that stands in for it.
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(FloorWindow.text));
    window.setGeometry(12, 27, FloorWindow.w, FloorWindow.h);
    QFont windowFont(QString::fromUtf8(FloorWindow.family));
    windowFont.setPixelSize(FloorWindow.px);
    window.setFont(windowFont);
    for (const Row& r : FloorControls) {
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
            combo->addItems(QString::fromUtf8(r.text).split(QLatin1Char(',')));
            widget = combo;
            break;
        }
        case Edit:
            widget = new QLineEdit(&window);
            break;
        }
        widget->setGeometry(r.x, r.y, r.w, r.h);
        QFont font(QString::fromUtf8(r.family));
        font.setPixelSize(r.px);
        font.setItalic(r.italic);
        font.setBold(r.bold);
        widget->setFont(font);
        widget->setVisible(r.visible);
    }
    algebrino::bench::FirstFrame watch(&window);
    window.show();
    return app.exec();
}
