// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Our controls over Qt Widgets: the few properties and events the window relies on, with the
// names it uses. Each handler runs inside Guarded, so an exception never crosses Qt's loop.

#include "runtime/colour.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <string>

namespace algebrino::platform {

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Tells assistive technology that a control's name or description changed. Tests may watch
// these notices through the observer: Qt delivers them only while a screen reader listens.
using AccessibilityObserver = std::function<void(QObject* object, int event)>;
void SetAccessibilityObserver(AccessibilityObserver observer);
void NotifyAccessibility(QObject* object, int event);

// Shows or hides a control. Hiding the control that has the keyboard focus leaves the focus with
// the window, where no control has it: the next Space or Enter presses nothing. (The toolkit
// would hand the focus to the next control of the tab chain, which the pupil did not choose.)
void SetControlVisible(QWidget* control, bool visible);

// Says a text through the screen reader, at once, as it appears: for what the program tells the
// pupil without moving the focus (a new statement, the owl's advice). The window keeps for this a
// child of the notification role, invisible to the eye, which is shown with the text as its name:
// screen readers speak a notification when it starts showing.
void Announce(QWidget* window, const QString& text);

// The colour a TColor stands for in a widget's palette: system colours from the palette.
QColor ToQColor(TColor colour, const QPalette& palette);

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
};

// A picture. With Proportional, scaled down to fit, aspect kept, at the top left; with
// Transparent, the pixels of the colour of the bottom left pixel are not drawn.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString pictureFile READ PictureFile WRITE SetPictureFile)
    Q_PROPERTY(QString vectorFile READ VectorFile WRITE SetVectorFile)
    Q_PROPERTY(bool proportional READ Proportional WRITE SetProportional)
    Q_PROPERTY(bool transparent READ Transparent WRITE SetTransparent)

public:
    explicit TImage(QWidget* parent = nullptr);

    QImage Picture() const;
    // The picture from a file or a resource; the window description names it this way.
    QString PictureFile() const { return pictureFile_; }
    void SetPictureFile(const QString& file);
    // The drawing the picture was made from (SVG). On a screen with more device pixels than
    // logical ones, the picture is drawn from it at the screen's resolution instead of enlarged.
    QString VectorFile() const { return vectorFile_; }
    void SetVectorFile(const QString& file);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    void SetVisible(bool visible) { SetControlVisible(this, visible); }

    // The rectangle the picture is drawn into, in the control's coordinates.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage TransparentScaled(const QSize& pixels) const;
    QImage Rendered(const QSize& pixels) const;

    QString pictureFile_;
    QString vectorFile_;
    mutable QImage picture_; // decoded from pictureFile_ when first needed, not at start
    bool proportional_ = false;
    bool transparent_ = false;
    QPixmap cache_; // the picture as drawn, made again only when something changes
};

} // namespace algebrino::platform
