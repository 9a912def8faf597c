// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Notices to assistive technology, and the window's announcer.

#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#ifdef Q_OS_WIN
#include "platform/uia_notification.h"
#endif

namespace algebrino::platform {

namespace {

// Carries what happens in the window to assistive technology through Qt's accessibility layer,
// with an optional observer told of each notice first. Announcements go through a tiny child
// widget whose accessible name is the message and which is hidden and shown again each time.
// Marked line edits get their own accessible interface, which presents hyphens as minus signs but
// edits the real text. Both kinds of interface come from factories installed once, at first use.
// The observer is one shared static with no lock.
AccessibilityObserver& Observer()
{
    static AccessibilityObserver observer;
    return observer;
}

} // namespace

// Replaces the previous observer; an empty one turns observation off, since callers test it before
// use.
void SetAccessibilityObserver(AccessibilityObserver observer)
{
    Observer() = std::move(observer);
}

// The event number is cast straight to Qt's enumeration, so it must be one of its values.
void NotifyAccessibility(QObject* object, int event)
{
    if (Observer())
        Observer()(object, event);
    QAccessibleEvent notice(object, static_cast<QAccessible::Event>(event));
    QAccessible::updateAccessibility(&notice);
}

namespace {

// The widget that stands for a spoken message. Its class name is what the factory matches, so the
// type needs its own meta-object.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window) : QWidget(window)
    {
        // A static initializer runs once per process, so further announcers do not install the
        // factory again.
        static const bool factoryInstalled = [] {
            QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
                if (key == QLatin1String(Announcer::staticMetaObject.className()) && object->isWidgetType())
                    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
                // Null leaves the object to Qt's other factories.
                return nullptr;
            });
            return true;
        }();
        Q_UNUSED(factoryInstalled);
        setObjectName(QStringLiteral("announcer"));
        setGeometry(0, 0, 1, 1); // nothing of it is drawn
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Starting hidden makes the first show a real change of state.
        hide();
    }
};

} // namespace

// Replaces each hyphen by the minus sign U+2212, except between two words. "x-3" changes, having
// one letter on the left and none on the right, while "excusez-moi" keeps its hyphen with 7 and 3
// letters. One character replaces one, so offsets in the result also fit the original text.
QString SpokenMath(const QString& text)
{
    // The letters that stand together on one side of a position.
    auto letters = [&text](qsizetype from, int step) {
        qsizetype count = 0;
        // The bounds test comes before the access, so a hyphen at either end of the text simply
        // counts no letters on that side.
        for (qsizetype i = from; i >= 0 && i < text.size() && text[i].isLetter(); i += step)
            ++count;
        return count;
    };
    QString spoken = text;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'-' && !(letters(i - 1, -1) >= 2 && letters(i + 1, 1) >= 2))
            spoken[i] = QChar(0x2212);
    return spoken;
}

namespace {

// A one-line box as assistive technology reads it: its text, caret and selection are the box's,
// each minus presented as SpokenMath presents it; what a screen reader types or deletes goes
// into the box as it is.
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
        // A read-only box offers reading and selecting but no editing interface, in line with the
        // state reported below.
        if (type == QAccessible::EditableTextInterface && !Box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        // Only the value is converted; name, description and the rest stay as the base class gives
        // them.
        if (t == QAccessible::Value)
            return SpokenMath(Box()->text());
        return QAccessibleWidget::text(t);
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
        // A line edit has at most one selection, so any other index reports the empty range 0 to
        // 0.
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
        // Qt's line edit wants a start and a length: offsets 2 to 5 become start 2, length 3.
        Box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        // The whole text is converted before the cut. A hyphen cut out alone would lose its
        // neighbouring letters and turn into a minus.
        return SpokenMath(Box()->text()).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the character stands while the text is not scrolled, which a short answer is not.
        const QFontMetrics metrics = Box()->fontMetrics();
        // Widths are measured on the box's own text, as drawn, not on the spoken form.
        const QString text = Box()->text();
        const int x =
            Box()->contentsRect().x() + Box()->textMargins().left() + 2 + metrics.horizontalAdvance(text.left(offset));
        // The position after the last character has no glyph, so it gets a width of 1.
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
        // No formatting is reported, and the range is empty.
        return {};
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        // Edits start from the raw text, so the minus signs made for speech never get into the
        // answer. Offsets need no conversion, as both forms have the same length.
        QString text = Box()->text();
        text.remove(startOffset, endOffset - startOffset);
        Box()->setText(text);
    }
    void insertText(int offset, const QString& text) override
    {
        QString all = Box()->text();
        all.insert(offset, text);
        Box()->setText(all);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        QString all = Box()->text();
        all.replace(startOffset, endOffset - startOffset, text);
        Box()->setText(all);
    }
};

} // namespace

// Marks one box for the spoken form; the factory is shared by all marked boxes.
void SpeakTextAsMathematics(QWidget* box)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* edit = qobject_cast<QLineEdit*>(object);
            // The cast gives null for anything but a line edit, and unmarked line edits keep Qt's
            // usual interface.
            if (edit && edit->property("algebrinoSpokenMath").toBool())
                return new MathLineEdit(edit);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Qt keeps the interface it has made for an object, so the mark must be set before the box is
    // first queried.
    box->setProperty("algebrinoSpokenMath", true);
}

// Speaks a message by reusing the window's single announcer, created on first need and owned by
// the window as its child.
void Announce(QWidget* window, const QString& text)
{
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    // Showing a visible widget changes nothing, so without this a second message would raise no
    // show event.
    announcer->hide();
    // The name is set while hidden, so that it is already in place when the show event is
    // received.
    announcer->setAccessibleName(SpokenMath(text));
    // The observer is told here directly, because Qt sends the show event itself, without passing
    // through NotifyAccessibility.
    if (Observer())
        Observer()(announcer, QAccessible::ObjectShow);
    announcer->show();
#ifdef Q_OS_WIN
    // Qt's UI Automation bridge says nothing of a notification shown.
    RaiseUiaNotification(window, announcer->accessibleName());
#endif
}

} // namespace algebrino::platform

#include "accessibility.moc"
