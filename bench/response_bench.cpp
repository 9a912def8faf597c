// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window's response: from a "Valider" click on a full two-product row (one box wrong)
// to the repainted boxes and bubble, and from a key press in a box to its repaint.
//   response_bench RUNS      prints "<valider median> <min> <max> <key median> <min> <max>" in ms
#include "platform/application.h"
#include "testing/random.h"
#include "window/jeu.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace algebrino;

namespace {

// Counts the paints of the widgets it watches.
class Painted : public QObject {
public:
    QSet<QObject*> seen;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen.insert(object);
        return false;
    }
};

// Processes events until every widget of `wanted` has painted; returns the elapsed ms.
double Until(Painted& painted, const QList<QObject*>& wanted, const QElapsedTimer& clock)
{
    for (;;) {
        QCoreApplication::processEvents();
        bool all = true;
        for (QObject* w : wanted)
            all = all && painted.seen.contains(w);
        if (all)
            return static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

std::array<double, 3> Summarise(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 50;
    platform::TApplication application(argv[0]);
    application.Initialize();
    TForm1 form;
    form.DoCreate();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::keyClicks(form.ComboBox1->lineEdit(), "\b4");
    Painted painted;
    for (QWidget* w : form.findChildren<QWidget*>())
        w->installEventFilter(&painted);

    // 3(2x-5)-4(x+7), its row 1 typed with the first box wrong.
    const char* row1[] = {"9", "2x", "-", "3", "5", "(-4)", "x", "-", "4", "7"};
    std::vector<double> valider, key;
    for (int run = 0; run < runs; ++run) {
        form.Random = std::make_unique<ScriptedRandom>(Level4Draws);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        for (std::size_t i = 1; i <= 10; ++i) {
            form.Boxes[i]->selectAll();
            QTest::keyClicks(form.Boxes[i], row1[i - 1]);
        }
        Settle();
        painted.seen.clear();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        valider.push_back(Until(painted, {form.Edit1, form.Image1, form.conseil}, clock));

        Settle();
        painted.seen.clear();
        clock.restart();
        QTest::keyClick(form.Edit2, '7');
        key.push_back(Until(painted, {form.Edit2}, clock));
    }
    const auto v = Summarise(valider), k = Summarise(key);
    std::printf("%.3f %.3f %.3f %.3f %.3f %.3f\n", v[0], v[1], v[2], k[0], k[1], k[2]);
    return 0;
}
