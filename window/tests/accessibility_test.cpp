// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns from the window: every control's French name, the statement and
// the owl's advice when they change, and which boxes are to be corrected.

#include "platform/accessibility.h"
#include "testing/board.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <QSet>

using namespace algebrino;
using algebrino::test::Board;

namespace {

QList<QPair<QObject*, QAccessible::Event>> events;

void Record(QObject* object, int event)
{
    events.append({object, static_cast<QAccessible::Event>(event)});
}

QString Text(QObject* object, QAccessible::Text kind)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(kind) : QStringLiteral("<no interface>");
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::SetAccessibilityObserver(Record); }
    void cleanupTestCase() { platform::SetAccessibilityObserver(nullptr); }
    void everyControlHasAName();
    void everyControlsNameAndDescription_data();
    void everyControlsNameAndDescription();
    void statementAndAdviceAreAnnounced();
    void aWrongBoxSaysSo();
    void namesHoldWhatIsSeen();
    void boxNamesSayTheirRowFromTheStart();
    void minusSignsAreSaid_data();
    void minusSignsAreSaid();
    void boxesReadTheirMinusSigns();
    void assistiveTechnologyFillsOpenBoxesOnly();
    void f2SaysTheStatementAgain();
};

void AccessibilityTest::everyControlHasAName()
{
    Board board;
    const QList<QWidget*> controls = board->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control == board->consigne || control == board->conseil)
            continue; // their names are their texts
        QVERIFY2(!Text(control, QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName() + u' ' + control->accessibleName()));
    }
    QCOMPARE(Text(board->Edit1, QAccessible::Name),
             QStringLiteral("Premier facteur, ligne 1 : le facteur du premier produit"));
    QCOMPARE(Text(board->Edit11, QAccessible::Name), QStringLiteral("Premier produit réduit, ligne 2"));
    QCOMPARE(Text(board->Label6, QAccessible::Name), QStringLiteral("fois"));
    QCOMPARE(Text(board->conseil, QAccessible::Description), QStringLiteral("Conseil du hibou"));
}

void AccessibilityTest::everyControlsNameAndDescription_data()
{
    // What a screen reader says of each control, as it reads it: its name, then its description.
    // The statement and the owl's text are named by what they show, and described. (The level
    // list is left out: Qt names an editable list by its text on Linux and by its label on
    // Windows; that "Niveau" labels it is tested below.)
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const struct {
        const char *control, *name, *description;
    } controls[] = {
        {"Label1", "Niveau", ""},
        {"Label3", "égal", ""},
        {"Label4", "égal", ""},
        {"Label5", "égal", ""},
        {"Label6", "fois", ""},
        {"Label7", "fois", ""},
        {"Label8", "fois", ""},
        {"Label9", "fois", ""},
        {"Label10", "plus", ""},
        {"Label11", "parenthèse ouvrante", ""},
        {"Label12", "parenthèse fermante", ""},
        {"Label13", "parenthèse ouvrante", ""},
        {"Label14", "parenthèse fermante", ""},
        {"Label15", "parenthèse ouvrante", ""},
        {"Label16", "parenthèse fermante", ""},
        {"Label17", "plus", ""},
        {"Label18", "parenthèse ouvrante", ""},
        {"Label19", "parenthèse fermante", ""},
        {"Label20", "égal", ""},
        {"Image1", "Le hibou qui donne les conseils", ""},
        {"Button1", "Nouvelle consigne", ""},
        {"Edit1", "Premier facteur, ligne 1 : le facteur du premier produit", ""},
        {"Edit2", "Premier terme, ligne 1 : le premier terme de la première parenthèse", ""},
        {"Edit3", "Premier signe, ligne 1 : le signe dans le premier produit", ""},
        {"Edit4", "Deuxième facteur, ligne 1 : le facteur du premier produit, encore", ""},
        {"Edit5", "Deuxième terme, ligne 1 : le second terme de la première parenthèse", ""},
        {"Edit6", "Troisième facteur, ligne 1 : le facteur du second produit", ""},
        {"Edit7", "Troisième terme, ligne 1 : le premier terme de la seconde parenthèse", ""},
        {"Edit8", "Deuxième signe, ligne 1 : le signe dans le second produit", ""},
        {"Edit9", "Quatrième facteur, ligne 1 : le facteur du second produit, encore", ""},
        {"Edit10", "Quatrième terme, ligne 1 : le second terme de la seconde parenthèse", ""},
        {"Edit11", "Premier produit réduit, ligne 2", ""},
        {"Edit12", "Second produit réduit, ligne 2", ""},
        {"Edit13", "Produits réduits à la suite, ligne 3", ""},
        {"Edit14", "Somme réduite, ligne 4", ""},
        {"Button2", "Valider la ligne", ""},
        {"Button3", "OK, fermer le conseil", ""},
        {"Button4", "Quitter le programme", ""},
        {"Button5", "Écouter le hibou ou la consigne", "F4 ; lecture automatique : Maj+F4"},
        {"consigne", "", "Consigne"},
        {"conseil", "", "Conseil du hibou"},
    };
    for (const auto& c : controls)
        QTest::newRow(c.control) << QString::fromUtf8(c.control) << QString::fromUtf8(c.name)
                                 << QString::fromUtf8(c.description);
}

void AccessibilityTest::everyControlsNameAndDescription()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Board board;
    QWidget* widget = board->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(Text(widget, QAccessible::Name), name);
    QCOMPARE(Text(widget, QAccessible::Description), description);
}

void AccessibilityTest::namesHoldWhatIsSeen()
{
    // A pupil who speaks to the computer says what he sees: every name holds the caption.
    Board board;
    for (QPushButton* button : {static_cast<QPushButton*>(board->Button1), static_cast<QPushButton*>(board->Button2),
                                static_cast<QPushButton*>(board->Button3), static_cast<QPushButton*>(board->Button4)})
        QVERIFY2(Text(button, QAccessible::Name).contains(button->text()), qPrintable(button->objectName()));
    // The level box is labelled by "Niveau", as a screen reader learns it: a relation.
    QAccessibleInterface* level = QAccessible::queryAccessibleInterface(board->ComboBox1);
    QVERIFY(level);
    const auto labels = level->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Niveau"));
}

void AccessibilityTest::boxNamesSayTheirRowFromTheStart()
{
    Board board;
    QSet<QString> beginnings;
    for (std::size_t i = 1; i <= 14; ++i) {
        const QString name = Text(board->Boxes[i], QAccessible::Name);
        QVERIFY2(name.contains(QStringLiteral("ligne %1").arg(BoxMap[i].row)), qPrintable(name));
        // Told apart by their first two words, before the rest is heard.
        beginnings.insert(name.section(u' ', 0, 1));
    }
    QCOMPARE(beginnings.size(), 14);
}

namespace {

// Counts the times a widget starts showing, as Qt sees it.
class ShowCounter final : public QObject {
public:
    explicit ShowCounter(QObject* watched) { watched->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

// What a screen reader finds in the announcer: the notification, and the text of the label it holds.
QString Announced(QObject* announcer)
{
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    if (!notification || notification->role() != QAccessible::Notification || notification->childCount() != 1)
        return QStringLiteral("<not a notification holding one label>");
    QAccessibleInterface* label = notification->child(0);
    if (label->role() != QAccessible::StaticText || label->state().invisible)
        return QStringLiteral("<no label showing>");
    return label->text(QAccessible::Name);
}

} // namespace

void AccessibilityTest::statementAndAdviceAreAnnounced()
{
    Board board;
    board.Script({{11, 2}, {11, 1}, {11, 4}, {2, 0}});
    events.clear();
    board.Click(board->Button1);
    QVERIFY(events.contains({board->consigne, QAccessible::NameChanged}));
    QCOMPARE(Text(board->consigne, QAccessible::Name), QStringLiteral("3(2x+5)"));
    // Said as it appears, by a notification that starts showing with a label holding the text
    // (Orca speaks it, flashes the label on braille and keeps it in its list; the test with Orca
    // hears it). The notification itself is not named, or Orca would leave the label out.
    auto* announcer = board->findChild<QWidget*>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QVERIFY(announcer->isVisible());
    QCOMPARE(Text(announcer, QAccessible::Name), QString());
    QCOMPARE(Announced(announcer), QStringLiteral("3(2x+5)"));

    ShowCounter counter(announcer);
    events.clear();
    board.Click(board->Button2);
    QVERIFY(events.contains({board->conseil, QAccessible::NameChanged}));
    const QString errors =
        QStringLiteral("Il y a des erreurs. Un double-clic sur une case colorée peut vous aider à vous corriger.");
    QCOMPARE(Text(board->conseil, QAccessible::Name), errors);
    QCOMPARE(counter.shown, 1);
    QCOMPARE(Announced(announcer), errors);

    // The same message again, after a second wrong "Valider", shows again, to be said again.
    board.Click(board->Button2);
    QCOMPARE(counter.shown, 2);
    QCOMPARE(Announced(announcer), errors);
}

void AccessibilityTest::aWrongBoxSaysSo()
{
    Board board;
    board.Script({{11, 2}, {11, 1}, {11, 4}, {2, 0}});
    board.Click(board->Button1);
    board.TypeRow(1, {"3", "-2x", "+", "3", "5"});
    events.clear();
    board.Click(board->Button2);
    QCOMPARE(Text(board->Edit2, QAccessible::Description), QStringLiteral("réponse à corriger, aide avec F1"));
    QVERIFY(events.contains({board->Edit2, QAccessible::DescriptionChanged}));
    QCOMPARE(Text(board->Edit1, QAccessible::Description), QString());

    board.Type(board->Edit2, "2x");
    board.Click(board->Button2);
    QCOMPARE(Text(board->Edit2, QAccessible::Description), QString());
}

void AccessibilityTest::minusSignsAreSaid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    const QString minus(QChar(0x2212));
    auto row = [](const char* name, const char* text, QString spoken) {
        QTest::newRow(name) << QString::fromUtf8(text) << spoken;
    };
    row("a statement", "8(-2x-11)", QStringLiteral("8(%1x%2)").arg(minus + u'2', minus + QStringLiteral("11")));
    row("a minus before x", "-11(-7+5x)-8(3x+7)",
        minus + QStringLiteral("11(") + minus + QStringLiteral("7+5x)") + minus + QStringLiteral("8(3x+7)"));
    row("between a term and x", "2(7-x)", QStringLiteral("2(7") + minus + QStringLiteral("x)"));
    row("between two x terms", "x-x", QStringLiteral("x") + minus + QStringLiteral("x"));
    row("a sign named in a hint", "le signe - sur le facteur",
        QStringLiteral("le signe ") + minus + QStringLiteral(" sur le facteur"));
    row("a hyphen in a word", "Un double-clic sur une case", QStringLiteral("Un double-clic sur une case"));
    row("hyphens around a one-letter word", "Où est-il ? Y a-t-il un signe ?",
        QStringLiteral("Où est-il ? Y a-t-il un signe ?"));
    row("a hyphen before a one-letter word", "Vas-y", QStringLiteral("Vas-y"));
    row("accented letters beside a hyphen", "Peut-être là-bas, Île-de-France",
        QStringLiteral("Peut-être là-bas, Île-de-France"));
    row("a difference of x terms", "2x-x", QStringLiteral("2x") + minus + QStringLiteral("x"));
    row("a capital X", "3X-2", QStringLiteral("3X") + minus + QStringLiteral("2"));
    row("a minus before a word", "-moins", minus + QStringLiteral("moins"));
    row("a plus", "3(2x+5)", QStringLiteral("3(2x+5)"));
}

void AccessibilityTest::minusSignsAreSaid()
{
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QCOMPARE(platform::SpokenMath(text), spoken);
    QCOMPARE(platform::SpokenMath(text).size(), text.size());
}

void AccessibilityTest::boxesReadTheirMinusSigns()
{
    Board board;
    board.Script({{11, 2}, {11, 1}, {11, 4}, {2, 0}});
    board.Click(board->Button1);
    board.Type(board->Edit2, "(-2x)");
    const QString minus(QChar(0x2212));
    QCOMPARE(Text(board->Edit2, QAccessible::Value), QStringLiteral("(") + minus + QStringLiteral("2x)"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(board->Edit2)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 5);
    QCOMPARE(text->text(1, 3), minus + QStringLiteral("2"));
    // The box holds, and the checks read, what was typed.
    QCOMPARE(board->Edit2->text(), QStringLiteral("(-2x)"));
    QCOMPARE(board->Edit2->Text(), std::string("(-2x)"));

    // Hints that name a sign are said with it.
    QTest::mouseDClick(board->Edit2, Qt::LeftButton);
    QObject* announcer = board->findChild<QWidget*>(QStringLiteral("announcer"));
    QVERIFY(Announced(announcer).contains(QStringLiteral("signe ") + minus + QStringLiteral(" sur")));
}

void AccessibilityTest::assistiveTechnologyFillsOpenBoxesOnly()
{
    // A dictation or switch-access tool sets a box's value (UI Automation's Value pattern does it
    // through setText) or edits its text; it writes the minus it reads ("−") as the pupil's "-".
    Board board;
    board.Script({{11, 2}, {11, 1}, {11, 4}, {2, 0}});
    board.Click(board->Button1);
    const QString minus(QChar(0x2212));
    const QStringList row1 = {QStringLiteral("3"), QStringLiteral("2x"), QStringLiteral("+"), QStringLiteral("3"),
                              QStringLiteral("5")};
    for (std::size_t i = 1; i <= 5; ++i) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(board->Boxes[i]);
        QVERIFY(box->state().editable);
        QVERIFY(!box->state().readOnly);
        box->setText(QAccessible::Value, row1[static_cast<int>(i - 1)]);
    }
    QCOMPARE(board->Edit2->text(), QStringLiteral("2x"));
    board.Click(board->Button2);
    QVERIFY2(board->Edit11->isVisible(), "row 1 filled through assistive technology was not judged right");

    QAccessibleInterface* reduced = QAccessible::queryAccessibleInterface(board->Edit11);
    reduced->setText(QAccessible::Value, QStringLiteral("6x+15"));
    reduced->editableTextInterface()->replaceText(2, 3, minus);
    QCOMPARE(board->Edit11->text(), QStringLiteral("6x-15"));

    // Row 1 is frozen now: read-only to assistive technology too, which can change nothing in it.
    QAccessibleInterface* frozen = QAccessible::queryAccessibleInterface(board->Edit2);
    QVERIFY(board->Edit2->isReadOnly());
    QVERIFY(frozen->state().readOnly);
    QVERIFY(!frozen->state().editable);
    QVERIFY(!frozen->editableTextInterface());
    frozen->setText(QAccessible::Value, QStringLiteral("9x"));
    QCOMPARE(board->Edit2->text(), QStringLiteral("2x"));
}

void AccessibilityTest::f2SaysTheStatementAgain()
{
    Board board;
    board.Script({{11, 2}, {11, 1}, {11, 4}, {2, 0}});
    // Before the first statement there is nothing to say.
    QTest::keyClick(board->Button1, Qt::Key_F2);
    QVERIFY(!board->findChild<QWidget*>(QStringLiteral("announcer")));

    board.Click(board->Button1);
    auto* announcer = board->findChild<QWidget*>(QStringLiteral("announcer"));
    ShowCounter counter(announcer);
    // From a box, with no message shown: the statement alone, the focus left where it was.
    QTest::keyClick(board->Edit1, Qt::Key_F2);
    QCOMPARE(counter.shown, 1);
    QCOMPARE(Announced(announcer), QStringLiteral("3(2x+5)"));
    QCOMPARE(QApplication::focusWidget(), board->Edit1);

    // With the owl's message shown: the statement, then the message; from the button too.
    board.TypeRow(1, {"3", "-2x", "+", "3", "5"});
    board.Click(board->Button2);
    QTest::keyClick(board->Button2, Qt::Key_F2);
    QCOMPARE(Announced(announcer),
             QStringLiteral("3(2x+5). Il y a des erreurs. Un double-clic sur une case colorée peut vous aider à vous "
                            "corriger."));
    // The bubble closed: the statement alone again.
    board.Click(board->Button3);
    QTest::keyClick(board->Edit2, Qt::Key_F2);
    QCOMPARE(Announced(announcer), QStringLiteral("3(2x+5)"));
    QCOMPARE(counter.shown, 4); // three times F2, once the message of the wrong row
    QVERIFY(board.errors.isEmpty());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
