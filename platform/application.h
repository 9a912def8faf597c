#pragma once

#include <QApplication>
#include <QWidget>

#include <functional>
#include <memory>

namespace algebrino::platform {

// A window of the program. Close() closes it; closing the main window ends the program.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    void Close() { close(); }

    // Runs the form's creation handler, once its controls exist; called by CreateForm.
    void DoCreate();

protected:
    virtual void FormCreate(QObject* Sender) = 0;
};

// The application object: initialises the toolkit, creates the main window, runs the event
// loop until that window closes.
class TApplication {
public:
    // The program takes no arguments: the toolkit sees the program's name only.
    explicit TApplication(const char* programName);
    ~TApplication();

    void Initialize();

    // Creates a form (its controls and bindings come with its constructor), then runs its
    // creation handler. The first form created is the main window.
    template <typename Form> void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        form->DoCreate();
        if (!mainForm_)
            mainForm_ = std::move(form);
    }

    int Run();

    QApplication& Qt() { return *app_; }

private:
    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<TForm> mainForm_;
};

} // namespace algebrino::platform
