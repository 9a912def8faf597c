// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/sheet_window.h"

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
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace algebrino::worksheet {

namespace {

QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

SheetWindow::SheetWindow(const SheetRequest& start, QWidget* parent)
    : QWidget(parent), level_(new QComboBox(this)), exercises_(new QSpinBox(this)),
      withKey_(new QCheckBox(QStringLiteral("Avec le &corrigé, sur des pages à part"), this)),
      title_(new QLineEdit(start.title, this)), number_(new QSpinBox(this)), status_(new QLabel(this)),
      printer_(QPrinter::HighResolution)
{
    setWindowTitle(QStringLiteral("ALGEBRINO – fiches"));
    printer_.setPageLayout(SheetPageLayout());
    printer_.setDocName(QStringLiteral("ALGEBRINO – fiche"));

    level_->setObjectName(QStringLiteral("niveau"));
    level_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    level_->setCurrentIndex(std::clamp(int{start.level}, 1, 4) - 1);
    exercises_->setObjectName(QStringLiteral("nombre"));
    exercises_->setRange(MinExercises, MaxExercises);
    exercises_->setValue(start.exercises);
    withKey_->setObjectName(QStringLiteral("corrige"));
    withKey_->setChecked(start.withKey);
    title_->setObjectName(QStringLiteral("titre"));
    number_->setObjectName(QStringLiteral("numero"));
    number_->setRange(static_cast<int>(MinSheetNumber), static_cast<int>(MaxSheetNumber));
    number_->setValue(static_cast<int>(start.number));
    status_->setObjectName(QStringLiteral("etat"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* newNumber = Button(QStringLiteral("Nouveau nu&méro"), "nouveauNumero", this);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(number_, 1);
    numberRow->addWidget(newNumber);

    auto* form = new QFormLayout;
    auto add = [this, form](const QString& text, QWidget* field, QLayout* row = nullptr) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        if (row)
            form->addRow(label, row);
        else
            form->addRow(label, field);
    };
    add(QStringLiteral("&Niveau"), level_);
    add(QStringLiteral("Nombre d'e&xercices"), exercises_);
    form->addRow(QString(), withKey_);
    add(QStringLiteral("&Titre"), title_);
    add(QStringLiteral("Numéro de la &fiche"), number_, numberRow);

    auto* preview = Button(QStringLiteral("&Aperçu"), "apercu", this);
    auto* print = Button(QStringLiteral("&Imprimer…"), "imprimer", this);
    auto* save = Button(QStringLiteral("&Enregistrer en PDF…"), "enregistrer", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview);
    buttons->addWidget(print);
    buttons->addWidget(save);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(status_);

    connect(newNumber, &QPushButton::clicked, this, &SheetWindow::NewNumber);
    connect(preview, &QPushButton::clicked, this, &SheetWindow::ShowPreview);
    connect(print, &QPushButton::clicked, this, &SheetWindow::Print);
    connect(save, &QPushButton::clicked, this, &SheetWindow::SavePdfFile);
}

SheetRequest SheetWindow::Request() const
{
    SheetRequest request;
    request.level = static_cast<LevelValue>(level_->currentIndex() + 1);
    request.exercises = exercises_->value();
    request.withKey = withKey_->isChecked();
    request.title = title_->text();
    request.number = static_cast<std::uint32_t>(number_->value());
    return request;
}

bool SheetWindow::WithSheet(const std::function<void(const Sheet&)>& use)
{
    try {
        use(DrawSheet(Request()));
        return true;
    } catch (const KeyRefused& refused) {
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Le corrigé de cette fiche serait refusé par le programme de l'élève : "
                                             "la fiche n'est pas faite. (%1)")
                                  .arg(QString::fromStdString(refused.what())));
        return false;
    }
}

QPrintPreviewDialog* SheetWindow::ShowPreview()
{
    auto* dialog = new QPrintPreviewDialog(&printer_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Aperçu de la fiche n° %1").arg(number_->value()));
    dialog->resize(900, 1000);
    connect(dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        printer->setPageLayout(SheetPageLayout());
        WithSheet([printer](const Sheet& sheet) { PaintSheet(sheet, *printer); });
    });
    dialog->open();
    return dialog;
}

void SheetWindow::Print()
{
    QPrintDialog dialog(&printer_, this);
    dialog.setWindowTitle(QStringLiteral("Imprimer la fiche n° %1").arg(number_->value()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    printer_.setPageLayout(SheetPageLayout());
    bool printed = false;
    if (!WithSheet([this, &printed](const Sheet& sheet) { printed = PaintSheet(sheet, printer_); }))
        return;
    Tell(printed ? QStringLiteral("Fiche n° %1 envoyée à l'imprimante.").arg(number_->value())
                 : QStringLiteral("La fiche n° %1 n'est pas imprimée : l'impression n'a pas pu commencer.")
                       .arg(number_->value()));
}

void SheetWindow::SavePdfFile()
{
    // The dialog adds ".pdf" to a name typed without it before it asks whether to replace a file
    // of that name: the name it returns is the one the teacher agreed to.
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
    if (path.isEmpty())
        return;
    WithSheet([this, &path](const Sheet& sheet) {
        const QString error = SavePdf(sheet, path);
        Tell(error.isEmpty() ? QStringLiteral("Fiche n° %1 enregistrée dans « %2 ».").arg(number_->value()).arg(path)
                             : QStringLiteral("La fiche n'est pas enregistrée : %1.").arg(error));
    });
}

void SheetWindow::NewNumber()
{
    number_->setValue(static_cast<int>(RandomSheetNumber()));
}

void SheetWindow::Tell(const QString& text)
{
    status_->setText(text);
}

} // namespace algebrino::worksheet
