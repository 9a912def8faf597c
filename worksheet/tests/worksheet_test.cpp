// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's sheets: drawn by the levels' rules from their number, keyed by the row checks,
// laid out on whole pages of the paper chosen, written as the same PDF every time, printed as the
// print dialog says, and made from the window, whose preview follows its fields.

#include "model/texts.h"
#include "worksheet/command_line.h"
#include "worksheet/pages.h"
#include "worksheet/pdf.h"
#include "worksheet/sheet_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRectF>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <set>

using namespace algebrino;
using namespace algebrino::worksheet;

class WorksheetTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareFonts(); }
    void sheetsFollowTheLevelsRules();
    void theSameNumberDrawsTheSameSheet();
    void sheetsArePinned_data();
    void sheetsArePinned();
    void versionsAreTheSheetsOfTheirNumbers();
    void pagesHoldWholeExercisesAndTheKeyApart();
    void rowsLeaveRoomForHandwriting();
    void titlesAreMeasured();
    void titlesLeaveRoomForTheLevelAndNumber();
    void aPaperTooShortForTheTallestExerciseIsRefused();
    void thePdfIsTheSameEveryTime();
    void aFileThatCannotBeWrittenIsNotWritten();
    void printingDoesWhatThePrinterSays();
    void copiesThePrintingSystemMakesArePaintedOnce();
    void commandLine_data();
    void commandLine();
    void writingFromTheCommandLine();
    void theWindowPreviewsAndSaves();
    void theWindowPrintsAsTheDialogSays();
    void printsOnBothSidesAsThePrintDialogSays();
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

// The statements a number gives, written out: a teacher who reprints the key of n° 4217 after an
// upgrade gets the key of the pupils' copies. A change of the drawing fails here.
void WorksheetTest::sheetsArePinned_data()
{
    QTest::addColumn<uint>("number");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("4217, level 1") << 4217u << 1 << QStringList{"2(7x+3)", "9(5x+4)", "10(4x+6)"};
    QTest::newRow("4217, level 2") << 4217u << 2 << QStringList{"-7(4x+5)", "10(-6+2x)", "-11(2+8x)"};
    QTest::newRow("4217, level 3") << 4217u << 3
                                   << QStringList{"2(7x+3)+9(5x+4)", "10(4x+6)+2(11x+3)", "2(4+8x)+6(7+11x)"};
    QTest::newRow("4217, level 4") << 4217u << 4
                                   << QStringList{"-7(4x+5)+10(-6+2x)", "-11(2+8x)+7(-3+9x)", "-4(-6-6x)+9(-7-3x)"};
    QTest::newRow("1, level 2") << 1u << 2 << QStringList{"-6(4+6x)", "-2(6-7x)", "-3(2-6x)"};
    QTest::newRow("999999, level 3") << 999999u << 3
                                     << QStringList{"7(10+7x)+7(8x+4)", "11(9+5x)+6(3+x)", "10(7x+10)+5(1+8x)"};
}

void WorksheetTest::sheetsArePinned()
{
    QFETCH(uint, number);
    QFETCH(int, level);
    QFETCH(QStringList, statements);
    QStringList drawn;
    for (const SheetExercise& e :
         DrawSheet({static_cast<LevelValue>(level), int(statements.size()), false, DefaultTitle, number}).exercises)
        drawn << QString::fromStdString(e.statement);
    QCOMPARE(drawn, statements);
}

void WorksheetTest::versionsAreTheSheetsOfTheirNumbers()
{
    const Sheets versions = DrawSheets({3, 8, true, DefaultTitle, 4217, 30});
    QCOMPARE(int(versions.size()), 30);
    for (int v = 0; v < 30; ++v) {
        const Sheet alone = DrawSheet({3, 8, true, DefaultTitle, 4217u + uint(v)});
        QCOMPARE(versions[std::size_t(v)].request.number, 4217u + uint(v));
        QCOMPARE(versions[std::size_t(v)].exercises.size(), alone.exercises.size());
        for (std::size_t i = 0; i < alone.exercises.size(); ++i)
            QCOMPARE(versions[std::size_t(v)].exercises[i].statement, alone.exercises[i].statement);
    }
    // Every sheet, then every key, in the order of the numbers, each numbered within its own.
    const PagePlan plan = PlanPages(versions);
    const std::size_t perVersion = PlanPages({versions.front()}).pages.size() / 2;
    QCOMPARE(plan.pages.size(), 60 * perVersion);
    for (std::size_t i = 0; i < plan.pages.size(); ++i) {
        const PagePlan::Page& page = plan.pages[i];
        const bool key = i >= plan.pages.size() / 2;
        QCOMPARE(page.key, key);
        QCOMPARE(std::size_t(page.version), (i % (plan.pages.size() / 2)) / perVersion);
        QCOMPARE(std::size_t(page.number), i % perVersion + 1);
        QCOMPARE(std::size_t(page.count), perVersion);
    }
    // Versions whose last number would pass the highest are refused.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, DrawSheets({1, 1, false, DefaultTitle, MaxSheetNumber, 2}));
    QCOMPARE(DrawSheets({1, 1, false, DefaultTitle, HighestFirstNumber(40), 40}).back().request.number, MaxSheetNumber);
}

void WorksheetTest::pagesHoldWholeExercisesAndTheKeyApart()
{
    for (LevelValue level : {LevelValue{1}, LevelValue{4}})
        for (bool key : {false, true})
            for (int count : {1, 6, 7, 40}) {
                const Sheet sheet = DrawSheet({level, count, key, DefaultTitle, 12});
                const PagePlan plan = PlanPages({sheet});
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
    QVERIFY(PlanPages(DrawSheets({1, 40, false, DefaultTitle, 1})).pages.size() <
            PlanPages(DrawSheets({3, 40, false, DefaultTitle, 1})).pages.size());
}

void WorksheetTest::rowsLeaveRoomForHandwriting()
{
    // Every box wide enough to write a sign in by hand; the things of a row in the window's
    // order, apart, within the printable width of A4 (180 mm).
    for (int row = 1; row <= 4; ++row) {
        const std::vector<RowItem>& items = SheetRow(row);
        QVERIFY(!items.empty());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QRectF place(items[i].x, items[i].y, items[i].width, items[i].height);
            if (items[i].box != 0)
                QVERIFY2(place.width() >= MinBoxWidth,
                         qPrintable(QStringLiteral("box %1: %2 mm").arg(items[i].box).arg(place.width())));
            QVERIFY(place.left() >= 0 && place.right() <= 180.001);
            if (i > 0)
                QVERIFY2(items[i - 1].x + items[i - 1].width <= place.left() + 0.001,
                         qPrintable(QStringLiteral("row %1: item %2 overlaps the one before").arg(row).arg(i)));
        }
    }
    // The sign boxes of row 1 (boxes 3 and 8 on the board) were the narrow ones.
    for (const RowItem& item : SheetRow(1))
        if (item.box == 3 || item.box == 8)
            QVERIFY(std::abs(item.width - MinBoxWidth) < 0.001);
}

void WorksheetTest::titlesAreMeasured()
{
    QVERIFY(TitleFits(DefaultTitle));
    QVERIFY(TitleFits(QStringLiteral("Réduction 5%2 et %1")));
    QVERIFY(TitleFits(QStringLiteral("Contrôle de mathématiques du lundi")));
    QVERIFY(!TitleFits(QString(120, QLatin1Char('m'))));
    // A title at the limit: one character more does not fit.
    QString title;
    while (TitleFits(title + QLatin1Char('a')))
        title += QLatin1Char('a');
    QVERIFY(title.size() > 30);
    QVERIFY(!TitleFits(title + QLatin1Char('a')));
}

void WorksheetTest::thePdfIsTheSameEveryTime()
{
    const Sheet sheet = DrawSheet({4, 12, true, DefaultTitle, 4217});
    const QByteArray first = PdfBytes({sheet});
    QVERIFY(first.startsWith("%PDF-"));
    QVERIFY(first.contains("/CreationDate (D:20000101000000"));
    QTest::qWait(1100); // a second later: a date of the moment would show
    QCOMPARE(PdfBytes({sheet}), first);
    QVERIFY(PdfBytes(DrawSheets({4, 12, true, DefaultTitle, 4218})) != first);
}

void WorksheetTest::aFileThatCannotBeWrittenIsNotWritten()
{
    QTemporaryDir dir;
    const Sheet sheet = DrawSheet({1, 3, false, DefaultTitle, 5});
    const QString missingFolder = dir.filePath(QStringLiteral("absent/fiche.pdf"));
    QVERIFY(SavePdf({sheet}, missingFolder).startsWith(QStringLiteral("impossible d'écrire « ")));
    QVERIFY(!QFile::exists(missingFolder));
    QVERIFY(!SavePdf({sheet}, dir.path()).isEmpty()); // a folder
    const QString good = dir.filePath(QStringLiteral("fiche.pdf"));
    QCOMPARE(SavePdf({sheet}, good), QString());
    QFile written(good);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), PdfBytes({sheet}));
    // A printer that cannot start its job paints nothing and says so.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(missingFolder);
    QVERIFY(!PaintSheets({sheet}, printer));
    QVERIFY(!QFile::exists(missingFolder));
    printer.setOutputFileName(dir.filePath(QStringLiteral("imprimee.pdf")));
    QVERIFY(PaintSheets({sheet}, printer));
}

namespace {

// The pages of a PDF Qt's writer made: their count, and the size of the first in points.
struct PdfPages {
    int count = 0;
    QSizeF size;
};
PdfPages ReadPdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString pdf = QString::fromLatin1(file.readAll());
    PdfPages pages;
    pages.count = int(pdf.count(QRegularExpression(QStringLiteral("/Type /Page\\b"))));
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(pdf);
    if (box.hasMatch())
        pages.size = QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble());
    return pages;
}

// The pages' footers, as pdftotext reads them, where this system has it.
QStringList Footers(const QString& path)
{
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        return {};
    QProcess process;
    process.start(reader, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return {};
    QStringList footers;
    static const QRegularExpression footer(QStringLiteral("(?:Corrigé – page|Page) \\d+ sur \\d+"));
    for (const QString& page : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'))) {
        QString last;
        for (const QRegularExpressionMatch& m : footer.globalMatch(page))
            last = m.captured();
        if (!last.isEmpty())
            footers << last;
    }
    return footers;
}

bool CanReadText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The words of each page of a PDF as pdftotext reads them, with their boxes in points from the
// page's top left; and each page's height.
struct PdfWord {
    QString text;
    QRectF box;
};
struct PdfTextPage {
    qreal height = 0;
    std::vector<PdfWord> words;
};
std::vector<PdfTextPage> ReadPdfWords(const QString& path)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"[0-9.]+\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
        "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfTextPage> pages;
    for (const QRegularExpressionMatch& m : tag.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            pages.push_back({m.captured(1).toDouble(), {}});
        } else if (!pages.empty()) {
            const QPointF from(m.captured(2).toDouble(), m.captured(3).toDouble());
            const QPointF to(m.captured(4).toDouble(), m.captured(5).toDouble());
            QString text = m.captured(6);
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            pages.back().words.push_back({text, QRectF(from, to)});
        }
    }
    return pages;
}

// A printer of a printing system, as a CUPS queue is, that writes its pages to a PDF file: Qt's
// PDF engines, with a print engine that keeps the two-sided setting (Qt's PDF engine has none)
// and, with systemCopies, says that the system makes the copies itself.
class SystemPrinter final : public QPrinter {
public:
    explicit SystemPrinter(const QString& path, bool systemCopies = false) : QPrinter(QPrinter::HighResolution)
    {
        pdf_.setOutputFormat(QPrinter::PdfFormat);
        pdf_.setOutputFileName(path);
        pdf_.setPageLayout(SheetPageLayout());
        engine_.pdf = pdf_.printEngine();
        engine_.systemCopies = systemCopies;
        setEngines(&engine_, pdf_.paintEngine());
    }

private:
    struct Engine final : QPrintEngine {
        QPrintEngine* pdf = nullptr;
        bool systemCopies = false;
        QVariant duplex = QPrinter::DuplexNone;
        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
        {
            if (key == PPK_Duplex)
                duplex = value;
            else
                pdf->setProperty(key, value);
        }
        QVariant property(PrintEnginePropertyKey key) const override
        {
            if (key == PPK_Duplex)
                return duplex;
            return key == PPK_SupportsMultipleCopies ? QVariant(systemCopies) : pdf->property(key);
        }
        bool newPage() override { return pdf->newPage(); }
        bool abort() override { return pdf->abort(); }
        int metric(QPaintDevice::PaintDeviceMetric metric) const override { return pdf->metric(metric); }
        QPrinter::PrinterState printerState() const override { return pdf->printerState(); }
    };
    QPrinter pdf_{QPrinter::HighResolution};
    Engine engine_;
};

} // namespace

void WorksheetTest::printingDoesWhatThePrinterSays()
{
    QTemporaryDir dir;
    const Sheets sheets = DrawSheets({4, 9, true, DefaultTitle, 4217}); // 3 pages and 3 of the key
    const QString path = dir.filePath(QStringLiteral("imprimee.pdf"));
    auto printer = [&path] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(path);
        p->setPageLayout(SheetPageLayout());
        return p;
    };
    {
        auto p = printer(); // every page once
        QVERIFY(PaintSheets(sheets, *p));
    }
    QCOMPARE(ReadPdfPages(path).count, 6);
    {
        auto p = printer(); // the key only: pages 4 to 6
        p->setPrintRange(QPrinter::PageRange);
        p->setFromTo(4, 6);
        QVERIFY(PaintSheets(sheets, *p));
    }
    QCOMPARE(ReadPdfPages(path).count, 3);
    if (CanReadText())
        QCOMPARE(Footers(path),
                 (QStringList{QStringLiteral("Corrigé – page 1 sur 3"), QStringLiteral("Corrigé – page 2 sur 3"),
                              QStringLiteral("Corrigé – page 3 sur 3")}));
    else
        qInfo("the pages' texts not read back: no pdftotext on this system (under Wine); their count is");
    {
        auto p = printer(); // two copies of page 2, collated or not, on a file no system copies
        p->setPrintRange(QPrinter::PageRange);
        p->setFromTo(2, 3);
        p->setCopyCount(2);
        p->setCollateCopies(true);
        QVERIFY(!p->supportsMultipleCopies());
        QVERIFY(PaintSheets(sheets, *p));
    }
    QCOMPARE(ReadPdfPages(path).count, 4);
    if (CanReadText())
        QCOMPARE(Footers(path), (QStringList{QStringLiteral("Page 2 sur 3"), QStringLiteral("Page 3 sur 3"),
                                             QStringLiteral("Page 2 sur 3"), QStringLiteral("Page 3 sur 3")}));
    {
        auto p = printer();
        p->setPrintRange(QPrinter::PageRange);
        p->setFromTo(2, 3);
        p->setCopyCount(2);
        p->setCollateCopies(false);
        QVERIFY(PaintSheets(sheets, *p));
    }
    if (CanReadText())
        QCOMPARE(Footers(path), (QStringList{QStringLiteral("Page 2 sur 3"), QStringLiteral("Page 2 sur 3"),
                                             QStringLiteral("Page 3 sur 3"), QStringLiteral("Page 3 sur 3")}));
    // The paper chosen is the paper printed: Letter, 612 × 792 points; A4 in landscape; a paper
    // too small for the rows is refused, and nothing is printed.
    {
        auto p = printer();
        p->setPageSize(QPageSize(QPageSize::Letter));
        QVERIFY(PaperHoldsSheets(p->pageLayout()));
        QVERIFY(PaintSheets(sheets, *p));
    }
    const PdfPages letter = ReadPdfPages(path);
    QCOMPARE(letter.size, QSizeF(612, 792));
    QCOMPARE(letter.count, 6); // four exercises of two products a page, as on A4
    {
        auto p = printer();
        p->setPageOrientation(QPageLayout::Landscape);
        QVERIFY(PaintSheets(sheets, *p));
    }
    const PdfPages landscape = ReadPdfPages(path);
    QVERIFY2(landscape.size.width() > landscape.size.height(), "A4 in landscape is not printed so");
    QVERIFY(landscape.count > 6); // fewer exercises a page
    QFile::remove(path);
    {
        auto p = printer();
        p->setPageSize(QPageSize(QPageSize::A5));
        QVERIFY(!PaperHoldsSheets(p->pageLayout()));
        QVERIFY(!PaintSheets(sheets, *p));
    }
    QVERIFY(!QFile::exists(path));
}

void WorksheetTest::titlesLeaveRoomForTheLevelAndNumber()
{
    if (!CanReadText())
        QSKIP("no pdftotext on this system (under Wine): the title line is not read back");
    // The longest title of wide letters that fits, on a sheet of the highest number and on its
    // key: on each page it ends at least half the gap before "Niveau 4 · fiche n° 999999".
    QString title;
    while (TitleFits(title + QLatin1Char('W')))
        title += QLatin1Char('W');
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("titre.pdf"));
    QCOMPARE(SavePdf(DrawSheets({4, 1, true, title, MaxSheetNumber}), path), QString());
    const std::vector<PdfTextPage> pages = ReadPdfWords(path);
    QCOMPARE(int(pages.size()), 2);
    const QStringList titleWords{title, QStringLiteral("—"), QStringLiteral("corrigé")};
    for (const PdfTextPage& page : pages) {
        qreal titleEnd = -1;
        qreal levelStart = -1;
        for (const PdfWord& word : page.words) {
            if (titleWords.contains(word.text))
                titleEnd = std::max(titleEnd, word.box.right());
            if (word.text == QStringLiteral("Niveau"))
                levelStart = word.box.left();
        }
        QVERIFY2(titleEnd > 0 && levelStart > 0, "the title line is not read back whole");
        const qreal halfGap = 2 * 72 / 25.4; // 2 mm in points
        QVERIFY2(
            titleEnd + halfGap <= levelStart,
            qPrintable(
                QStringLiteral("the title ends at %1 pt, the level begins at %2 pt").arg(titleEnd).arg(levelStart)));
    }
}

void WorksheetTest::aPaperTooShortForTheTallestExerciseIsRefused()
{
    // Papers as wide as A4, shorter and shorter: the shortest taken holds a two-product exercise
    // whole, the next one down is refused.
    auto paper = [](qreal height) {
        return QPageLayout(QPageSize(QSizeF(210, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                           QPageLayout::Portrait, SheetPageLayout().margins(), QPageLayout::Millimeter);
    };
    qreal shortest = 297;
    while (shortest > 30 && PaperHoldsSheets(paper(shortest - 1)))
        --shortest;
    QVERIFY(!PaperHoldsSheets(paper(shortest - 1)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("courte.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(paper(shortest));
    const Sheets sheets = DrawSheets({4, 3, true, DefaultTitle, 4217});
    QVERIFY(PaintSheets(sheets, printer));
    if (!CanReadText())
        QSKIP("no pdftotext on this system (under Wine): the pages are not read back");
    // Every word on its page, above the page number, and every reduced sum of the key there.
    std::vector<PdfTextPage> pages = ReadPdfWords(path);
    QVERIFY(!pages.empty());
    QStringList sums;
    for (const PdfTextPage& page : pages)
        for (const PdfWord& word : page.words) {
            QVERIFY2(word.box.bottom() <= page.height - SheetPageLayout().margins().bottom() * 72 / 25.4 + 0.5,
                     qPrintable(QStringLiteral("« %1 » runs off the page (%2 pt of %3)")
                                    .arg(word.text)
                                    .arg(word.box.bottom())
                                    .arg(page.height)));
            sums << word.text;
        }
    for (const SheetExercise& exercise : sheets.front().exercises)
        QVERIFY2(sums.contains(QString::fromStdString(exercise.key.Box[ReducedSumBox])),
                 qPrintable(QString::fromStdString(exercise.key.Box[ReducedSumBox])));
}

void WorksheetTest::copiesThePrintingSystemMakesArePaintedOnce()
{
    // Three copies of pages 2 and 3 asked of a printer whose system makes copies: the program
    // sends each page once, the system copies it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copies.pdf"));
    const Sheets sheets = DrawSheets({4, 9, true, DefaultTitle, 4217});
    {
        SystemPrinter printer(path, true); // its system makes the copies
        QVERIFY(printer.supportsMultipleCopies());
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        printer.setCopyCount(3);
        printer.setCollateCopies(true);
        QVERIFY(PaintSheets(sheets, printer));
    }
    QCOMPARE(ReadPdfPages(path).count, 2);
    if (CanReadText())
        QCOMPARE(Footers(path), (QStringList{QStringLiteral("Page 2 sur 3"), QStringLiteral("Page 3 sur 3")}));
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
    row("the highest first number 40 versions leave", {"--numero", "999960", "--versions", "40"}, "");
    row("one above it", {"--numero", "999961", "--versions", "40"},
        "avec 40 versions, le numéro de la première fiche va au plus jusqu'à 999960, pas « 999961 »");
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

void WorksheetTest::writingFromTheCommandLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("classe.pdf"));
    auto write = [&path](QStringList arguments) {
        const CommandLine line = ParseCommandLine(arguments << QStringLiteral("--pdf") << path);
        return line.error.isEmpty() ? WritePdfFromCommandLine(line) : Outcome{-1, {}, line.error};
    };
    Outcome outcome = write({QStringLiteral("--niveau"), QStringLiteral("2"), QStringLiteral("--nombre"),
                             QStringLiteral("3"), QStringLiteral("--numero"), QStringLiteral("4217"),
                             QStringLiteral("--versions"), QStringLiteral("2"), QStringLiteral("--corrige")});
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out,
             QStringLiteral("Fiches n° 4217 à 4218, niveau 2, 3 exercices avec le corrigé : %1\n").arg(path));
    QCOMPARE(outcome.err, QString());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), PdfBytes(DrawSheets({2, 3, true, DefaultTitle, 4217, 2})));
    written.close();

    // Without --numero, a number is drawn: the file is the sheet of the number it tells.
    outcome = write({QStringLiteral("--nombre"), QStringLiteral("1")});
    QCOMPARE(outcome.status, 0);
    const QRegularExpressionMatch told =
        QRegularExpression(QStringLiteral("^Fiche n° (\\d+), niveau 1, 1 exercice : ")).match(outcome.out);
    QVERIFY2(told.hasMatch(), qPrintable(outcome.out));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), PdfBytes(DrawSheets({1, 1, false, DefaultTitle, told.captured(1).toUInt()})));
    written.close();

    // A title too long for its line, and a file that cannot be written: bad input, said in French,
    // and the file already there left as it was.
    const QByteArray before = [&written] {
        written.open(QIODevice::ReadOnly);
        const QByteArray bytes = written.readAll();
        written.close();
        return bytes;
    }();
    const QString title(80, QLatin1Char('m'));
    outcome = write({QStringLiteral("--titre"), title});
    QCOMPARE(outcome.status, BadUsage);
    QCOMPARE(outcome.err, QStringLiteral("algebrino-fiches : le titre « %1 » est trop long pour tenir sur la ligne de "
                                         "titre.\nVoyez « algebrino-fiches --help ».\n")
                              .arg(title));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), before);
    written.close();
    const CommandLine nowhere =
        ParseCommandLine({QStringLiteral("--pdf"), dir.filePath(QStringLiteral("absent/x.pdf"))});
    outcome = WritePdfFromCommandLine(nowhere);
    QCOMPARE(outcome.status, BadUsage);
    QVERIFY2(outcome.err.startsWith(QStringLiteral("algebrino-fiches : impossible d'écrire « ")),
             qPrintable(outcome.err));
}

namespace {

// The window and its fields, as a teacher reaches them.
// Answers the save dialog the window opens next, with the widgets of Qt's own dialog (the
// platform here has no dialog of its own): types `path` as the file's name and Enter. Returns
// a text that becomes `path` once the dialog has been answered; a modal window that is no save
// dialog is closed, and the text stays empty.
QString& AnswerSaveDialog(const QString& path)
{
    static QString answered;
    answered.clear();
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, path, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (name) {
            name->setText(path);
            answered = path;
            QTest::keyClick(name, Qt::Key_Return);
        } else if (++*tries < 100) {
            return;
        } else if (modal) {
            modal->close();
        }
        poll->deleteLater();
        poll->stop();
    });
    poll->start(50);
    return answered;
}

struct TeacherWindow {
    SheetWindow window;
    QComboBox* level;
    QSpinBox* count;
    QSpinBox* versions;
    QCheckBox* key;
    QLineEdit* title;
    QSpinBox* number;
    QLabel* status;

    explicit TeacherWindow(const SheetRequest& start) : window(start)
    {
        window.show();
        level = window.findChild<QComboBox*>(QStringLiteral("niveau"));
        count = window.findChild<QSpinBox*>(QStringLiteral("nombre"));
        versions = window.findChild<QSpinBox*>(QStringLiteral("versions"));
        key = window.findChild<QCheckBox*>(QStringLiteral("corrige"));
        title = window.findChild<QLineEdit*>(QStringLiteral("titre"));
        number = window.findChild<QSpinBox*>(QStringLiteral("numero"));
        status = window.findChild<QLabel*>(QStringLiteral("etat"));
    }

    static void Type(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    // The preview's pages once it has followed the last change, and the first statement it shows.
    int Pages()
    {
        if (!QTest::qWaitFor([this] { return window.PreviewPageCount() >= 0; }, 5000))
            return -1;
        return window.PreviewPageCount();
    }
    QString FirstStatement() const
    {
        return QString::fromStdString(window.Previewed().front().exercises.front().statement);
    }
};

QString Pin(std::uint32_t number, LevelValue level)
{
    return QString::fromStdString(DrawSheet({level, 1, false, DefaultTitle, number}).exercises.front().statement);
}

} // namespace

void WorksheetTest::theWindowPreviewsAndSaves()
{
    TeacherWindow t({1, 10, false, DefaultTitle, 4217});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    QVERIFY(t.level && t.count && t.versions && t.key && t.title && t.number && t.status);
    // The number it was started with: sheet n° 4217 of level 1, six exercises of one product a
    // page.
    QCOMPARE(t.window.Request().number, 4217u);
    QCOMPARE(t.Pages(), 2);
    QCOMPARE(t.FirstStatement(), QStringLiteral("2(7x+3)"));

    // Each field changes the pages at once.
    t.level->setFocus();
    QTest::keyClick(t.level, Qt::Key_End); // level 4: four exercises of two products a page
    QCOMPARE(t.Pages(), 3);
    QCOMPARE(t.FirstStatement(), QStringLiteral("-7(4x+5)+10(-6+2x)"));
    TeacherWindow::Type(t.count, QStringLiteral("17"));
    QCOMPARE(t.Pages(), 5);
    t.key->setFocus();
    QTest::keyClick(t.key, Qt::Key_Space);
    QCOMPARE(t.Pages(), 10);
    TeacherWindow::Type(t.versions, QStringLiteral("3"));
    QCOMPARE(t.Pages(), 30);
    QCOMPARE(int(t.window.Previewed().size()), 3);
    QCOMPARE(t.window.Previewed().back().request.number, 4219u);
    TeacherWindow::Type(t.number, QStringLiteral("1"));
    QCOMPARE(t.Pages(), 30);
    QCOMPARE(t.FirstStatement(), Pin(1, 4));
    QVERIFY(t.FirstStatement() != QStringLiteral("-7(4x+5)+10(-6+2x)"));
    TeacherWindow::Type(t.title, QStringLiteral("Devoir du lundi"));
    QCOMPARE(t.Pages(), 30);
    QCOMPARE(t.window.Previewed().front().request.title, QStringLiteral("Devoir du lundi"));

    // The count holds 1 to 40 exercises whatever is typed; versions 1 to 40.
    TeacherWindow::Type(t.count, QStringLiteral("99"));
    QVERIFY(t.window.Request().exercises <= MaxExercises);
    TeacherWindow::Type(t.count, QStringLiteral("0"));
    QTest::keyClick(t.count, Qt::Key_Tab);
    QVERIFY(t.window.Request().exercises >= MinExercises);
    TeacherWindow::Type(t.count, QStringLiteral("17"));

    // "Nouveau numéro" draws a number, another each time.
    std::set<std::uint32_t> numbers{t.window.Request().number};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(t.window.findChild<QPushButton*>(QStringLiteral("nouveauNumero")), Qt::LeftButton);
        numbers.insert(t.window.Request().number);
    }
    QCOMPARE(numbers.size(), std::size_t{4});
    QVERIFY(t.window.Request().number <= HighestFirstNumber(3));

    // A title longer than the line is not taken, and the window says why.
    TeacherWindow::Type(t.title, QString(150, QLatin1Char('m')));
    QVERIFY(TitleFits(t.title->text()));
    QVERIFY(t.title->text().size() > 10);
    QVERIFY(!TitleFits(t.title->text() + QLatin1Char('m')));
    QCOMPARE(t.window.findChild<QLabel*>(QStringLiteral("noteTitre"))->text(),
             QStringLiteral("Le titre ne peut pas être plus long : il doit tenir sur la ligne de titre."));
    TeacherWindow::Type(t.title, QStringLiteral("Devoir du lundi"));

    QTemporaryDir dir;
    // The name as the save dialog gives it, its ".pdf" added.
    const QString path = dir.filePath(QStringLiteral("lundi.pdf"));
    t.window.AskPdfPath = [&path] { return path; };
    t.Pages();
    QTest::mouseClick(t.window.findChild<QPushButton*>(QStringLiteral("enregistrer")), Qt::LeftButton);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), PdfBytes(DrawSheets(t.window.Request())));
    QCOMPARE(t.status->text(),
             QStringLiteral("Fiche n° %1 enregistrée dans « %2 ».").arg(t.window.Request().number).arg(path));

    const QString missing = dir.filePath(QStringLiteral("absent/lundi.pdf"));
    t.window.AskPdfPath = [&missing] { return missing; };
    QTest::mouseClick(t.window.findChild<QPushButton*>(QStringLiteral("enregistrer")), Qt::LeftButton);
    QVERIFY(t.status->text().startsWith(QStringLiteral("La fiche n'est pas enregistrée : impossible d'écrire « ")));

    // The save dialog itself: a name typed in it without ".pdf" is saved with ".pdf".
    t.window.AskPdfPath = nullptr;
    const QString typed = dir.filePath(QStringLiteral("mardi"));
    const QString& answered = AnswerSaveDialog(typed);
    QTest::mouseClick(t.window.findChild<QPushButton*>(QStringLiteral("enregistrer")), Qt::LeftButton);
    QCOMPARE(answered, typed);
    QVERIFY(QFile::exists(typed + QStringLiteral(".pdf")));
    QVERIFY(!QFile::exists(typed));

    // The highest number, then more versions: the number comes down to the highest they leave,
    // and the sheets are drawn.
    TeacherWindow::Type(t.versions, QStringLiteral("1"));
    TeacherWindow::Type(t.number, QStringLiteral("999999"));
    QCOMPARE(t.window.Request().number, MaxSheetNumber);
    TeacherWindow::Type(t.versions, QStringLiteral("40"));
    QCOMPARE(t.window.Request().number, HighestFirstNumber(40));
    QVERIFY(t.Pages() > 0);
    QCOMPARE(t.window.Previewed().back().request.number, MaxSheetNumber);
}

void WorksheetTest::theWindowPrintsAsTheDialogSays()
{
    TeacherWindow t({4, 9, true, DefaultTitle, 4217}); // 3 pages and 3 of the key
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    QCOMPARE(t.Pages(), 6);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("imprimee.pdf"));
    auto print = [&t](std::function<bool(QPrinter&)> dialog) {
        t.window.AskPrinter = std::move(dialog);
        QTest::mouseClick(t.window.findChild<QPushButton*>(QStringLiteral("imprimer")), Qt::LeftButton);
        return t.status->text();
    };
    // The key only, on Letter: the paper is kept, and the preview shows it.
    QCOMPARE(print([&path](QPrinter& printer) {
                 printer.setOutputFormat(QPrinter::PdfFormat);
                 printer.setOutputFileName(path);
                 printer.setPageSize(QPageSize(QPageSize::Letter));
                 printer.setPrintRange(QPrinter::PageRange);
                 printer.setFromTo(4, 6);
                 return true;
             }),
             QStringLiteral("Fiche n° 4217 envoyée à l'imprimante."));
    const PdfPages printed = ReadPdfPages(path);
    QCOMPARE(printed.count, 3);
    QCOMPARE(printed.size, QSizeF(612, 792));
    QCOMPARE(t.Pages(), 6); // the preview shows every page
    // Cancelled: nothing printed, nothing said.
    QFile::remove(path);
    t.status->clear();
    QCOMPARE(print([](QPrinter&) { return false; }), QString());
    QVERIFY(!QFile::exists(path));
    // A paper too small: refused before printing.
    QCOMPARE(print([&path](QPrinter& printer) {
                 printer.setOutputFileName(path);
                 printer.setPrintRange(QPrinter::AllPages);
                 printer.setPageSize(QPageSize(QPageSize::A5));
                 return true;
             }),
             QStringLiteral("La fiche n° 4217 n'est pas imprimée : le papier choisi (A5) est trop petit, elle se met "
                            "en page sur du A4 ou du Letter."));
    QVERIFY(!QFile::exists(path));
    // A printer that cannot start.
    const QString missing = dir.filePath(QStringLiteral("absent/imprimee.pdf"));
    QCOMPARE(print([&missing](QPrinter& printer) {
                 printer.setOutputFileName(missing);
                 printer.setPageSize(QPageSize(QPageSize::A4));
                 return true;
             }),
             QStringLiteral("La fiche n° 4217 n'est pas imprimée : l'impression n'a pas pu commencer."));
}

// Printed on both sides where the print dialog says so (long or short edge), and only there; the
// check box makes the preview and the PDF the same way.
void WorksheetTest::printsOnBothSidesAsThePrintDialogSays()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recto-verso.pdf"));
    // Two versions of 3 pages and their keys: three blank pages, after each sheet and after the
    // first key, none after the last.
    const Sheets sheets = DrawSheets({4, 10, true, DefaultTitle, 4217, 2});
    for (const auto& [duplex, pages] : {std::pair{QPrinter::DuplexLongSide, 15},
                                        {QPrinter::DuplexShortSide, 15},
                                        {QPrinter::DuplexNone, 12},
                                        {QPrinter::DuplexAuto, 12}}) {
        SystemPrinter printer(path);
        printer.setDuplex(duplex); // as the print dialog sets it
        QVERIFY(PaintSheets(sheets, printer));
        QCOMPARE(ReadPdfPages(path).count, pages);
    }

    TeacherWindow t({4, 10, true, DefaultTitle, 4217, 2});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    QCOMPARE(t.Pages(), 12);
    auto* twoSided = t.window.findChild<QCheckBox*>(QStringLiteral("rectoVerso"));
    QVERIFY(twoSided && !twoSided->isChecked());
    QCOMPARE(twoSided->text(), QStringLiteral("&Recto verso"));
    twoSided->click();
    QCOMPARE(t.Pages(), 15);
    QCOMPARE(t.window.findChild<QLabel*>(QStringLiteral("pages"))->text(),
             QStringLiteral("Aperçu : 15 pages, dont 6 pages de corrigé et 3 pages blanches."));
    // "Enregistrer en PDF…" as the check box says.
    const QString saved = dir.filePath(QStringLiteral("enregistree.pdf"));
    t.window.AskPdfPath = [&saved] { return saved; };
    QTest::mouseClick(t.window.findChild<QPushButton*>(QStringLiteral("enregistrer")), Qt::LeftButton);
    QCOMPARE(ReadPdfPages(saved).count, 15);
}

QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
