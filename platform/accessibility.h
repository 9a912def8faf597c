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

// A text of mathematics as a screen reader should say it: each minus sign as "−" (U+2212),
// which the speech tables of screen readers say "moins" wherever it stands, where a "-" between
// a letter and a number is not said at all ("2x-11" is heard "deux iks onze"). A hyphen inside a
// French word ("double-clic", "a-t-il", "vas-y") stays; one beside the unknown x alone is a
// minus ("2x-x"). One character for one, so that positions in the text agree. The rule itself is
// the program's, in runtime/spoken_math.h, which every edition shares.
QString SpokenMath(const QString& text);
// The way back, for what assistive technology writes into a box: each "−" as the "-" a pupil
// types.
QString WrittenMath(const QString& text);

// Lets a one-line text box present its text to assistive technology as SpokenMath presents it,
// while the box holds, shows and hands the program exactly what was typed.
void SpeakTextAsMathematics(QWidget* box);

// Says a text through the screen reader, at once, as it appears: for what the program tells the
// pupil without moving the focus (a new statement, the owl's advice). The window keeps for this a
// child of the notification role, invisible to the eye, holding a label with the text; it is
// shown afresh for each announcement: screen readers on Linux speak a notification when it
// starts showing, and Orca flashes its labels on the braille display and keeps them in its list
// of notifications. On Windows the text goes to UI Automation as a notification event, after the
// focus events of the same moment. The text is said as SpokenMath writes it.
void Announce(QWidget* window, const QString& text);

} // namespace algebrino::platform
