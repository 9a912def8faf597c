// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading aloud: "Écouter", a click on the owl and F4 read what the owl says, or the statement
// and the row to fill, then the pupil's own row; the reading mode reads each statement and each
// message as it appears, turned on and off with Shift+F4 or the menu of "Écouter" and of the owl.

#include "platform/exceptions.h"
#include "window/jeu.h"

#include <QAction>
#include <QShortcut>

namespace algebrino {

void TForm1::SetUpListening()
{
    auto* listen = new QShortcut(QKeySequence(Qt::Key_F4), this);
    listen->setContext(Qt::WindowShortcut);
    connect(listen, &QShortcut::activated, this, [this] { platform::Guarded([this] { Listen(); }); });

    // The reading mode lasts until the program is closed: nothing keeps it.
    ReadingModeAction = new QAction(tr("Lecture automatique"), this);
    ReadingModeAction->setObjectName(QStringLiteral("ReadingModeAction"));
    ReadingModeAction->setCheckable(true);
    ReadingModeAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
    ReadingModeAction->setShortcutContext(Qt::WindowShortcut);
    connect(ReadingModeAction, &QAction::triggered, this, [this] {
        platform::Guarded([this] { ToggleReadingMode(); });
        ReadingModeAction->setChecked(ReadingMode());
    });
    addAction(ReadingModeAction);
    for (QWidget* control : {static_cast<QWidget*>(Button5), static_cast<QWidget*>(Image1)}) {
        control->addAction(ReadingModeAction);
        control->setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    // A device without a French voice says so where the owl speaks, for what the pupil asked.
    connect(&Voice, &platform::TVoice::Unavailable, this,
            [this] { platform::Guarded([this] { VoiceUnavailable(); }); });
}

void TForm1::Button5Click(TObject*)
{
    Listen();
}

void TForm1::Image1Click(TObject*)
{
    Listen();
}

void TForm1::Speak(std::string_view text, bool asked)
{
    Voice.Say(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), asked);
}

bool TForm1::ScreenReaderRunning() const
{
    return platform::TVoice::ScreenReaderRunning();
}

} // namespace algebrino
