// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window reads aloud, as its voice is handed it: "Écouter", the owl and F4; the reading
// mode; a device without a French voice. (That the reading mode leaves a running screen reader
// alone is heard with Orca, in tests/screen_reader_test.py.) The wording is written out here
// as a teacher would dictate it (the real voice's test, tests/voice_test.py, hears it).

#include "testing/board.h"

#include <QAction>
#include <QTest>

using namespace algebrino;
using algebrino::test::Board;

namespace {

const QString NoStatement = QStringLiteral("Appuyez sur le bouton Nouvelle consigne pour avoir un exercice.");
const QString Level1Statement =
    QStringLiteral("Développez et réduisez : 3 fois, ouvrez la parenthèse, 2 x plus 5, fermez la parenthèse. "
                   "Ligne 1 : distribuez le facteur sur les deux termes de la parenthèse.");
const QString Level4Statement = QStringLiteral(
    "Développez et réduisez : 3 fois, ouvrez la parenthèse, 2 x moins 5, fermez la parenthèse, moins 4 fois, "
    "ouvrez la parenthèse, x plus 7, fermez la parenthèse. Ligne 1 : distribuez chaque facteur sur les deux "
    "termes de sa parenthèse.");
const QString Errors =
    QStringLiteral("Il y a des erreurs. Un double-clic sur une case colorée peut vous aider à vous corriger.");
const QString Congratulation = QStringLiteral("Félicitations! Vous avez correctement développé l'expression.");

// What the window's voice is handed, from the moment it is made.
class Heard {
public:
    Heard()
    {
        platform::TVoice::SetObserver([this](const QString& text) { texts.append(text); });
    }
    ~Heard() { platform::TVoice::SetObserver(nullptr); }
    QStringList Take() { return std::exchange(texts, {}); }
    QStringList texts;
};

void Start(Board& board, const char* level, const std::vector<std::pair<int, int>>& draws)
{
    board.ChooseLevel(QString::fromLatin1(level));
    board.Script(draws);
    board.Click(board->Button1);
}

const std::vector<std::pair<int, int>> Level1Draws{{11, 2}, {11, 1}, {11, 4}, {2, 0}}; // 3(2x+5)

} // namespace

class ListeningTest : public QObject {
    Q_OBJECT

private slots:
    void listenReadsTheStatementThenThePupilsRow();
    void listenReadsWhatTheOwlSays();
    void readingModeReadsEachStatementRowAndMessage();
    void aDeviceWithoutAFrenchVoiceIsToldByTheOwl();
};

void ListeningTest::listenReadsTheStatementThenThePupilsRow()
{
    Heard heard;
    Board board;
    board.Click(board->Button5);
    QCOMPARE(heard.Take(), QStringList{NoStatement});

    Start(board, "1", Level1Draws);
    QCOMPARE(heard.Take(), QStringList{}); // the reading mode is off
    board.TypeRow(1, {"3", "2x", "-", "", "(-5)"});
    QTest::keyClick(board->Edit1, Qt::Key_F4);
    QTest::keyClick(board->Edit1, Qt::Key_F4);
    board.Click(board->Button5);
    QCOMPARE(heard.Take(), (QStringList{Level1Statement,
                                        QStringLiteral("Votre ligne 1 : 3 fois 2 x, moins, case vide fois, ouvrez la "
                                                       "parenthèse, moins 5, fermez la parenthèse."),
                                        Level1Statement}));
}

void ListeningTest::listenReadsWhatTheOwlSays()
{
    Heard heard;
    Board board;
    Start(board, "4", Level4Draws);
    board.Click(board->Button2); // every box empty: wrong
    QVERIFY(board->Image1->isVisible());
    // A click on the owl itself, at the lower right of the picture, clear of the bubble's text.
    QTest::mouseClick(board->Image1, Qt::LeftButton, {}, QPoint(380, 240));
    QTest::mouseClick(board->Image1, Qt::LeftButton, {}, QPoint(380, 240));
    QCOMPARE(heard.Take(), (QStringList{Errors, QStringLiteral("Votre ligne 1 : ouvrez la parenthèse, case vide fois "
                                                               "case vide, case vide, case vide fois case vide, "
                                                               "fermez la parenthèse, plus, ouvrez la parenthèse, "
                                                               "case vide fois case vide, case vide, case vide fois "
                                                               "case vide, fermez la parenthèse.")}));
    // A hint that names a sign says it.
    board.DoubleClick(board->Edit3);
    QTest::keyClick(board->Edit3, Qt::Key_F4);
    QCOMPARE(heard.Take(), QStringList{QStringLiteral("Cette fenêtre doit contenir un signe plus ou moins, suivant "
                                                      "les signes des facteurs du produit suivant.")});
    // "OK" closes the bubble: the statement again.
    board.Click(board->Button3);
    QTest::keyClick(board->Edit3, Qt::Key_F4);
    QCOMPARE(heard.Take(), QStringList{Level4Statement});
}

void ListeningTest::readingModeReadsEachStatementRowAndMessage()
{
    Heard heard;
    Board board;
    QVERIFY(board->Button5->actions().contains(board->ReadingModeAction));
    QVERIFY(board->Image1->actions().contains(board->ReadingModeAction));
    QCOMPARE(board->Button5->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(!board->ReadingModeAction->isChecked());
    QTest::keyClick(board->Button1, Qt::Key_F4, Qt::ShiftModifier);
    QVERIFY(board->ReadingModeAction->isChecked());
    QCOMPARE(heard.Take(), QStringList{QStringLiteral("Lecture automatique activée : chaque consigne et chaque "
                                                      "message du hibou seront lus dès qu'ils apparaissent.")});

    Start(board, "4", Level4Draws);
    board.TypeRow(1, {"3", "2x", "-", "3", "5", "(-4)", "x", "-", "4", "7"});
    board.Click(board->Button2);
    board.TypeRow(11, {"6x-15", "-4x-28"});
    board.Click(board->Button2);
    board.Type(board->Edit13, QStringLiteral("6x-15+4x-28"));
    board.Click(board->Button2);
    board.Type(board->Edit13, QStringLiteral("6x-15-4x-28"));
    board.Click(board->Button2);
    board.Type(board->Edit14, QStringLiteral("2x-43"));
    board.Click(board->Button2);
    QCOMPARE(heard.Take(),
             (QStringList{Level4Statement, QStringLiteral("Ligne 2 : réduisez chacun des deux produits."),
                          QStringLiteral("Ligne 3 : écrivez les deux produits réduits à la suite, sans parenthèses."),
                          QStringLiteral("Ce n'est pas la réponse attendue. Réécrivez l'expression obtenue en ôtant "
                                         "les parenthèses, sans changer l'ordre des termes, sans espaces."),
                          QStringLiteral("Ligne 4 : réduisez la somme."), Congratulation}));
    // Over, the last row can be heard back.
    board.Click(board->Button3);
    board.Click(board->Button5);
    board.Click(board->Button5);
    QCOMPARE(heard.Take(), (QStringList{Level4Statement.left(Level4Statement.indexOf(QStringLiteral("Ligne 1"))) +
                                            QStringLiteral("L'exercice est terminé."),
                                        QStringLiteral("Votre ligne 4 : 2 x moins 43.")}));

    // Off again, from the owl's menu: nothing is read by itself.
    board->ReadingModeAction->trigger();
    QVERIFY(!board->ReadingModeAction->isChecked());
    Start(board, "1", Level1Draws);
    board.Click(board->Button2);
    QCOMPARE(heard.Take(), QStringList{QStringLiteral("Lecture automatique désactivée.")});
}

void ListeningTest::aDeviceWithoutAFrenchVoiceIsToldByTheOwl()
{
    Heard heard;
    Board board;
    Start(board, "1", Level1Draws);
    emit board->Voice.Unavailable(); // as the voice tells it, after a press of "Écouter"
    QTRY_VERIFY(board->Image1->isVisible());
    QCOMPARE(board->conseil->text(), QStringLiteral("Aucune voix française n'est installée sur cet appareil."));
    board.Click(board->Button1);
    QVERIFY(!board->Image1->isVisible());
}

QTEST_MAIN(ListeningTest)
#include "listening_test.moc"
