// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the window's pictures for the documentation, on the offscreen platform:
//   algebrino_screenshots OUTPUT_DIR
// start.png: the window as it opens; everything.png: every box and the bubble shown;
// exercise.png: a two-product exercise under way, with a pink box and the owl's message.

#include "platform/application.h"
#include "testing/random.h"
#include "window/advice_texts.h"
#include "window/jeu.h"

#include <QDir>
#include <QTest>

#include <cstdio>

using namespace algebrino;

namespace {

void Save(TForm1& form, const QString& file)
{
    QApplication::processEvents();
    if (!form.grab().save(file))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

void Type(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: algebrino_screenshots OUTPUT_DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::TApplication application(argv[0]);
    application.Initialize();
    const QDir out(QString::fromLocal8Bit(argv[1]));

    TForm1 form;
    form.DoCreate();
    form.show();
    Save(form, out.filePath("start.png"));

    // A two-product exercise: 3(2x-5)-4(x+7), row 1 right, row 2 with a sign forgotten.
    QTest::keyClicks(form.ComboBox1->lineEdit(), "\b4");
    form.Random = std::make_unique<ScriptedRandom>(Level4Draws);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const char* row1[] = {"3", "2x", "-", "3", "5", "(-4)", "x", "-", "4", "7"};
    for (std::size_t i = 1; i <= 10; ++i)
        Type(form.Boxes[i], QString::fromLatin1(row1[i - 1]));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    Type(form.Edit11, "6x-15");
    Type(form.Edit12, "-4x+28");
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    Save(form, out.filePath("exercise.png"));

    for (QWidget* widget : form.findChildren<QWidget*>())
        widget->show();
    form.ShowAdvice(advice::Text(owl::Hint5), true);
    Save(form, out.filePath("everything.png"));
    return 0;
}
