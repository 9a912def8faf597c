// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's announcer: what the program says to the pupil without moving the focus.

#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#ifdef Q_OS_WIN
#include "platform/uia_notification.h"
#endif

namespace algebrino::platform {

namespace {

// A widget of the announcer's, of which nothing is drawn and which takes neither the focus nor
// the mouse.
void MakeUnseen(QWidget* widget, const QString& name)
{
    widget->setObjectName(name);
    widget->setGeometry(0, 0, 1, 1);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The text of an announcement: a label to assistive technology, which draws nothing.
class AnnouncementText final : public QWidget {
    Q_OBJECT

public:
    explicit AnnouncementText(QWidget* announcer) : QWidget(announcer)
    {
        MakeUnseen(this, QStringLiteral("announcement"));
    }
};

// A notification, invisible to the eye, that holds the text of each announcement in a label of
// its own. Orca speaks a notification that starts showing, flashes on the braille display the
// labels it holds and keeps their text in its list of notifications; a text given as the
// notification's own name would be spoken only.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window) : QWidget(window), text_(new AnnouncementText(this))
    {
        static const bool factoryInstalled = [] {
            QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
                if (!object->isWidgetType())
                    return nullptr;
                if (key == QLatin1String(Announcer::staticMetaObject.className()))
                    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
                if (key == QLatin1String(AnnouncementText::staticMetaObject.className()))
                    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
                return nullptr;
            });
            return true;
        }();
        Q_UNUSED(factoryInstalled);
        MakeUnseen(this, QStringLiteral("announcer"));
        hide();
    }

    // Shows the announcement afresh, so that a repeated text is said again.
    void Show(const QString& text)
    {
        hide();
        text_->setAccessibleName(text);
        show();
    }

private:
    AnnouncementText* text_;
};

} // namespace

void Announce(QWidget* window, const QString& text)
{
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    const QString spoken = SpokenMath(text);
    announcer->Show(spoken);
#ifdef Q_OS_WIN
    // Qt's UI Automation bridge says nothing of a notification shown.
    RaiseUiaNotification(window, spoken);
#endif
}

} // namespace algebrino::platform

#include "announcer.moc"
