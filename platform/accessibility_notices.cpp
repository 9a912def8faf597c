// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Notices to assistive technology that a control's name or description changed, and the hook
// through which tests watch them.

#include "platform/accessibility.h"

#include <QAccessible>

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

} // namespace algebrino::platform
