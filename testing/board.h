// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: a fresh window, made as the program makes it, and a pupil who
// types, clicks and double-clicks with real events.

#include "platform/exceptions.h"
#include "testing/random.h"
#include "window/jeu.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <memory>

namespace algebrino::test {

class Board {
public:
    Board()
    {
        previous_ = platform::SetErrorPresenter([this](QWidget*, const QString& message) { errors.append(message); });
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->DoCreate();
        form->show();
        form->activateWindow();
        // A window that is not shown cannot be played: the test stops there, failed.
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window was not shown: no test can play it");
    }
    ~Board() { platform::SetErrorPresenter(previous_); }

    TForm1* operator->() const { return form.get(); }

    // The next statement is drawn from this script of R(n) answers.
    void Script(const std::vector<std::pair<int, int>>& script)
    {
        form->Random = std::make_unique<ScriptedRandom>(script);
    }

    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Clicks into the box, selects what it holds and types over it; an empty text erases it.
    void Type(QLineEdit* box, const QString& text)
    {
        Click(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
    }

    void TypeRow(int firstBox, const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            Type(form->Boxes[static_cast<std::size_t>(firstBox + i)], texts[i]);
    }

    void DoubleClick(QWidget* widget) { QTest::mouseDClick(widget, Qt::LeftButton); }

    void ChooseLevel(const QString& text)
    {
        QLineEdit* edit = form->ComboBox1->lineEdit();
        Type(edit, text);
    }

    std::unique_ptr<TForm1> form;
    QStringList errors;

private:
    platform::ErrorPresenter previous_;
};

} // namespace algebrino::test
