// What a screen reader learns from the window: every control's French name, the statement and
// the owl's advice when they change, and which boxes are to be corrected.

#include "testing/board.h"

#include <QAccessible>
#include <QAccessibleInterface>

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
    void statementAndAdviceAreAnnounced();
    void aWrongBoxSaysSo();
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
    QCOMPARE(Text(board->Edit1, QAccessible::Name), QStringLiteral("Facteur du premier produit"));
    QCOMPARE(Text(board->Edit3, QAccessible::Name),
             QStringLiteral("Signe entre les deux produits partiels du premier produit"));
    QCOMPARE(Text(board->Edit11, QAccessible::Name), QStringLiteral("Premier produit réduit"));
    QCOMPARE(Text(board->Label6, QAccessible::Name), QStringLiteral("fois"));
    QCOMPARE(Text(board->conseil, QAccessible::Description), QStringLiteral("Conseil du hibou"));
}

void AccessibilityTest::statementAndAdviceAreAnnounced()
{
    Board board;
    board.Script({{11, 2}, {11, 1}, {11, 4}, {2, 0}});
    events.clear();
    board.Click(board->Button1);
    QVERIFY(events.contains({board->consigne, QAccessible::NameChanged}));
    QCOMPARE(Text(board->consigne, QAccessible::Name), QStringLiteral("3(2x+5)"));

    events.clear();
    board.Click(board->Button2);
    QVERIFY(events.contains({board->conseil, QAccessible::NameChanged}));
    QVERIFY(Text(board->conseil, QAccessible::Name).startsWith(QStringLiteral("Il y a des erreurs.")));
}

void AccessibilityTest::aWrongBoxSaysSo()
{
    Board board;
    board.Script({{11, 2}, {11, 1}, {11, 4}, {2, 0}});
    board.Click(board->Button1);
    board.TypeRow(1, {"3", "-2x", "+", "3", "5"});
    events.clear();
    board.Click(board->Button2);
    QCOMPARE(Text(board->Edit2, QAccessible::Description), QStringLiteral("réponse à corriger"));
    QVERIFY(events.contains({board->Edit2, QAccessible::DescriptionChanged}));
    QCOMPARE(Text(board->Edit1, QAccessible::Description), QString());

    board.Type(board->Edit2, "2x");
    board.Click(board->Button2);
    QCOMPARE(Text(board->Edit2, QAccessible::Description), QString());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
