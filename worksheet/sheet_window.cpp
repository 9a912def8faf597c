// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/sheet_window.h"

#include "platform/accessibility.h"
#include "worksheet/pages.h"
#include "worksheet/pdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace algebrino::worksheet {

namespace {

// Turning auto-default off keeps Enter, pressed in another field, from triggering one of these
// buttons should the window ever stand in a dialog. `name` becomes the object name, by which the
// tests find the button, so renaming one breaks them.
QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// A title that would not fit the title line is not taken: the keystroke or the paste is refused,
// and the window says why.
class TitleValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // The whole text the edit would leave is measured, not just the new characters. Invalid,
    // rather than Intermediate, makes the line edit drop the change and emit inputRejected, which
    // the constructor turns into the note under the field.
    State validate(QString& input, int&) const override { return TitleFits(input) ? Acceptable : Invalid; }
};

QString Text(std::string_view text)
{
    // A string_view need not end in a zero byte, so its length is passed along with its pointer.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The fields are filled from `start` before any signal is connected, so filling them starts no
// redraw; the call to Refresh at the end makes the first preview. preview_ begins as null because
// it needs printer_, which is declared after it and so is constructed later.
SheetWindow::SheetWindow(const SheetRequest& start, QWidget* parent)
    : QWidget(parent), level_(new QComboBox(this)), exercises_(new QSpinBox(this)), versions_(new QSpinBox(this)),
      withKey_(new QCheckBox(Text(sheets::label::WithKey), this)),
      twoSided_(new QCheckBox(Text(sheets::label::TwoSided), this)), title_(new QLineEdit(this)),
      titleNote_(new QLabel(this)), number_(new QSpinBox(this)), pages_(new QLabel(this)), preview_(nullptr),
      status_(new QLabel(this)), refresh_(new QTimer(this)), printer_(QPrinter::HighResolution)
{
    setWindowTitle(QStringLiteral("ALGEBRINO – fiches"));
    printer_.setPageLayout(SheetPageLayout());
    printer_.setDocName(QStringLiteral("ALGEBRINO – fiche"));
    // The preview works on the window's own printer, the one Print sets up, so paper chosen for
    // printing is also the paper previewed.
    preview_ = new QPrintPreviewWidget(&printer_, this);

    level_->setObjectName(QStringLiteral("niveau"));
    level_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    // The list counts from 0 and levels from 1: level 3 is index 2, and Request adds the 1 back. A
    // level outside 1 to 4 is brought to the nearer end.
    level_->setCurrentIndex(std::clamp(int{start.level}, 1, 4) - 1);
    exercises_->setObjectName(QStringLiteral("nombre"));
    // The range comes before the value, since a spin box clamps a value to the range it has at
    // that moment.
    exercises_->setRange(MinExercises, MaxExercises);
    exercises_->setValue(start.exercises);
    versions_->setObjectName(QStringLiteral("versions"));
    versions_->setRange(MinVersions, MaxVersions);
    versions_->setValue(std::clamp(start.versions, MinVersions, MaxVersions));
    versions_->setAccessibleDescription(Text(sheets::label::VersionsDescription));
    withKey_->setObjectName(QStringLiteral("corrige"));
    withKey_->setChecked(start.withKey);
    twoSided_->setObjectName(QStringLiteral("rectoVerso"));
    twoSided_->setChecked(start.twoSided);
    twoSided_->setAccessibleDescription(Text(sheets::label::TwoSidedDescription));
    twoSided_->setToolTip(Text(sheets::label::TwoSidedDescription));
    title_->setObjectName(QStringLiteral("titre"));
    title_->setValidator(new TitleValidator(title_));
    // A starting title too long for its line is replaced whole by the default, not cut short.
    title_->setText(TitleFits(start.title) ? start.title : DefaultTitle);
    titleNote_->setObjectName(QStringLiteral("noteTitre"));
    titleNote_->setWordWrap(true);
    number_->setObjectName(QStringLiteral("numero"));
    // The upper bound depends on the number of versions, so versions_ must already hold its value.
    // With 40 versions the first number stops at 999960, which makes the last sheet 999999.
    number_->setRange(static_cast<int>(MinSheetNumber), static_cast<int>(HighestFirstNumber(versions_->value())));
    number_->setValue(static_cast<int>(start.number));
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->setWordWrap(true);
    preview_->setObjectName(QStringLiteral("apercu"));
    preview_->setAccessibleName(QStringLiteral("Aperçu des pages"));
    preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    preview_->setMinimumSize(420, 560);
    status_->setObjectName(QStringLiteral("etat"));
    status_->setWordWrap(true);
    // Selectable text lets the teacher copy the path or the reason for a failure, with the mouse
    // or the keyboard.
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* newNumber = Button(Text(sheets::label::NewNumber), "nouveauNumero", this);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(number_, 1);
    numberRow->addWidget(newNumber);

    auto* form = new QFormLayout;
    // The buddy gives `field` the focus when the label's shortcut is pressed. `row` is for a field
    // that shares its line with something else: the number sits beside its button, yet the label
    // still leads to the spin box.
    auto add = [this, form](const QString& text, QWidget* field, QLayout* row = nullptr) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        if (row)
            form->addRow(label, row);
        else
            form->addRow(label, field);
    };
    add(Text(sheets::label::Level), level_);
    add(Text(sheets::label::Exercises), exercises_);
    add(Text(sheets::label::Versions), versions_);
    form->addRow(QString(), withKey_);
    form->addRow(QString(), twoSided_);
    add(Text(sheets::label::Title), title_);
    form->addRow(QString(), titleNote_);
    add(Text(sheets::label::Number), number_, numberRow);

    auto* print = Button(Text(sheets::label::Print), "imprimer", this);
    auto* save = Button(QStringLiteral("&Enregistrer en PDF…"), "enregistrer", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(save);
    buttons->addStretch();

    auto* settings = new QVBoxLayout;
    settings->addLayout(form);
    settings->addLayout(buttons);
    settings->addWidget(status_);
    settings->addStretch();
    auto* pages = new QVBoxLayout;
    pages->addWidget(pages_);
    pages->addWidget(preview_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(settings);
    layout->addLayout(pages, 1);

    // The preview follows once a change is made: a count typed digit by digit is drawn once.
    refresh_->setSingleShot(true);
    refresh_->setInterval(sheets::RefreshDelay);
    connect(refresh_, &QTimer::timeout, this, &SheetWindow::Refresh);
    connect(level_, &QComboBox::currentIndexChanged, this, &SheetWindow::FieldsChanged);
    connect(exercises_, &QSpinBox::valueChanged, this, &SheetWindow::FieldsChanged);
    // Lowering the maximum may pull the number down: at 999999, going from 1 version to 40 gives
    // 999960. The number then signals a change of its own, and the restarted timer merges both
    // into one redraw. The bound must move before the sheets are drawn, because DrawSheets throws
    // invalid_argument for numbers past the highest and Draw catches only KeyRefused.
    connect(versions_, &QSpinBox::valueChanged, this, [this](int versions) {
        number_->setMaximum(static_cast<int>(HighestFirstNumber(versions)));
        FieldsChanged();
    });
    connect(withKey_, &QCheckBox::toggled, this, &SheetWindow::FieldsChanged);
    connect(twoSided_, &QCheckBox::toggled, this, &SheetWindow::FieldsChanged);
    // The note goes away as soon as a change to the title is accepted.
    connect(title_, &QLineEdit::textChanged, this, [this] {
        titleNote_->clear();
        FieldsChanged();
    });
    connect(title_, &QLineEdit::inputRejected, this, [this] {
        const QString full = Text(sheets::TitleTooLong);
        // Further refused keystrokes leave the note as it is, so a screen reader hears the reason
        // once and not at every key. After an accepted change has cleared the note, the next
        // refusal is announced again.
        if (titleNote_->text() != full) {
            titleNote_->setText(full);
            platform::Announce(this, full);
        }
    });
    connect(number_, &QSpinBox::valueChanged, this, &SheetWindow::FieldsChanged);
    // Runs whenever the preview rebuilds its pages, painting what sheets_ holds without drawing
    // anew. PageChoice::All matters because the printer is shared: after pages 4 to 6 have been
    // printed, it still carries that range, yet the preview must show every page.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (!sheets_.empty())
            PaintSheets(sheets_, *printer, PageChoice::All);
    });
    connect(newNumber, &QPushButton::clicked, this, &SheetWindow::NewNumber);
    connect(print, &QPushButton::clicked, this, &SheetWindow::Print);
    connect(save, &QPushButton::clicked, this, &SheetWindow::SavePdfFile);
    Refresh();
}

SheetRequest SheetWindow::Request() const
{
    SheetRequest request;
    request.level = static_cast<LevelValue>(level_->currentIndex() + 1);
    request.exercises = exercises_->value();
    request.withKey = withKey_->isChecked();
    request.title = title_->text();
    request.number = static_cast<std::uint32_t>(number_->value());
    request.versions = versions_->value();
    request.twoSided = twoSided_->isChecked();
    return request;
}

int SheetWindow::PreviewPageCount() const
{
    return refresh_->isActive() ? -1 : preview_->pageCount();
}

// Starting a timer that already runs sets it back to its full delay, so a burst of changes ends in
// a single Refresh after the last one.
void SheetWindow::FieldsChanged()
{
    refresh_->start();
}

// Draws from the fields as they stand now, so printing or saving need not wait for a pending
// refresh. An empty sheets_ is the sign of failure, which the return value passes on.
bool SheetWindow::Draw()
{
    refresh_->stop();
    try {
        sheets_ = DrawSheets(Request());
    } catch (const KeyRefused& refused) {
        // When DrawSheets throws, the assignment has not happened and sheets_ still holds the
        // former drawing. Without this, Draw would return true and the old sheets would be printed
        // or saved under the new settings. It is cleared before the message box, whose event loop
        // can repaint the window.
        sheets_.clear();
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Le corrigé de cette fiche serait refusé par le programme de l'élève : "
                                             "la fiche n'est pas faite. (%1)")
                                  .arg(QString::fromStdString(refused.what())));
    }
    return !sheets_.empty();
}

void SheetWindow::Refresh()
{
    Draw();
    ShowPages();
}

void SheetWindow::ShowPages()
{
    const QPageLayout layout = printer_.pageLayout();
    if (!PaperHoldsSheets(layout)) {
        pages_->setText(QStringLiteral("Le papier choisi (%1) est trop petit pour la fiche : choisissez A4 ou Letter "
                                       "en imprimant.")
                            .arg(layout.pageSize().name()));
    } else if (!sheets_.empty()) {
        const PagePlan plan = PlanPages(sheets_, layout);
        // Blank pages are left out here so that no page is counted both as key and as blank. Two
        // versions of 3 pages with 3-page keys, on both sides, make 15 pages: 6 of the key and 3
        // blank.
        const auto keyPages =
            std::count_if(plan.pages.begin(), plan.pages.end(), [](const auto& p) { return p.key && !p.blank; });
        const auto blankPages =
            std::count_if(plan.pages.begin(), plan.pages.end(), [](const auto& p) { return p.blank; });
        pages_->setText(Text(sheets::PreviewLine(static_cast<int>(plan.pages.size()), static_cast<int>(keyPages),
                                                 static_cast<int>(blankPages))));
    }
    // This makes the preview emit paintRequested, whose handler paints sheets_ again.
    preview_->updatePreview();
}

void SheetWindow::Print()
{
    if (!Draw())
        return;
    bool accepted = false;
    if (AskPrinter) {
        accepted = AskPrinter(printer_);
    } else {
        QPrintDialog dialog(&printer_, this);
        dialog.setWindowTitle(QStringLiteral("Imprimer la fiche n° %1").arg(number_->value()));
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                          QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
        // Pages are numbered through the whole plan, sheets first and keys after: with 3 pages of
        // exercises and 3 of key, 4 to 6 prints the key alone.
        dialog.setMinMax(1, static_cast<int>(PlanPages(sheets_, printer_.pageLayout()).pages.size()));
        accepted = dialog.exec() == QDialog::Accepted;
    }
    ShowPages(); // on the paper the teacher chose
    if (!accepted)
        return;
    const QString number = QString::number(number_->value());
    // Checked before painting, although PaintSheets refuses such paper too, because its plain
    // false would be told as a print job that could not start.
    if (!PaperHoldsSheets(printer_.pageLayout())) {
        Tell(QStringLiteral("La fiche n° %1 n'est pas imprimée : le papier choisi (%2) est trop petit, elle se met en "
                            "page sur du A4 ou du Letter.")
                 .arg(number, printer_.pageLayout().pageSize().name()));
        return;
    }
    // Without PageChoice::All, the page range and copies set on the printer are followed.
    const bool printed = PaintSheets(sheets_, printer_); // on both sides as the print dialog says
    Tell(printed
             ? QStringLiteral("Fiche n° %1 envoyée à l'imprimante.").arg(number)
             : QStringLiteral("La fiche n° %1 n'est pas imprimée : l'impression n'a pas pu commencer.").arg(number));
}

void SheetWindow::SavePdfFile()
{
    QString path;
    if (AskPdfPath) {
        path = AskPdfPath();
    } else {
        QFileDialog dialog(this, QStringLiteral("Enregistrer la fiche en PDF"), QDir::homePath(),
                           QStringLiteral("Documents PDF (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(QStringLiteral("fiche-%1.pdf").arg(number_->value()));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().constFirst();
    }
    // The path is tested first, so cancelling draws nothing and leaves the status line as it was.
    if (path.isEmpty() || !Draw())
        return;
    const QString error = SavePdf(sheets_, path);
    Tell(error.isEmpty()
             ? QStringLiteral("Fiche n° %1 enregistrée dans « %2 ».").arg(QString::number(number_->value()), path)
             : QStringLiteral("La fiche n'est pas enregistrée : %1.").arg(error));
}

void SheetWindow::NewNumber()
{
    // The draw is given the number of versions so that the last sheet's number also stays within
    // the highest. Setting the value signals a change, which brings the preview along.
    number_->setValue(static_cast<int>(RandomSheetNumber(versions_->value())));
}

void SheetWindow::Tell(const QString& text)
{
    status_->setText(text);
    platform::Announce(this, text);
}

} // namespace algebrino::worksheet
