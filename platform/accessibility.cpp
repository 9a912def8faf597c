// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Notices to assistive technology, and the window's announcer.

#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace algebrino::platform {

namespace {

AccessibilityObserver& Observer()
{
    static AccessibilityObserver observer;
    return observer;
}

} // namespace

void SetAccessibilityObserver(AccessibilityObserver observer)
{
    Observer() = std::move(observer);
}

void NotifyAccessibility(QObject* object, int event)
{
    if (Observer())
        Observer()(object, event);
    QAccessibleEvent notice(object, static_cast<QAccessible::Event>(event));
    QAccessible::updateAccessibility(&notice);
}

namespace {

class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window) : QWidget(window)
    {
        static const bool factoryInstalled = [] {
            QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
                if (key == QLatin1String(Announcer::staticMetaObject.className()) && object->isWidgetType())
                    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
                return nullptr;
            });
            return true;
        }();
        Q_UNUSED(factoryInstalled);
        setObjectName(QStringLiteral("announcer"));
        setGeometry(0, 0, 1, 1); // nothing of it is drawn
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
};

} // namespace

void Announce(QWidget* window, const QString& text)
{
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    announcer->hide();
    announcer->setAccessibleName(text);
    if (Observer())
        Observer()(announcer, QAccessible::ObjectShow);
    announcer->show();
}

} // namespace algebrino::platform

#include "accessibility.moc"
