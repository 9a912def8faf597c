// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the program opens it: its controls, its start-up state, the level box, colours.

#include "platform/fonts.h"
#include "testing/board.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace algebrino;
using algebrino::test::Board;

// Drives the main window through its widgets and compares what it shows and stores with fixed
// expected values. Each test builds its own Board, whose arrow operator reaches the form, so no
// test relies on what an earlier one left behind. Qt Test runs the private slots as tests, and a
// slot ending in _data fills the table that its namesake fetches row by row. Input goes in as
// clicks, key presses and clipboard pastes; results are read back from control properties, the
// form's own fields, the collected error texts and grabbed pixels.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void windowItself();
    void startUpState();
    void tabMovesAmongTheVisibleControlsInOrder();
    void enterAndEscapeInABoxPressNothing();
    void enlargingTheWindowMovesNothing();
    void levelBoxFollowsWhatIsTyped();
    void levelBoxNamesARefusedText();
    void levelBoxKeepsItsFourItems();
    void boxColoursShowOnScreen_data();
    void boxColoursShowOnScreen();
    void boxesTakeLongTexts();
    void quitterClosesTheWindow();
    void bubblePictureShowsOnlyItsLines();
    void aBoxsMenuIsInFrench();
};

void WindowTest::controls_data()
{
    // The types and order of these columns must match the values streamed for a row below, and
    // QFETCH looks them up by these exact names.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");

    const QString W = QStringLiteral("Comic Sans MS"), T = QStringLiteral("Times New Roman");
    struct Row {
        const char* name;
        const char* cls;
        int x, y, w, h;
        QString family;
        int px;
        // Holds letters, not a name: "i" asks for italic, "b" for bold, so "bi" asks for both and
        // an empty string for neither.
        const char* style;
        const char* caption;
        bool visible;
    };
    // Positions are relative to the form and visibility is that of a window just opened. The 42
    // rows match the count of direct children checked in windowItself(), so a control added to the
    // form needs a row here and a new count there.
    const Row rows[] = {
        {"Label1", "TLabel", 288, 48, 41, 18, W, 13, "", "Niveau", true},
        {"consigne", "TLabel", 56, 112, 7, 31, T, 27, "i", "", true},
        {"Label3", "TLabel", 32, 176, 12, 24, T, 21, "bi", "=", false},
        {"Label4", "TLabel", 32, 224, 12, 24, T, 21, "bi", "=", false},
        {"Label5", "TLabel", 32, 272, 12, 24, T, 21, "bi", "=", false},
        {"Label6", "TLabel", 152, 168, 9, 23, W, 16, "", "x", false},
        {"Label7", "TLabel", 352, 168, 9, 23, W, 16, "", "x", false},
        {"Label8", "TLabel", 576, 168, 9, 23, W, 16, "", "x", false},
        {"Label9", "TLabel", 776, 168, 9, 23, W, 16, "", "x", false},
        {"Label10", "TLabel", 464, 168, 8, 23, W, 16, "", "+", false},
        {"Label11", "TLabel", 56, 160, 11, 36, T, 32, "", "(", false},
        {"Label12", "TLabel", 448, 160, 11, 36, T, 32, "", ")", false},
        {"Label13", "TLabel", 480, 160, 11, 36, T, 32, "", "(", false},
        {"Label14", "TLabel", 872, 160, 11, 36, T, 32, "", ")", false},
        {"Label15", "TLabel", 56, 208, 11, 36, T, 32, "", "(", false},
        {"Label16", "TLabel", 256, 208, 11, 36, T, 32, "", ")", false},
        {"Label17", "TLabel", 272, 216, 8, 23, W, 16, "", "+", false},
        {"Label18", "TLabel", 288, 208, 11, 36, T, 32, "", "(", false},
        {"Label19", "TLabel", 488, 208, 11, 36, T, 32, "", ")", false},
        {"Label20", "TLabel", 32, 320, 12, 24, T, 21, "bi", "=", false},
        {"Image1", "TImage", 400, 304, 457, 289, W, 13, "", "", false},
        {"conseil", "TLabel", 416, 320, 353, 177, W, 16, "", "", true},
        {"Button1", "TButton", 56, 40, 137, 33, W, 13, "", "Nouvelle consigne", true},
        {"ComboBox1", "TComboBox", 344, 40, 49, 26, W, 13, "", "1", true},
        {"Edit1", "TEdit", 72, 160, 73, 39, T, 27, "i", "", false},
        {"Edit2", "TEdit", 168, 160, 73, 39, T, 27, "i", "", false},
        {"Edit3", "TEdit", 248, 168, 17, 31, W, 16, "", "", false},
        {"Edit4", "TEdit", 272, 160, 73, 39, T, 27, "i", "", false},
        {"Edit5", "TEdit", 368, 160, 73, 39, T, 27, "i", "", false},
        {"Edit6", "TEdit", 496, 160, 73, 39, T, 27, "i", "", false},
        {"Edit7", "TEdit", 592, 160, 73, 39, T, 27, "i", "", false},
        {"Edit8", "TEdit", 672, 168, 17, 31, W, 16, "", "", false},
        {"Edit9", "TEdit", 696, 160, 73, 39, T, 27, "i", "", false},
        {"Edit10", "TEdit", 792, 160, 73, 39, T, 27, "i", "", false},
        {"Edit11", "TEdit", 72, 208, 177, 39, T, 27, "i", "", false},
        {"Edit12", "TEdit", 304, 208, 177, 39, T, 27, "i", "", false},
        {"Edit13", "TEdit", 72, 256, 281, 39, T, 27, "i", "", false},
        {"Edit14", "TEdit", 72, 304, 177, 39, T, 27, "i", "", false},
        {"Button2", "TButton", 904, 160, 73, 33, W, 13, "", "Valider", false},
        {"Button3", "TButton", 520, 552, 57, 25, W, 13, "", "OK", false},
        {"Button4", "TButton", 800, 32, 137, 33, W, 13, "", "Quitter", true},
        {"Button5", "TButton", 600, 40, 137, 33, W, 13, "", "Écouter", true},
    };
    // The row's name doubles as the object name that controls() searches for. The class gets its
    // namespace in front because Qt's meta-object stores the qualified name. Captions are decoded
    // as UTF-8 since "Écouter" goes beyond ASCII.
    for (const auto& r : rows)
        QTest::newRow(r.name) << QStringLiteral("algebrino::platform::") + QLatin1String(r.cls)
                              << QRect(r.x, r.y, r.w, r.h) << r.family << r.px << QString::fromLatin1(r.style)
                              << QString::fromUtf8(r.caption) << r.visible;
}

void WindowTest::controls()
{
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(int, pixelHeight);
    QFETCH(QString, style);
    QFETCH(QString, caption);
    QFETCH(bool, visible);

    Board board;
    // The current row's tag serves as the object name, so renaming a control breaks its row here.
    // A name that isn't found gives null, and QVERIFY then leaves the test before the pointer is
    // used.
    auto* control = board->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), board.form.get());
    // Accepts the named class or one derived from it; on failure the message gives the class
    // actually found.
    QVERIFY2(control->inherits(className.toLatin1().constData()), control->metaObject()->className());
    QCOMPARE(control->geometry(), geometry);
    // The table holds the family asked for, while the font carries the one that UsedFamily returns
    // for it, so both sides go through the same mapping.
    QCOMPARE(control->font().family(), platform::UsedFamily(family));
    QCOMPARE(control->font().pixelSize(), pixelHeight);
    QCOMPARE(control->font().italic(), style.contains(u'i'));
    QCOMPARE(control->font().bold(), style.contains(u'b'));
    // isVisibleTo() asks whether the control would show if the form did, so the result doesn't
    // depend on the form itself being on screen.
    QCOMPARE(control->isVisibleTo(board.form.get()), visible);
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    } else if (auto* edit = qobject_cast<QLineEdit*>(control))
        QCOMPARE(edit->text(), caption);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        QCOMPARE(combo->currentText(), caption);
}

void WindowTest::windowItself()
{
    Board board;
    QCOMPARE(board->windowTitle(), QStringLiteral("ALGEBRINO"));
    QCOMPARE(board->size(), QSize(982, 593));
    QCOMPARE(board->pos(), QPoint(12, 27));
    QVERIFY(!board->windowIcon().isNull());
    QCOMPARE(board->windowIcon().availableSizes().value(0), QSize(32, 32));
    QCOMPARE(board->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 42);

    // Among siblings the later one lies above: the labels and the picture first, in the order of
    // the description, then every control that takes input.
    const auto children = board->children();
    QVERIFY(children.indexOf(board->conseil) > children.indexOf(board->Image1));
    QVERIFY(children.indexOf(board->Button1) > children.indexOf(board->conseil));
    // Both arrays are read from index 1. Boxes end at 14 with Edit14, but Symbols don't follow the
    // label numbers: Label4 sits at 11 and Label5 at 17, so an index can't be worked out from a
    // name.
    QCOMPARE(board->Boxes[14], board->Edit14);
    QCOMPARE(board->Symbols[18], board->Label20);
    QCOMPARE(board->Symbols[11], board->Label4);
    QCOMPARE(board->Symbols[17], board->Label5);
}

void WindowTest::startUpState()
{
    Board board;
    QCOMPARE(board->Level, 1);
    QCOMPARE(board->ComboBox1->currentText(), QStringLiteral("1"));
    QCOMPARE(board->Exercise, Exercise{});
    for (std::size_t i = 1; i <= 14; ++i) {
        QVERIFY(!board->Boxes[i]->isVisible());
        QVERIFY(board->Boxes[i]->text().isEmpty());
    }
    for (std::size_t i = 1; i <= 18; ++i)
        QVERIFY(!board->Symbols[i]->isVisible());
    QVERIFY(!board->Button2->isVisible());
    // The same top as in Button2's table row; enterAndEscapeInABoxPressNothing() checks it again
    // to show that the button hasn't moved.
    QCOMPARE(board->Button2->Top(), 160);
    QVERIFY(!board->Image1->isVisible());
    QVERIFY(!board->Button3->isVisible());
    QVERIFY(board->conseil->isVisible());
    QVERIFY(board->conseil->text().isEmpty());
    QVERIFY(board->consigne->isVisible());
    QVERIFY(board->consigne->text().isEmpty());
    for (const auto& hint : board->Hints)
        QVERIFY(hint.isEmpty());
}

namespace {

// Tab puts the focus on the line edit inside the editable level box, so the test would otherwise
// see an inner widget it has no name for. Returns null when nothing has the focus.
QWidget* Focused()
{
    QWidget* focus = QApplication::focusWidget();
    // The level box's text field stands for the box itself.
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
        return focus->parentWidget();
    return focus;
}

} // namespace

void WindowTest::tabMovesAmongTheVisibleControlsInOrder()
{
    Board board;
    // QApplication::focusWidget() stays null until the window is active, and the key presses below
    // are sent to that widget.
    QVERIFY(QTest::qWaitForWindowActive(board.form.get()));
    board->Button1->setFocus();
    // Starting from Button1, five presses go once round the four visible stops and on to ComboBox1
    // again, which also proves that the order wraps. Hidden boxes and buttons are skipped.
    const QList<QWidget*> atStart{board->ComboBox1, board->Button4, board->Button5, board->Button1, board->ComboBox1};
    for (QWidget* expected : atStart) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Focused(), expected);
    }

    // With every control shown, Tab follows the order of the description.
    for (QWidget* w : board->findChildren<QWidget*>())
        w->show();
    board->Button1->setFocus();
    // One full round of 20 stops: the level box, 14 boxes and five buttons, ending on Button1
    // where it began.
    QList<QWidget*> order{board->ComboBox1};
    for (std::size_t i = 1; i <= 14; ++i)
        order.append(board->Boxes[i]);
    order += {board->Button2, board->Button3, board->Button4, board->Button5, board->Button1};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Focused(), expected);
    }
}

void WindowTest::enterAndEscapeInABoxPressNothing()
{
    Board board;
    board.Click(board->Button1);
    // The spies have to exist before the keys are sent, since a spy records just the signals
    // emitted after its creation.
    QSignalSpy valider(board->Button2, &QPushButton::clicked);
    QSignalSpy ok(board->Button3, &QPushButton::clicked);
    QSignalSpy quitter(board->Button4, &QPushButton::clicked);
    for (auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(board->Edit1, key);
    // Counts can't be negative, so a sum of 0 means that none of the three buttons was clicked.
    QCOMPARE(valider.count() + ok.count() + quitter.count(), 0);
    QVERIFY(board->isVisible());
    QVERIFY(!board->Image1->isVisible());
    QCOMPARE(board->Button2->Top(), 160);
}

void WindowTest::enlargingTheWindowMovesNothing()
{
    Board board;
    board.Click(board->Button1);
    QHash<QWidget*, QRect> before;
    // Direct children only: widgets inside a control, such as the level box's text field, are
    // placed by that control and not by the form.
    for (QWidget* w : board->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        before.insert(w, w->geometry());
    board->resize(1600, 1000);
    // The window system may apply a new size later, so the comparison is retried until it holds or
    // times out.
    QTRY_COMPARE(board->size(), QSize(1600, 1000));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(it.key()->geometry(), it.value());
}

void WindowTest::levelBoxFollowsWhatIsTyped()
{
    Board board;
    board.ChooseLevel(QString());
    QCOMPARE(board->Level, 1);

    // "-" is refused, then "-3" gives 253.
    board.ChooseLevel(QStringLiteral("-3"));
    // Comparing the whole list also proves that the empty text before it raised no error.
    QCOMPARE(board.errors, QStringList{QStringLiteral("'-' is not a valid integer value.")});
    QCOMPARE(board->Level, 253);

    board.errors.clear();
    board.ChooseLevel(QString());
    board.ChooseLevel(QStringLiteral("12"));
    QCOMPARE(board->Level, 12);
    QVERIFY(board.errors.isEmpty());

    // The level wraps at 256: 256 becomes 0, just as -3 became 256 - 3 = 253 above. Neither counts
    // as an error.
    board.ChooseLevel(QStringLiteral("256"));
    QCOMPARE(board->Level, 0);

    // A pick from the list counts as a change too.
    board->ComboBox1->setCurrentIndex(3);
    QCOMPARE(board->Level, 4);
    QVERIFY(board.errors.isEmpty());
    QVERIFY2(!board->Edit1->isVisible(), "a level changes nothing on the board");
}

void WindowTest::levelBoxNamesARefusedText()
{
    Board board;
    board.ChooseLevel(QStringLiteral("4"));
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QLineEdit* edit = board->ComboBox1->lineEdit();
    // Select all, then paste, replaces the text in a single change. Typed key by key, "abc" would
    // go through "a" and "ab" first, and the list below expects exactly one message.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QCOMPARE(board.errors, QStringList{QStringLiteral("'abc' is not a valid integer value.")});
    QCOMPARE(board->Level, 4);

    // The pupil's text is shown as it is, never read as a format or as markup.
    board.errors.clear();
    QApplication::clipboard()->setText(QStringLiteral("%s%n<b>x</b>"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(board.errors, QStringList{QStringLiteral("'%s%n<b>x</b>' is not a valid integer value.")});
    QCOMPARE(board->Level, 4);
}

void WindowTest::levelBoxKeepsItsFourItems()
{
    Board board;
    board.ChooseLevel(QStringLiteral("7"));
    // By default Return in an editable QComboBox adds the typed text to its list; the count of 4
    // shows that "7" wasn't added, though it stays as the current text.
    QTest::keyClick(board->ComboBox1->lineEdit(), Qt::Key_Return);
    QCOMPARE(board->ComboBox1->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(board->ComboBox1->itemText(i), QString::number(i + 1));
    QCOMPARE(board->ComboBox1->currentText(), QStringLiteral("7"));
    // Qt gives an editable combo box a completer by default, which could extend what is typed to
    // match an item and so change the level.
    QVERIFY(!board->ComboBox1->completer());
}

void WindowTest::boxColoursShowOnScreen_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("behindAnotherWindow");
    QTest::newRow("editable box") << false << false;
    QTest::newRow("read-only box") << true << false;
    // As behind the error box: the window is inactive, its boxes keep their colours.
    QTest::newRow("editable box, window inactive") << false << true;
    QTest::newRow("read-only box, window inactive") << true << true;
}

void WindowTest::boxColoursShowOnScreen()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, behindAnotherWindow);
    Board board;
    board.Click(board->Button1);
    TEdit* box = board->Edit2;
    box->SetReadOnly(readOnly);
    // Declared outside the if so that it lives until the end of the test; destroyed earlier, it
    // could let the board become active again before the colours are read.
    QWidget other;
    if (behindAnotherWindow) {
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!board->isActiveWindow());
    }

    // A point inside the frame, away from the text.
    auto shown = [box] { return box->grab().toImage().pixelColor(box->width() - 6, box->height() / 2); };
    box->SetColor(WrongColour);
    QCOMPARE(shown(), QColor(250, 100, 150));
    box->SetColor(clWindow);
    // clWindow stands for the palette's Base colour, the background of text fields, and the Active
    // group is expected even when the window is inactive or the box read-only.
    QCOMPARE(shown(), QApplication::palette(box).color(QPalette::Active, QPalette::Base));
}

void WindowTest::boxesTakeLongTexts()
{
    Board board;
    board.Click(board->Button1);
    // Longer than QLineEdit's default limit of 32767 characters, at which a paste would be cut
    // short.
    const QString paste(100000, u'7');
    QApplication::clipboard()->setText(paste);
    board.Click(board->Edit13);
    board->Edit13->show();
    QTest::keyClick(board->Edit13, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(board->Edit13->text().size(), paste.size());
}

void WindowTest::quitterClosesTheWindow()
{
    Board board;
    board.Click(board->Button1);
    board.Click(board->Button4);
    // The form is still read after it closes, so closing must hide it and not delete it.
    QVERIFY(!board->isVisible());
}

void WindowTest::bubblePictureShowsOnlyItsLines()
{
    Board board;
    const QImage picture = board->Image1->Picture();
    QCOMPARE(picture.size(), QSize(800, 500));
    QCOMPARE(picture.depth(), 1);
    // Scaled in proportion to fit 457 by 289: the width limits it, 457 / 800 = 0.571, and 500
    // times that is 285.6, cut to 285.
    QCOMPARE(board->Image1->PictureRect(), QRect(0, 0, 457, 285));

    board->ShowAdvice(QStringLiteral("Bonjour"), true);
    // Grabs the form rather than the picture alone, so whatever shows through the picture is in
    // the image. Points below count from Image1's top left corner; in the table's layout conseil
    // ends at row 192, which keeps row 200 clear of the advice text.
    const QImage shown = board->grab(board->Image1->geometry()).toImage();
    const QColor face = board->palette().color(QPalette::Window);
    // Inside the bubble and around it the window's face shows through; the outline is dark.
    QCOMPARE(shown.pixelColor(200, 200), face);
    QCOMPARE(shown.pixelColor(440, 100), face);
    // A threshold rather than exact black, since scaling can blend a thin line with its
    // surroundings.
    QVERIFY(shown.pixelColor(200, 3).lightness() < 100); // the top edge of the bubble
    QVERIFY(shown.pixelColor(2, 100).lightness() < 100); // its left edge
}

void WindowTest::aBoxsMenuIsInFrench()
{
    Board board;
    board.Click(board->Button1);
    const QPoint inside = board->Edit1->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, board->Edit1->mapToGlobal(inside));
    QApplication::sendEvent(board->Edit1, &event);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts;
    // Strips the mnemonic mark and the shortcut after the tab, so "&Couper\tCtrl+X" becomes
    // "Couper". Disabled entries are kept, so "Annuler" is listed even with nothing to undo.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
    // Closed before the comparison, because a failing QCOMPARE returns at once and would leave the
    // popup open. The texts are already copied, so the menu is no longer needed.
    menu->close();
    QCOMPARE(texts, (QStringList{QStringLiteral("Annuler"), QStringLiteral("Rétablir"), QStringLiteral("Couper"),
                                 QStringLiteral("Copier"), QStringLiteral("Coller"), QStringLiteral("Supprimer"),
                                 QStringLiteral("Tout sélectionner")}));
}

// Creates the QApplication that the widgets need and runs the slots. The .moc include follows
// because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
