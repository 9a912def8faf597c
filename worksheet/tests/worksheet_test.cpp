// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's sheets: drawn by the levels' rules from their number, keyed by the row checks,
// laid out on whole pages, written as the same PDF every time, and made from the window.

#include "model/texts.h"
#include "worksheet/command_line.h"
#include "worksheet/pages.h"
#include "worksheet/pdf.h"
#include "worksheet/sheet_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <set>

using namespace algebrino;
using namespace algebrino::worksheet;

class WorksheetTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareFonts(); }
    void sheetsFollowTheLevelsRules();
    void theSameNumberDrawsTheSameSheet();
    void pagesHoldWholeExercisesAndTheKeyApart();
    void thePdfIsTheSameEveryTime();
    void aFileThatCannotBeWrittenIsNotWritten();
    void commandLine_data();
    void commandLine();
    void theWindowPreviewsAndSaves();
};

void WorksheetTest::sheetsFollowTheLevelsRules()
{
    for (LevelValue level = 1; level <= 4; ++level) {
        const Sheet sheet = DrawSheet({level, MaxExercises, true, DefaultTitle, 4217});
        QCOMPARE(int(sheet.exercises.size()), MaxExercises);
        std::set<std::string> statements;
        for (const SheetExercise& e : sheet.exercises) {
            const Exercise& x = e.exercise;
            QCOMPARE(e.statement, StatementText(x, level));
            QVERIFY2(statements.insert(e.statement).second, e.statement.c_str());
            std::vector<int> factors{x.Factor1}, terms{x.First1, x.Second1};
            if (HasTwoProducts(level)) {
                factors.push_back(x.Factor2);
                terms.insert(terms.end(), {x.First2, x.Second2});
            }
            for (int k : factors)
                QVERIFY2(std::abs(k) >= 2 && std::abs(k) <= 11 && (level % 2 == 0 || k > 0), e.statement.c_str());
            for (int t : terms)
                QVERIFY2(std::abs(t) >= 1 && std::abs(t) <= 11 && (level % 2 == 0 || t > 0), e.statement.c_str());
            QVERIFY2(KeyAccepted(e.key, x, level), e.statement.c_str());
            QCOMPARE(e.key.Box[13].empty(), !HasTwoProducts(level));
        }
    }
}

void WorksheetTest::theSameNumberDrawsTheSameSheet()
{
    auto statements = [](std::uint32_t number, int count, LevelValue level) {
        std::vector<std::string> texts;
        for (const SheetExercise& e : DrawSheet({level, count, false, DefaultTitle, number}).exercises)
            texts.push_back(e.statement);
        return texts;
    };
    QCOMPARE(statements(4217, 20, 4), statements(4217, 20, 4));
    QVERIFY(statements(4217, 20, 4) != statements(4218, 20, 4));
    // A shorter sheet of the same number is the start of the longer one.
    const auto longer = statements(991, 40, 2);
    QCOMPARE(statements(991, 7, 2), std::vector<std::string>(longer.begin(), longer.begin() + 7));
}

void WorksheetTest::pagesHoldWholeExercisesAndTheKeyApart()
{
    for (LevelValue level : {LevelValue{1}, LevelValue{4}})
        for (bool key : {false, true})
            for (int count : {1, 6, 7, 40}) {
                const Sheet sheet = DrawSheet({level, count, key, DefaultTitle, 12});
                const PagePlan plan = PlanPages(sheet);
                std::vector<int> sheetOrder, keyOrder;
                bool keyStarted = false;
                for (const PagePlan::Page& page : plan.pages) {
                    QVERIFY(!page.exercises.empty());
                    QVERIFY2(!keyStarted || page.key, "a page of exercises after the key");
                    keyStarted = keyStarted || page.key;
                    for (int i : page.exercises)
                        (page.key ? keyOrder : sheetOrder).push_back(i);
                }
                std::vector<int> all(static_cast<std::size_t>(count));
                for (int i = 0; i < count; ++i)
                    all[static_cast<std::size_t>(i)] = i;
                QCOMPARE(sheetOrder, all); // each exercise once, whole, in order
                QCOMPARE(keyOrder, key ? all : std::vector<int>{});
            }
    // One product takes less room than two: more exercises a page.
    QVERIFY(PlanPages(DrawSheet({1, 40, false, DefaultTitle, 1})).pages.size() <
            PlanPages(DrawSheet({3, 40, false, DefaultTitle, 1})).pages.size());
}

void WorksheetTest::thePdfIsTheSameEveryTime()
{
    const Sheet sheet = DrawSheet({4, 12, true, DefaultTitle, 4217});
    const QByteArray first = PdfBytes(sheet);
    QVERIFY(first.startsWith("%PDF-"));
    QVERIFY(first.contains("/CreationDate (D:20000101000000"));
    QTest::qWait(1100); // a second later: a date of the moment would show
    QCOMPARE(PdfBytes(sheet), first);
    QVERIFY(PdfBytes(DrawSheet({4, 12, true, DefaultTitle, 4218})) != first);
}

void WorksheetTest::aFileThatCannotBeWrittenIsNotWritten()
{
    QTemporaryDir dir;
    const Sheet sheet = DrawSheet({1, 3, false, DefaultTitle, 5});
    const QString missingFolder = dir.filePath(QStringLiteral("absent/fiche.pdf"));
    QVERIFY(SavePdf(sheet, missingFolder).startsWith(QStringLiteral("impossible d'écrire « ")));
    QVERIFY(!QFile::exists(missingFolder));
    QVERIFY(!SavePdf(sheet, dir.path()).isEmpty()); // a folder
    const QString good = dir.filePath(QStringLiteral("fiche.pdf"));
    QCOMPARE(SavePdf(sheet, good), QString());
    QFile written(good);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), PdfBytes(sheet));
    // A printer that cannot start its job paints nothing and says so.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(missingFolder);
    QVERIFY(!PaintSheet(sheet, printer));
    QVERIFY(!QFile::exists(missingFolder));
    printer.setOutputFileName(dir.filePath(QStringLiteral("imprimee.pdf")));
    QVERIFY(PaintSheet(sheet, printer));
}

void WorksheetTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("pdf");
    auto row = [](const char* name, QStringList arguments, const char* error, int level = 1, int count = 10,
                  bool key = false, const char* pdf = "") {
        QTest::newRow(name) << arguments << QString::fromUtf8(error) << level << count << key << QString::fromUtf8(pdf);
    };
    row("the example of the manual",
        {"--niveau", "3", "--nombre", "20", "--corrige", "--numero", "4217", "--pdf", "fiche.pdf"}, "", 3, 20, true,
        "fiche.pdf");
    row("nothing: the window with the defaults", {}, "");
    row("an unknown option", {"--niveaux", "3"}, "option inconnue « --niveaux »");
    row("a level above 4", {"--niveau", "5"}, "le niveau doit être 1, 2, 3 ou 4, pas « 5 »");
    row("a level 0", {"--niveau", "0"}, "le niveau doit être 1, 2, 3 ou 4, pas « 0 »");
    row("a level in words", {"--niveau", "deux"}, "le niveau doit être 1, 2, 3 ou 4, pas « deux »");
    row("no exercise", {"--nombre", "0"}, "le nombre d'exercices doit être un nombre de 1 à 40, pas « 0 »");
    row("41 exercises", {"--nombre", "41"}, "le nombre d'exercices doit être un nombre de 1 à 40, pas « 41 »");
    row("a signed count", {"--nombre", "+5"}, "le nombre d'exercices doit être un nombre de 1 à 40, pas « +5 »");
    row("a sheet number in letters", {"--numero", "abc"},
        "le numéro de fiche doit être un nombre de 1 à 999999, pas « abc »");
    row("a sheet number too large", {"--numero", "1000000"},
        "le numéro de fiche doit être un nombre de 1 à 999999, pas « 1000000 »");
    row("a negative sheet number", {"--numero", "-3"},
        "le numéro de fiche doit être un nombre de 1 à 999999, pas « -3 »");
    row("an option without its value", {"--pdf"}, "l'option --pdf attend une valeur");
    row("an empty file name", {"--pdf", ""}, "l'option --pdf attend le nom du fichier à écrire");
}

void WorksheetTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.error, error);
    if (!error.isEmpty())
        return;
    QFETCH(int, level);
    QFETCH(int, count);
    QFETCH(bool, key);
    QFETCH(QString, pdf);
    QCOMPARE(int(line.request.level), level);
    QCOMPARE(line.request.exercises, count);
    QCOMPARE(line.request.withKey, key);
    QCOMPARE(line.pdf, pdf);
}

void WorksheetTest::theWindowPreviewsAndSaves()
{
    SheetWindow window(SheetRequest{});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* level = window.findChild<QComboBox*>(QStringLiteral("niveau"));
    auto* count = window.findChild<QSpinBox*>(QStringLiteral("nombre"));
    auto* number = window.findChild<QSpinBox*>(QStringLiteral("numero"));
    auto* title = window.findChild<QLineEdit*>(QStringLiteral("titre"));
    QVERIFY(level && count && number && title);
    level->setCurrentIndex(3);
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("17"));
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("4217"));
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("Devoir du lundi"));
    auto* key = window.findChild<QCheckBox*>(QStringLiteral("corrige"));
    key->setFocus();
    QTest::keyClick(key, Qt::Key_Space);
    const SheetRequest request = window.Request();
    QCOMPARE(int(request.level), 4);
    QCOMPARE(request.exercises, 17);
    QCOMPARE(request.number, 4217u);
    QVERIFY(request.withKey);
    QCOMPARE(request.title, QStringLiteral("Devoir du lundi"));

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("apercu")), Qt::LeftButton);
    auto* preview = window.findChild<QPrintPreviewDialog*>();
    QVERIFY(preview);
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    QVERIFY(pages);
    QTRY_COMPARE(pages->pageCount(), int(PlanPages(DrawSheet(request)).pages.size()));
    QCOMPARE(PlanPages(DrawSheet(request)).pages.size(), std::size_t{10}); // 5 of exercises, 5 of the key
    preview->close();

    QTemporaryDir dir;
    // The name as the save dialog gives it, its ".pdf" added.
    const QString path = dir.filePath(QStringLiteral("lundi.pdf"));
    window.AskPdfPath = [&path] { return path; };
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("enregistrer")), Qt::LeftButton);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), PdfBytes(DrawSheet(request)));
}

QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
