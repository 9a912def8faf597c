// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer boxes as assistive technology reads and writes them: their text with each minus as
// SpokenMath presents it, their caret and selection, their read-only state.

#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace algebrino::platform {

namespace {

// A one-line box as assistive technology reads it: its text, caret and selection are the box's,
// each minus presented as SpokenMath presents it. What assistive technology writes into it (a
// screen reader typing, a dictation or switch-access tool setting its value) goes in as it would
// be typed, each "−" back to "-"; a read-only box takes nothing and says it is read-only.
class MathLineEdit final : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit MathLineEdit(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !Box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return SpokenMath(Box()->text());
        return QAccessibleWidget::text(t);
    }
    // UI Automation's Value pattern sets the value this way (SetValue).
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        Write(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Box()->isReadOnly();
        s.readOnly = Box()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Box()->hasSelectedText()) {
            *startOffset = Box()->selectionStart();
            *endOffset = Box()->selectionEnd();
        }
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        Box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return SpokenMath(Box()->text()).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the character stands while the text is not scrolled, which a short answer is not.
        const QFontMetrics metrics = Box()->fontMetrics();
        const QString text = Box()->text();
        const int x =
            Box()->contentsRect().x() + Box()->textMargins().left() + 2 + metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text[offset]) : 1;
        return QRect(Box()->mapToGlobal(QPoint(x, 0)), QSize(width, Box()->height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    // QAccessibleEditableTextInterface, offered only while the box is not read-only.
    void deleteText(int startOffset, int endOffset) override
    {
        QString text = Box()->text();
        text.remove(startOffset, endOffset - startOffset);
        Write(text);
    }
    void insertText(int offset, const QString& text) override
    {
        QString all = Box()->text();
        all.insert(offset, text);
        Write(all);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        QString all = Box()->text();
        all.replace(startOffset, endOffset - startOffset, text);
        Write(all);
    }

private:
    void Write(const QString& text)
    {
        if (!Box()->isReadOnly())
            Box()->setText(WrittenMath(text));
    }
};

} // namespace

void SpeakTextAsMathematics(QWidget* box)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* edit = qobject_cast<QLineEdit*>(object);
            if (edit && edit->property("algebrinoSpokenMath").toBool())
                return new MathLineEdit(edit);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    box->setProperty("algebrinoSpokenMath", true);
}

} // namespace algebrino::platform
