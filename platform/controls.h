// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Our controls over Qt Widgets: the few properties and events the window relies on, with the
// names it uses: labels, boxes, buttons and the level list (the picture is in graphics.h).
// Each handler runs inside Guarded, so an exception never crosses Qt's loop.

#include "runtime/colour.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <string>

namespace algebrino::platform {

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Shows or hides a control. Hiding the control that has the keyboard focus leaves the focus with
// the window, where no control has it: the next Space or Enter presses nothing. (The toolkit
// would hand the focus to the next control of the tab chain, which the pupil did not choose.)
void SetControlVisible(QWidget* control, bool visible);

// A text label. With AutoSize it fits its caption; otherwise it keeps its rectangle and, with
// WordWrap, breaks its caption at word boundaries. Captions are plain text, never markup.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ AutoSize WRITE SetAutoSize)

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    void SetVisible(bool visible) { SetControlVisible(this, visible); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

private:
    bool autoSize_ = true;
};

// A one-line text box: any text, of any length, no filter.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const { return text().toStdString(); }
    void Clear() { clear(); }
    int Top() const { return y(); }
    void SetVisible(bool visible) { SetControlVisible(this, visible); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    TColor Color() const { return colour_; }
    void SetColor(TColor colour);
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    TNotifyEvent OnDblClick;
    TNotifyEvent OnHelp; // the help key (F1) pressed in the box

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyColour();
    TColor colour_ = clWindow;
};

// A push button that is never the window's default: Enter and Escape do not press it.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

    int Top() const { return y(); }
    void SetTop(int top) { move(x(), top); }
    void SetVisible(bool visible) { SetControlVisible(this, visible); }

    TNotifyEvent OnClick;
};

// An editable drop-down list. OnChange fires at every change of its text: a keystroke, a pick
// from the list, emptying. Typed texts are never added to the list, and nothing is completed.
class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    QString Text() const { return currentText(); }

    TNotifyEvent OnChange;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace algebrino::platform
