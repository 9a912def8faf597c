// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// What Qt itself hands to assistive technology, on an X display with a session bus and the
// accessibility bus, where Qt turns to assistive technology as it does when a screen reader
// runs: the statement and the owl's messages, each as a notification that shows holding a label
// with the text. The test's handler takes the place of Qt's bridge to the bus: it sees what Qt
// hands to the bridge, not what the bridge sends; what reaches a screen reader is what the test
// with Orca hears.

#include "testing/board.h"

#include <QAccessible>
#include <QAccessibleInterface>

using namespace algebrino;
using algebrino::test::Board;

namespace {

struct Delivered {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};
QList<Delivered> delivered;

// Notes each event that Qt would hand to its bridge to the accessibility bus.
void Deliver(QAccessibleEvent* event)
{
    QAccessibleInterface* accessible = event->accessibleInterface();
    QString text;
    // A notification's text is that of the label it holds, as Orca reads it.
    if (accessible && accessible->role() == QAccessible::Notification && accessible->childCount() == 1 &&
        accessible->child(0)->role() == QAccessible::StaticText)
        text = accessible->child(0)->text(QAccessible::Name);
    delivered.append({event->type(), accessible ? accessible->role() : QAccessible::NoRole, text});
}

// How many notifications started showing with this text since the list was emptied.
qsizetype Shown(const QString& text)
{
    return std::count_if(delivered.begin(), delivered.end(), [&](const Delivered& d) {
        return d.type == QAccessible::ObjectShow && d.role == QAccessible::Notification && d.name == text;
    });
}

const QString minus(QChar(0x2212));

} // namespace

class DeliveryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt becomes active for assistive technology once the accessibility bus has answered.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "the accessibility bus never answered", 20000);
        QAccessible::installUpdateHandler(Deliver);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
    void announcementsAreDelivered();
};

void DeliveryTest::announcementsAreDelivered()
{
    Board board;
    board.Script({{11, 2}, {11, 1}, {11, 4}, {2, 0}});
    delivered.clear();
    board.Click(board->Button1);
    QCOMPARE(Shown(QStringLiteral("3(2x+5)")), 1);

    // A wrong row: the owl's message, and the same message again after a second "Valider".
    delivered.clear();
    board.Click(board->Button2);
    const QString message =
        QStringLiteral("Il y a des erreurs. Un double-clic sur une case colorée peut vous aider à vous corriger.");
    QCOMPARE(Shown(message), 1);
    delivered.clear();
    board.Click(board->Button2);
    QCOMPARE(Shown(message), 1);

    // A hint that names a sign, with its minus signs as they are said, the hyphens of its words
    // kept.
    delivered.clear();
    QTest::mouseDClick(board->Edit2, Qt::LeftButton);
    const QString hint = board->conseil->Caption();
    QVERIFY2(hint.contains(QStringLiteral("signe - sur")), qPrintable(hint));
    QString said = hint;
    said.replace(QStringLiteral("signe - sur"), QStringLiteral("signe ") + minus + QStringLiteral(" sur"));
    QCOMPARE(Shown(said), 1);
}

QTEST_MAIN(DeliveryTest)
#include "delivery_test.moc"
