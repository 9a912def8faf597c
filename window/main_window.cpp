// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: made from its description, its tables filled at creation, the level box and
// "Quitter".

#include "window/jeu.h"

#include "flow/form_events.h"
#include "platform/accessibility.h"
#include "platform/exceptions.h"
#include "platform/fonts.h"

#include <QShortcut>

namespace algebrino {

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent)
{
    platform::TranslateToolkit(QStringLiteral("fr")); // the window is French, the toolkit's texts too
    platform::FallbackFonts::Instance().LoadFirstFrame();
    setupUi(this);
    platform::ApplyStoredFonts(this);

    // The 32 x 32 pixel-art icon, and its doubles for screens with twice the pixels; each read
    // only when asked for.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/window.xpm"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/window-64.png"), QSize(64, 64));
    icon.addFile(QStringLiteral(":/icons/window-128.png"), QSize(128, 128));
    setWindowIcon(icon);

    // What each control does, as the window description says (flow/form_events.h).
    auto bind = [this](auto handler) { return [this, handler](TObject* sender) { (this->*handler)(sender); }; };
#define ALGEBRINO_BIND_EVENT(control, event, handler) control->event = bind(&TForm1::handler);
    ALGEBRINO_FORM_EVENTS(ALGEBRINO_BIND_EVENT)
#undef ALGEBRINO_BIND_EVENT

    // The statement again at any moment, wherever the focus is: for a pupil who hears it or reads
    // it on a braille display, where an announcement shows for a few seconds only.
    auto* repeat = new QShortcut(QKeySequence(Qt::Key_F2), this);
    repeat->setContext(Qt::WindowShortcut);
    connect(repeat, &QShortcut::activated, this, [this] { platform::Guarded([this] { RepeatStatement(); }); });

    SetUpListening();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate(TObject*)
{
    Random = std::make_unique<ClockRandomSource>();

    for (std::size_t i = 1; i <= 18; ++i)
        Symbols[i] = findChild<TLabel*>(QStringLiteral("Label%1").arg(SymbolMap[i].label));

    for (std::size_t i = 1; i <= BoxTable::Count; ++i) {
        Boxes[i] = findChild<TAnswerEdit*>(QStringLiteral("Edit%1").arg(i));
        Boxes[i]->SetNumber(static_cast<int>(i));
    }

    Level = StartLevel;
}

void TForm1::ComboBox1Change(TObject*)
{
    // A refused text raises EConvertError here; Level keeps its value and the error box says why.
    Level = LevelFromText(ComboBox1->Text().toStdString());
}

void TForm1::Button4Click(TObject*)
{
    Close();
}

} // namespace algebrino
