// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program embeds its substitutes, run with a font configuration that has no fonts at
// all: the window must still be drawn in them. Otherwise the system's font packages provide them.

#include "platform/fonts.h"
#include "testing/board.h"

#include <QFontDatabase>
#include <QFontInfo>

using namespace algebrino;
using algebrino::test::Board;

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void theSubstitutesDrawTheWindow();
};

void FontsTest::theSubstitutesDrawTheWindow()
{
    Board board;
    const QStringList families = QFontDatabase::families();
#ifdef ALGEBRINO_EMBED_FONTS
    QVERIFY2(!families.contains(QStringLiteral("DejaVu Sans")), "the test runs without system fonts");
#else
    QVERIFY2(families.contains(QStringLiteral("Comic Neue")) && families.contains(QStringLiteral("Liberation Serif")),
             "the system's font packages are installed");
#endif
    QCOMPARE(platform::UsedFamily(QStringLiteral("Comic Sans MS")), QStringLiteral("Comic Neue"));
    QCOMPARE(platform::UsedFamily(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));

    board.Click(board->Button1); // the statement's fonts are read with the first statement
    struct Expected {
        QWidget* widget;
        const char* family;
        bool italic;
        bool bold;
    } const expected[] = {
        {board->Button1, "Comic Neue", false, false},    {board->Label6, "Comic Neue", false, false},
        {board->conseil, "Comic Neue", false, false},    {board->Edit1, "Liberation Serif", true, false},
        {board->Label3, "Liberation Serif", true, true}, {board->Label11, "Liberation Serif", false, false},
    };
    for (const auto& e : expected) {
        const QFontInfo used(e.widget->font());
        QCOMPARE(used.family(), QString::fromLatin1(e.family));
        QCOMPARE(used.italic(), e.italic);
        QCOMPARE(used.bold(), e.bold);
        QCOMPARE(used.pixelSize(), e.widget->font().pixelSize());
    }
    // A statement set in the substitute takes the room it should, not that of a box of fallbacks.
    QVERIFY(board->consigne->width() > 60);
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
