// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program tells assistive technology beyond what Qt tells by itself: changes of a
// control's name or description, and announcements that a screen reader speaks without the
// focus moving.

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

namespace algebrino::platform {

// Tells assistive technology that a control's name or description changed. Tests may watch
// these notices through the observer: Qt delivers them only while a screen reader listens.
using AccessibilityObserver = std::function<void(QObject* object, int event)>;
void SetAccessibilityObserver(AccessibilityObserver observer);
void NotifyAccessibility(QObject* object, int event);

// Says a text through the screen reader, at once, as it appears: for what the program tells the
// pupil without moving the focus (a new statement, the owl's advice). The window keeps for this a
// child of the notification role, invisible to the eye, which is shown with the text as its name:
// screen readers speak a notification when it starts showing.
void Announce(QWidget* window, const QString& text);

} // namespace algebrino::platform
