// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: made from its description, its tables filled at creation, the level box and
// "Quitter".

#include "window/jeu.h"

#include "platform/accessibility.h"
#include "platform/exceptions.h"
#include "platform/fonts.h"
#include "window/ui_form1.h"

#include <QShortcut>

namespace algebrino {

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent), ui_(std::make_unique<Ui::TForm1>())
{
    platform::TranslateToolkit(QStringLiteral("fr")); // the window is French, the toolkit's texts too
    platform::FallbackFonts::Instance().LoadFirstFrame();
    ui_->setupUi(this);
    platform::ApplyStoredFonts(this);

    // The 32 x 32 pixel-art icon, and its doubles for screens with twice the pixels; each read
    // only when asked for.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/window.xpm"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/window-64.png"), QSize(64, 64));
    icon.addFile(QStringLiteral(":/icons/window-128.png"), QSize(128, 128));
    setWindowIcon(icon);

    Button1 = ui_->Button1;
    ComboBox1 = ui_->ComboBox1;
    Label1 = ui_->Label1;
    consigne = ui_->consigne;
    Label3 = ui_->Label3;
    Label4 = ui_->Label4;
    Label5 = ui_->Label5;
    Edit1 = ui_->Edit1;
    Edit2 = ui_->Edit2;
    Label6 = ui_->Label6;
    Edit3 = ui_->Edit3;
    Edit4 = ui_->Edit4;
    Edit5 = ui_->Edit5;
    Label7 = ui_->Label7;
    Edit6 = ui_->Edit6;
    Edit7 = ui_->Edit7;
    Label8 = ui_->Label8;
    Edit8 = ui_->Edit8;
    Edit9 = ui_->Edit9;
    Edit10 = ui_->Edit10;
    Label9 = ui_->Label9;
    Label10 = ui_->Label10;
    Label11 = ui_->Label11;
    Label12 = ui_->Label12;
    Label13 = ui_->Label13;
    Label14 = ui_->Label14;
    Edit11 = ui_->Edit11;
    Label15 = ui_->Label15;
    Label16 = ui_->Label16;
    Label17 = ui_->Label17;
    Label18 = ui_->Label18;
    Edit12 = ui_->Edit12;
    Label19 = ui_->Label19;
    Edit13 = ui_->Edit13;
    Label20 = ui_->Label20;
    Edit14 = ui_->Edit14;
    Button2 = ui_->Button2;
    Image1 = ui_->Image1;
    conseil = ui_->conseil;
    Button3 = ui_->Button3;
    Button4 = ui_->Button4;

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

    const std::array<TAnswerEdit*, 14> boxes{Edit1, Edit2, Edit3,  Edit4,  Edit5,  Edit6,  Edit7,
                                             Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14};
    for (std::size_t i = 1; i <= 14; ++i)
        Boxes[i] = boxes[i - 1];

    Level = StartLevel;
}

void TForm1::ComboBox1Change(TObject*)
{
    // A refused text raises EConvertError here; Level keeps its value and the error box says why.
    Level = LevelFromText(ComboBox1->Text().toStdString());
}

void TForm1::RepeatStatement()
{
    if (consigne->Caption().isEmpty())
        return; // no statement yet
    // One announcement: said and shown on braille whole, the statement first.
    QString text = consigne->Caption();
    if (Image1->isVisible() && !conseil->Caption().isEmpty())
        text += QStringLiteral(". ") + conseil->Caption();
    platform::Announce(this, text);
}

void TForm1::Button4Click(TObject*)
{
    Close();
}

} // namespace algebrino
