// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: made from its description, its tables filled at creation, the level box and
// "Quitter".

#include "window/jeu.h"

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

    // Event bindings of the description.
    auto bind = [this](auto handler) { return [this, handler](TObject* sender) { (this->*handler)(sender); }; };
    Button1->OnClick = bind(&TForm1::Button1Click);
    ComboBox1->OnChange = bind(&TForm1::ComboBox1Change);
    // A box's hint comes with a double-click, or with the help key for a pupil at the keyboard:
    // row 1's boxes give their own, row 2's the one of reducing.
    for (int i = 1; i <= BoxTable::Count; ++i) {
        if (!GivesHint(i))
            continue;
        auto* box = findChild<TAnswerEdit*>(QStringLiteral("Edit%1").arg(i));
        box->OnDblClick = box->OnHelp =
            bind(BoxMap[static_cast<std::size_t>(i)].row == 1 ? &TForm1::Edit1DblClick : &TForm1::Edit11DblClick);
    }
    Button2->OnClick = bind(&TForm1::Button2Click);
    Button3->OnClick = bind(&TForm1::Button3Click);
    Button4->OnClick = bind(&TForm1::Button4Click);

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
