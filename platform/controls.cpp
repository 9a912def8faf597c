// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The labels, boxes, buttons and the level list.

#include "platform/controls.h"

#include "platform/accessibility.h"
#include "platform/exceptions.h"
#include "platform/graphics.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <limits>

namespace algebrino::platform {

void SetControlVisible(QWidget* control, bool visible)
{
    if (!visible && control->hasFocus())
        control->clearFocus();
    control->setVisible(visible);
}

// --- TLabel

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    if (autoSize_)
        adjustSize();
    // A label's accessible name is its text: a screen reader hears the new statement or advice.
    NotifyAccessibility(this, QAccessible::NameChanged);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_)
        adjustSize();
}

// --- TEdit

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    // A line edit stops at 32,767 characters unless told otherwise.
    setMaxLength(std::numeric_limits<int>::max());
}

void TEdit::SetColor(TColor colour)
{
    colour_ = colour;
    ApplyColour();
}

void TEdit::ApplyColour()
{
    // The Base role of every colour group, so that the box shows its colour whether it has the
    // focus or not, and whether it is read-only or not.
    QPalette p = palette();
    const QColor c = ToQColor(colour_, QApplication::palette(this));
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, c);
    setPalette(p);
}

void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // The system's text-field colour may change while the program runs.
    if (event->type() == QEvent::ApplicationPaletteChange && colour_ == clWindow)
        ApplyColour();
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (OnDblClick)
        Guarded([this] { OnDblClick(this); });
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (OnHelp && event->matches(QKeySequence::HelpContents)) {
        event->accept();
        Guarded([this] { OnHelp(this); });
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// --- TButton

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Guarded([this] { OnClick(this); });
    });
}

// --- TComboBox

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (OnChange)
            Guarded([this] { OnChange(this); });
    });
}

void TComboBox::showEvent(QShowEvent* event)
{
    // UI Automation gives the focus of an editable box to its text field, not to the box: the
    // field says what the box is, or a Windows screen reader names nothing.
    if (QLineEdit* field = lineEdit()) {
        field->setAccessibleName(accessibleName());
        field->setAccessibleDescription(accessibleDescription());
    }
    QComboBox::showEvent(event);
}

} // namespace algebrino::platform
