// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// What Qt itself hands to assistive technology, on an X display with a session bus and the
// accessibility bus, where Qt turns to assistive technology as it does when a screen reader
// runs: the statement and the owl's messages, each as a notification that shows with the text,
// as Orca receives them.

#include "platform/accessibility.h"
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

void Deliver(QAccessibleEvent* event)
{
    QAccessibleInterface* accessible = event->accessibleInterface();
    delivered.append({event->type(), accessible ? accessible->role() : QAccessible::NoRole,
                      accessible ? accessible->text(QAccessible::Name) : QString()});
}

// How many notifications started showing with this text since the list was emptied.
qsizetype Shown(const QString& text)
{
    return std::count_if(delivered.begin(), delivered.end(), [&](const Delivered& d) {
        return d.type == QAccessible::ObjectShow && d.role == QAccessible::Notification && d.name == text;
    });
}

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
    const QString message = platform::SpokenMath(board->conseil->Caption());
    QVERIFY(message.startsWith(QStringLiteral("Il y a des erreurs.")));
    QCOMPARE(Shown(message), 1);
    delivered.clear();
    board.Click(board->Button2);
    QCOMPARE(Shown(message), 1);

    // A hint that names a sign, with its minus signs as they are said.
    delivered.clear();
    QTest::mouseDClick(board->Edit2, Qt::LeftButton);
    const QString hint = platform::SpokenMath(board->conseil->Caption());
    QCOMPARE(Shown(hint), 1);
}

QTEST_MAIN(DeliveryTest)
#include "delivery_test.moc"
