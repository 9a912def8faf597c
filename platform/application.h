// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace algebrino::platform {

// A window of the program. Close() closes it; closing the main window ends the program.
class TForm : public QWidget {
    Q_OBJECT
    // Where the window opens, frame included, as its description stores it: the description's
    // own geometry gives the toolkit the size only.
    Q_PROPERTY(QPoint designedPosition READ pos WRITE move)

public:
    explicit TForm(QWidget* parent = nullptr);

    void Close() { close(); }

    // Runs the form's creation handler, once its controls exist; called by CreateForm.
    void DoCreate();

protected:
    virtual void FormCreate(QObject* Sender) = 0;
};

// Gives the toolkit's own texts (the edit boxes' menu, the standard buttons) in the language
// given, such as "fr", from the program's resources (":/translations") or else the toolkit's
// translations installed on the system. Once per run; without them the toolkit keeps its English.
void TranslateToolkit(const QString& language);

// The application object: initialises the toolkit, creates the main window, runs the event
// loop until that window closes.
class TApplication {
public:
    // The program takes no arguments: the toolkit sees the program's name only.
    explicit TApplication(const char* programName);
    ~TApplication();

    void Initialize();

    // Creates a form (its controls and bindings come with its constructor), then runs its
    // creation handler. The application owns every form it creates until it ends; the first
    // one is the main window.
    template <typename Form> void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        forms_.push_back(std::move(form));
        reference->DoCreate();
    }

    int Run();

private:
    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QApplication> app_;
    std::vector<std::unique_ptr<TForm>> forms_; // forms_[0] is the main window
};

} // namespace algebrino::platform
