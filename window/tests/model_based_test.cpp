// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the real window with random pupil actions (real key and mouse events on the offscreen
// platform) and compares it with the reference model after every action.
//
//   model_based_test [--seeds FIRST:COUNT] [--steps N]      random runs, one per seed
//   model_based_test --seed S --steps N [--only 3,17,42]    replays one run, or part of it
//
// On a failure it prints the seed, the shortest list of that run's actions that still fails,
// and the command that replays it.

#include "testing/board.h"
#include "testing/reference_model.h"
#include "window/advice_texts.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <random>
#include <string>

using namespace algebrino;
using algebrino::test::Board;
using algebrino::test::ReferenceModel;

namespace {

// The order matters: Name uses the value of a kind as an index into its table. A new kind needs
// its name at the same place there, a weight in Generate to be drawn at all, and a case in
// Run::Do.
enum class Kind {
    RightRow,     // the right answers of the open row, one admissible writing
    RightBox,     // the right answer in one box of the open row
    NearMiss,     // a right answer with a typical slip
    Noise,        // any text: letters, capital X, accents, emoji, symbols
    Frozen,       // typing into a box of a row already accepted
    Erase,        // emptying a box
    LongPaste,    // 100,000 characters pasted
    ControlPaste, // control characters pasted
    DoubleClick,  // on any box shown
    Valider,
    Nouvelle,
    Ok,
    Level,     // a level text typed into the level box
    LevelPick, // the next item of the level list, by the arrow key
    Resize,
};

// One step of a run, fixed before the run starts. The numbers a and b name no box by themselves:
// Run::Do reduces them modulo what the board offers when the action is played, so an action still
// makes sense once Shrink has removed others before it. Only Noise, Frozen and Level carry a text.
struct Action {
    Kind kind;
    quint32 a = 0, b = 0;
    QString text;
};

const char* Name(Kind kind)
{
    // One entry for each Kind, in the order of the enum.
    static const char* names[] = {
        "right row",  "right box",     "near miss",    "noise",   "frozen box",        "erase",
        "long paste", "control paste", "double-click", "Valider", "Nouvelle consigne", "OK",
        "level",      "level pick",    "resize"};
    return names[static_cast<int>(kind)];
}

QString Describe(const Action& action)
{
    QString text = QString::fromLatin1(Name(action.kind));
    if (!action.text.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(action.text.size() > 40 ? action.text.left(40) + u'…' : action.text);
    return text + QStringLiteral(" [%1,%2]").arg(action.a).arg(action.b);
}

// Draws the whole list from the seed alone, without looking at the board, so that an index printed
// by one run means the same action in a replay. Actions are drawn one after the other: a larger
// number of steps only adds to the end of the list. The standard leaves the algorithm of
// uniform_int_distribution to the library, so another standard library may give another list for
// the same seed.
std::vector<Action> Generate(unsigned seed, int steps)
{
    std::mt19937 random(seed);
    // The distribution includes both of its ends, so pick(n) gives 0 to n - 1, and n must be at
    // least 1.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const std::pair<Kind, int> weights[] = {
        {Kind::RightRow, 14},   {Kind::RightBox, 10}, {Kind::NearMiss, 10}, {Kind::Noise, 8},
        {Kind::Frozen, 3},      {Kind::Erase, 3},     {Kind::LongPaste, 1}, {Kind::ControlPaste, 1},
        {Kind::DoubleClick, 8}, {Kind::Valider, 22},  {Kind::Nouvelle, 5},  {Kind::Ok, 4},
        {Kind::Level, 4},       {Kind::LevelPick, 2}, {Kind::Resize, 1},
    };
    int total = 0;
    for (const auto& w : weights)
        total += w.second;
    const QStringList levels{"1", "2", "3",   "4", "",   "-3",          "12",   "256", "0",
                             "5", "6", "abc", "-", "+2", "99999999999", "%s%n", " 3",  "x"};
    const QString alphabet = QStringLiteral("0123456789x+-()X ,.=*/aébà€");
    const QStringList extras{QStringLiteral("😀"), QStringLiteral("𝑥"), QStringLiteral("−"), QStringLiteral("３")};
    std::vector<Action> actions;
    for (int i = 0; i < steps; ++i) {
        // A weighted choice: r runs from 0 to 95, and the weights are taken off it in turn until
        // it falls below zero. With r = 25, RightRow leaves 11, RightBox leaves 1 and NearMiss
        // leaves -9, so NearMiss is chosen, as for each r from 24 to 33.
        int r = pick(total);
        Kind kind = Kind::Valider;
        for (const auto& w : weights)
            if ((r -= w.second) < 0) {
                kind = w.first;
                break;
            }
        // Both numbers are drawn for every kind, even one that uses neither. Inside braces they
        // are evaluated from left to right, so a is always drawn before b; as arguments of an
        // ordinary call their order would be open.
        Action action{kind, static_cast<quint32>(random()), static_cast<quint32>(random()), {}};
        if (kind == Kind::Noise || kind == Kind::Frozen) {
            // From 0 to 7 pieces, about one in ten of them from the extras. Some extras take two
            // UTF-16 units, so the text can be longer than 7 units. A length of 0 gives an empty
            // text, which TypeInto turns into an erasure.
            const int length = pick(8);
            for (int j = 0; j < length; ++j)
                action.text += pick(10) == 0 ? extras[pick(static_cast<int>(extras.size()))]
                                             : QString(alphabet[pick(static_cast<int>(alphabet.size()))]);
        } else if (kind == Kind::Level) {
            action.text = levels[pick(static_cast<int>(levels.size()))];
        }
        actions.push_back(action);
    }
    return actions;
}

// What the runs reached, so that a change that starves the deeper rows shows in the output.
struct Reached {
    // Indexed by the row's number, 1 to 4; entry 0 stays unused.
    long long rowsPassed[5] = {};
    long long wrongRows = 0;
} reached;

// Holds one window and one model and takes them through the same actions. Do applies an action to
// both, and Compare then looks for the first difference. What an action can check by itself goes
// into failure_, which Compare reports before anything else.
class Run {
public:
    Run(unsigned seed) : seed_(seed)
    {
        // The window's random source is replaced before any action, so that a replay of the same
        // actions with the same seed meets the same statements.
        board_.form->Random = std::make_unique<SeededRandom>(seed);
        // The places of the boxes before any action. Compare requires them unchanged from then on,
        // after a Resize too.
        for (std::size_t i = 1; i <= 14; ++i)
            geometry_[i] = board_->Boxes[i]->geometry();
        comboText_ = board_->ComboBox1->currentText();
    }

    // Plays one action; returns an empty string when the window agrees with the model.
    QString Play(const Action& action)
    {
        Do(action);
        return Compare();
    }

private:
    TForm1& F() { return *board_.form; }

    // The boxes that the model shows and that keep accepts, in ascending order. The model is asked
    // and not the window, so the choice of a box never rests on the state under test. As keep is a
    // plain function pointer, a lambda passed here can't capture anything.
    QList<int> Boxes(bool (*keep)(const test::ModelBoard&, int)) const
    {
        QList<int> boxes;
        for (int i = 1; i <= 14; ++i)
            if (model_.board.visible[static_cast<std::size_t>(i)] && keep(model_.board, i))
                boxes << i;
        return boxes;
    }

    QList<int> OpenBoxes() const
    {
        return Boxes([](const test::ModelBoard& b, int i) { return !b.readOnly[static_cast<std::size_t>(i)]; });
    }

    QHash<int, QString> RightAnswers(quint32 choice) const
    {
        return ReferenceModel::RightAnswers(model_.board, choice);
    }

    // Makes one of nine slips, chosen by how % 9. With 7, "-x" becomes "-1x" and "2x" becomes
    // "21x". A slip can leave the text as it was, such as the capital X in an answer without x;
    // that does no harm, since the model judges what was typed and nothing here assumes that it is
    // wrong.
    static QString Slip(QString text, quint32 how)
    {
        switch (how % 9) {
        case 0:
            return text + u' ';
        case 1:
            return u' ' + text;
        case 2:
            return u'+' + text;
        case 3:
            return text.replace(u'x', u'X');
        case 4:
            return text.remove(u'(').remove(u')');
        case 5:
            return u'(' + text + u')';
        case 6:
            return u'-' + text;
        case 7:
            return text.replace(QStringLiteral("x"), QStringLiteral("1x"));
        default:
            return text.isEmpty() ? text : text.left(text.size() - 1);
        }
    }

    // Keys as a pupil types them; characters beyond a key of their own come as key text.
    static void TypeKeys(QWidget* widget, const QString& text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString unit(text[i]);
            // A character outside the basic plane is two UTF-16 units. Both halves go into one key
            // event, and the index moves past the second, so that the box never receives half a
            // character.
            if (text[i].isHighSurrogate() && i + 1 < text.size())
                unit += text[++i];
            const char16_t c = unit[0].unicode();
            if (unit.size() == 1 && c >= 0x20 && c < 0x7F)
                QTest::keyClick(widget, static_cast<char>(c));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, unit, Qt::NoModifier);
        }
    }

    void TypeInto(int box, const QString& text)
    {
        // The click gives the box the focus and Ctrl+A selects its content, so the first key
        // replaces what was there. An empty text has no such key, hence the Backspace.
        TEdit* edit = F().Boxes[static_cast<std::size_t>(box)];
        board_.Click(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            TypeKeys(edit, text);
        // A read-only box rightly keeps its old text, so the immediate check is left out for it.
        // The model is told of the typing all the same, and Compare then checks the box against
        // what the model holds.
        const bool frozen = model_.board.readOnly[static_cast<std::size_t>(box)];
        model_.Typed(box, text);
        if (!frozen && edit->text() != text)
            failure_ = QStringLiteral("Edit%1 holds \"%2\" after typing \"%3\"").arg(box).arg(edit->text(), text);
    }

    void Paste(int box, const QString& text)
    {
        TEdit* edit = F().Boxes[static_cast<std::size_t>(box)];
        QApplication::clipboard()->setText(text);
        board_.Click(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The model isn't told of a paste into a read-only box, so Compare still expects the text
        // from before.
        if (model_.board.readOnly[static_cast<std::size_t>(box)])
            return;
        // What the line edit keeps of pasted control characters is the toolkit's business;
        // printable text must arrive whole.
        if (text.size() == 100000 && edit->text() != text)
            failure_ = QStringLiteral("Edit%1 kept %2 of 100000 pasted characters").arg(box).arg(edit->text().size());
        // The model takes over what the box really holds, so Compare can't object to characters
        // dropped by the line edit. That is why the length of 100,000 is tested above, before this
        // line: afterwards a loss would go unseen.
        model_.Typed(box, edit->text());
    }

    void TypeLevel(const QString& text)
    {
        QLineEdit* edit = F().ComboBox1->lineEdit();
        board_.Click(edit);
        model_.board.focusBox.reset();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // The selection goes with the first keystroke. Every keystroke that edits the text is
        // one change of the level box, even one that types over a selection the same text.
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
            // Backspace in an empty level box changes nothing, so the model hears of a change only
            // if there was text to remove.
            if (!comboText_.isEmpty())
                model_.LevelText(QString());
            comboText_.clear();
        }
        // The model follows each keystroke and not just the final text: "12" reaches it as "1" and
        // then as "12", and "abc" as "a", "ab" and "abc". Level texts that are wrong only on the
        // way therefore count too.
        for (qsizetype i = 0; i < text.size(); ++i) {
            TypeKeys(edit, QString(text[i]));
            comboText_ = text.left(i + 1);
            model_.LevelText(comboText_);
        }
        if (edit->text() != comboText_)
            failure_ = QStringLiteral("the level box holds \"%1\" after typing \"%2\"").arg(edit->text(), text);
    }

    void Do(const Action& action)
    {
        failure_.clear();
        // The focus is compared only where the program itself has just placed it.
        model_.board.focusBox.reset();
        // Both lists are taken before the action and index the boxes for all the cases below. With
        // b = 17 and five boxes open, the box at index 2 is used. Each case tests for an empty
        // list first, since the modulo would otherwise divide by zero.
        const QList<int> visible = Boxes([](const test::ModelBoard&, int) { return true; });
        const QList<int> open = OpenBoxes();
        switch (action.kind) {
        case Kind::RightRow: {
            // The number a chooses among the admissible writings of the row. All boxes are filled
            // from the one set of answers, so they agree with each other; an open box without an
            // answer is left alone.
            const auto answers = RightAnswers(action.a);
            for (int box : open)
                if (answers.contains(box))
                    TypeInto(box, answers[box]);
            break;
        }
        case Kind::RightBox:
        case Kind::NearMiss: {
            const auto answers = RightAnswers(action.a);
            if (answers.isEmpty() || open.isEmpty())
                break;
            const int box = open[static_cast<qsizetype>(action.b % open.size())];
            // A box that has no answer gives an empty string here, and typing that erases the box.
            const QString right = answers.value(box);
            // The slip depends on a / 3, the writing on a itself. With a = 30, Slip receives 10,
            // and 10 % 9 = 1 puts a space in front.
            TypeInto(box, action.kind == Kind::RightBox ? right : Slip(right, action.a / 3));
            break;
        }
        case Kind::Noise:
            if (!open.isEmpty())
                TypeInto(open[static_cast<qsizetype>(action.b % open.size())], action.text);
            break;
        case Kind::Frozen: {
            const QList<int> frozen =
                Boxes([](const test::ModelBoard& b, int i) { return b.readOnly[static_cast<std::size_t>(i)]; });
            if (!frozen.isEmpty())
                TypeInto(frozen[static_cast<qsizetype>(action.b % frozen.size())], action.text);
            break;
        }
        case Kind::Erase:
            // The choice covers the read-only boxes as well, where the erasure must have no
            // effect.
            if (!visible.isEmpty())
                TypeInto(visible[static_cast<qsizetype>(action.b % visible.size())], QString());
            break;
        case Kind::LongPaste:
            if (!visible.isEmpty())
                Paste(visible[static_cast<qsizetype>(action.b % visible.size())],
                      QString(100000, QChar(u'0' + static_cast<char16_t>(action.a % 10))));
            break;
        case Kind::ControlPaste:
            if (!visible.isEmpty())
                Paste(visible[static_cast<qsizetype>(action.b % visible.size())],
                      QStringLiteral("6x\t-1\n5\r\x01\x7f\u200b"));
            break;
        case Kind::DoubleClick:
            if (!visible.isEmpty()) {
                const int box = visible[static_cast<qsizetype>(action.b % visible.size())];
                board_.DoubleClick(F().Boxes[static_cast<std::size_t>(box)]);
                model_.DoubleClick(box);
            }
            break;
        case Kind::Valider: {
            // The state before the click is needed because the model has no return value to read
            // here: a row counts as right when Valider has moved or disappeared afterwards.
            const int top = model_.board.validerTop;
            const bool shown = model_.board.validerVisible;
            if (F().Button2->isVisible())
                board_.Click(F().Button2);
            model_.Valider();
            const bool right = model_.board.validerTop != top || !model_.board.validerVisible;
            // Valider stands at 160 for row 1 and 48 lower for each further row, so a top of 208
            // gives row 2 and 304 gives row 4. The top from before the click is used, as the model
            // has already moved the button by now.
            if (shown && right)
                ++reached.rowsPassed[(top - 160) / 48 + 1];
            else if (shown)
                ++reached.wrongRows;
            // What the flow says it decided, as a learning platform's record takes it: the model's
            // row, judged as the model judged it, the end where the model's exercise ended.
            if (shown) {
                const flow::Verdict said = F().LastVerdict();
                // With Valider at 208 before the click, the expected verdict is row 2. It is wrong
                // if the button stays there, right if it moves, and both right and finished if it
                // disappears.
                const flow::Verdict expected{(top - 160) / 48 + 1, right, !model_.board.validerVisible};
                if (said.row != expected.row || said.right != expected.right || said.finished != expected.finished)
                    failure_ = QStringLiteral("Valider decided row %1 %2%3, expected row %4 %5%6")
                                   .arg(said.row)
                                   .arg(said.right ? "right" : "wrong", said.finished ? ", finished" : "")
                                   .arg(expected.row)
                                   .arg(expected.right ? "right" : "wrong", expected.finished ? ", finished" : "");
            }
            break;
        }
        case Kind::Nouvelle: {
            // A copy, since the click makes the window draw a new exercise over the old one. The
            // model doesn't draw: it is handed the window's exercise, so Compare couldn't notice a
            // bad draw and CheckDraw has to. CheckDraw reads the model's exerciseLevel and
            // therefore comes after NewStatement.
            const Exercise before = F().Exercise;
            board_.Click(F().Button1);
            model_.NewStatement(F().Exercise);
            CheckDraw(before, F().Exercise);
            break;
        }
        case Kind::Ok:
            if (F().Button3->isVisible()) {
                board_.Click(F().Button3);
                model_.Ok();
            }
            break;
        case Kind::Level:
            TypeLevel(action.text);
            break;
        case Kind::LevelPick: {
            QTest::keyClick(F().ComboBox1->lineEdit(), action.a % 2 ? Qt::Key_Down : Qt::Key_Up);
            const QString now = F().ComboBox1->currentText();
            // At either end of the list the arrow key may change nothing, and the model is told
            // only of a real change.
            if (now != comboText_)
                model_.LevelText(now);
            comboText_ = now;
            break;
        }
        case Kind::Resize:
            // Asks for a width of 700 to 1599 and a height of 400 to 999. The model isn't told, so
            // nothing that Compare looks at may depend on the window's size.
            F().resize(700 + static_cast<int>(action.a % 900), 400 + static_cast<int>(action.b % 600));
            QApplication::processEvents();
            break;
        }
    }

    // Checks the numbers of a new statement against the rules for its level: odd levels have no
    // negative number, and levels above 2 have a second product.
    void CheckDraw(const Exercise& before, const Exercise& e)
    {
        const auto level = model_.board.exerciseLevel;
        auto bad = [](int factor, int a, int b, bool positive) {
            // The size of a number is checked without its sign: 2 to 11 for a factor, 1 to 11 for
            // a term. A factor of -4 passes at level 4 but fails at level 3, where positive is
            // set.
            auto out = [](int n, int low) { return std::abs(n) < low || std::abs(n) > 11; };
            return out(factor, 2) || out(a, 1) || out(b, 1) || (positive && (factor < 0 || a < 0 || b < 0));
        };
        if (bad(e.Factor1, e.First1, e.Second1, level % 2 == 1))
            failure_ = QStringLiteral("first product drawn out of its range");
        if (level > 2 && bad(e.Factor2, e.First2, e.Second2, level % 2 == 1))
            failure_ = QStringLiteral("second product drawn out of its range");
        // At levels 1 and 2 the second product isn't drawn, and the values left from the exercise
        // before must stay as they are.
        if (level <= 2 && (e.Factor2 != before.Factor2 || e.First2 != before.First2 || e.Second2 != before.Second2 ||
                           e.XFirst2 != before.XFirst2))
            failure_ = QStringLiteral("a one-product draw changed the second product");
    }

    QString Compare()
    {
        if (!failure_.isEmpty())
            return failure_;
        const auto& m = model_.board;
        TForm1& f = F();
        for (std::size_t i = 1; i <= 14; ++i) {
            TEdit* box = f.Boxes[i];
            const QString name = QStringLiteral("Edit%1").arg(i);
            // isVisibleTo asks whether the box would show if the form did, so the answer doesn't
            // depend on the form itself being on screen.
            if (box->isVisibleTo(&f) != m.visible[i])
                return name + QStringLiteral(" shown: %1, expected %2").arg(box->isVisibleTo(&f)).arg(m.visible[i]);
            if (box->geometry() != geometry_[i])
                return name + QStringLiteral(" moved");
            // A hidden box is compared no further: its text, colour and read-only state may differ
            // from the model's until it shows. Its place has already been checked above.
            if (!m.visible[i])
                continue;
            if (box->isReadOnly() != m.readOnly[i])
                return name + QStringLiteral(" read-only: %1, expected %2").arg(box->isReadOnly()).arg(m.readOnly[i]);
            if (box->Color() != m.colour[i])
                return name + QStringLiteral(" colour %1, expected %2")
                                  .arg(box->Color() == WrongColour ? "pink" : "window",
                                       m.colour[i] == WrongColour ? "pink" : "window");
            if (box->text() != m.text[i])
                return name +
                       QStringLiteral(" holds \"%1\", expected \"%2\"").arg(box->text().left(40), m.text[i].left(40));
        }
        for (std::size_t i = 1; i <= 18; ++i)
            if (f.Symbols[i]->isVisibleTo(&f) != m.symbol[i])
                return QStringLiteral("Symbols[%1] shown: %2, expected %3").arg(i).arg(!m.symbol[i]).arg(m.symbol[i]);
        if (f.Button2->isVisibleTo(&f) != m.validerVisible)
            return QStringLiteral("Valider shown: %1, expected %2").arg(!m.validerVisible).arg(m.validerVisible);
        if (f.Button2->Top() != m.validerTop)
            return QStringLiteral("Valider at %1, expected %2").arg(f.Button2->Top()).arg(m.validerTop);
        if (f.Image1->isVisibleTo(&f) != m.bubble || f.Button3->isVisibleTo(&f) != m.bubble)
            return QStringLiteral("bubble shown: %1, expected %2").arg(!m.bubble).arg(m.bubble);
        if (f.conseil->text() != m.advice)
            return QStringLiteral("bubble says \"%1\", expected \"%2\"").arg(f.conseil->text(), m.advice);
        if (f.consigne->text() != m.statement)
            return QStringLiteral("statement \"%1\", expected \"%2\"").arg(f.consigne->text(), m.statement);
        if (f.Level != m.level)
            return QStringLiteral("level %1, expected %2").arg(f.Level).arg(m.level);
        if (board_.errors != m.errors)
            return QStringLiteral("error box said [%1], expected [%2]")
                .arg(board_.errors.join(u'|'), m.errors.join(u'|'));
        // Do empties focusBox before each action, so it holds a value only if the model has placed
        // the focus during this one. The form's focusWidget is the child that has or would get the
        // focus, which works even when the window isn't active.
        if (m.focusBox && f.focusWidget() != f.Boxes[static_cast<std::size_t>(*m.focusBox)])
            return QStringLiteral("focus on %1, expected Edit%2")
                .arg(f.focusWidget() ? f.focusWidget()->objectName() : QStringLiteral("nothing"))
                .arg(*m.focusBox);
        return {};
    }

    unsigned seed_;
    Board board_;
    ReferenceModel model_;
    // Indexed by box number like Boxes, with entry 0 unused.
    std::array<QRect, 15> geometry_;
    // The level text last seen by the model. It tells a real change from a key that changed
    // nothing.
    QString comboText_;
    QString failure_;
};

struct Outcome {
    int failedAt = -1; // index into the played list; -1: no failure
    QString why;
};

// Each call builds a new window and a new model, so a replay starts from the same state as the
// first run. It stops at the first difference, since after that the two no longer share a state to
// compare.
Outcome Play(unsigned seed, const std::vector<Action>& actions)
{
    Run run(seed);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const QString why = run.Play(actions[i]);
        if (!why.isEmpty())
            return {static_cast<int>(i), why};
    }
    return {};
}

// Removes actions while the run still fails, halving the chunks as it goes.
std::vector<int> Shrink(unsigned seed, const std::vector<Action>& all, int failedAt)
{
    std::vector<int> kept;
    // Actions after the failing one were never played, so the search starts from the list up to
    // and including it.
    for (int i = 0; i <= failedAt; ++i)
        kept.push_back(i);
    QElapsedTimer timer;
    timer.start();
    auto fails = [&](const std::vector<int>& indices) {
        std::vector<Action> actions;
        for (int i : indices)
            actions.push_back(all[static_cast<std::size_t>(i)]);
        // Any failure counts, even one with another message than the first. That is why main plays
        // the final list once more to print its own reason.
        return Play(seed, actions).failedAt >= 0;
    };
    // Ten actions are tried in chunks of 5, then 2, then 1; the division then gives 0 and ends the
    // loop. The limit of two minutes is looked at between replays, so one under way still runs to
    // its end. Whenever the search stops, kept is a list that was seen to fail.
    for (std::size_t chunk = kept.size() / 2; chunk >= 1 && timer.elapsed() < 120000; chunk /= 2) {
        for (std::size_t start = 0; start < kept.size() && timer.elapsed() < 120000;) {
            std::vector<int> candidate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(start));
            // The last chunk may be shorter than the others; min keeps the iterator from going
            // past the end.
            candidate.insert(candidate.end(),
                             kept.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, kept.size())),
                             kept.end());
            // After a removal start stays where it is, because the actions that followed have
            // moved up to that place. Only a chunk that the failure needs is stepped over.
            if (!candidate.empty() && fails(candidate))
                kept = candidate;
            else
                start += chunk;
        }
    }
    return kept;
}

} // namespace

int main(int argc, char** argv)
{
    // This has to come before QApplication is built, as Qt chooses its platform plugin there. A
    // platform already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    unsigned firstSeed = 1, seeds = 10;
    int steps = 2000;
    // Empty means that the option wasn't given and the whole list is played, which differs from a
    // given list with nothing in it.
    std::optional<std::vector<int>> only;
    const QStringList args = QApplication::arguments();
    // Options are read in pairs of name and value. A last option without a value is ignored, and
    // an unknown one is passed over with its value.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--seeds") {
            // "5:20" runs the seeds 5 to 24; "5" alone runs just that one.
            const auto parts = args[i + 1].split(u':');
            firstSeed = parts.value(0).toUInt();
            seeds = parts.value(1, QStringLiteral("1")).toUInt();
        } else if (args[i] == "--seed") {
            firstSeed = args[i + 1].toUInt();
            seeds = 1;
        } else if (args[i] == "--steps") {
            steps = args[i + 1].toInt();
        } else if (args[i] == "--only") {
            only.emplace();
            for (const auto& n : args[i + 1].split(u',', Qt::SkipEmptyParts))
                only->push_back(n.toInt());
        }
    }

    int passed = 0, failed = 0;
    long long actionsRun = 0;
    for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        const std::vector<Action> all = Generate(seed, steps);
        std::vector<Action> played;
        // The indices count in the full generated list, so --steps must be larger than the highest
        // of them; at throws otherwise.
        if (only)
            for (int i : *only)
                played.push_back(all.at(static_cast<std::size_t>(i)));
        else
            played = all;
        const Outcome outcome = Play(seed, played);
        // The failing action was played too: a failure at index 7 counts as 8 actions.
        actionsRun += outcome.failedAt >= 0 ? outcome.failedAt + 1 : static_cast<long long>(played.size());
        if (outcome.failedAt < 0) {
            ++passed;
            continue;
        }
        ++failed;
        std::printf("seed %u: after action %d: %s\n", seed, outcome.failedAt, qPrintable(outcome.why));
        // With --only, failedAt is an index into the chosen actions, while Shrink expects one into
        // the full list. A replayed selection is therefore reported but not shortened.
        if (only)
            continue;
        const std::vector<int> shortest = Shrink(seed, all, outcome.failedAt);
        std::printf("shortest list of actions that fails (%zu):\n", shortest.size());
        QStringList indices;
        for (int i : shortest) {
            std::printf("  %d: %s\n", i, qPrintable(Describe(all[static_cast<std::size_t>(i)])));
            indices << QString::number(i);
        }
        std::vector<Action> shrunk;
        for (int i : shortest)
            shrunk.push_back(all[static_cast<std::size_t>(i)]);
        std::printf("  fails with: %s\n", qPrintable(Play(seed, shrunk).why));
        // The indices refer to the list that this seed gives, so the command repeats the number of
        // steps to make Generate produce every action named.
        std::printf("replay: %s --seed %u --steps %d --only %s\n", argv[0], seed, steps,
                    qPrintable(indices.join(u',')));
    }
    std::printf("model-based runs: %lld actions over %u seeds; rows passed: %lld, %lld, %lld, %lld; wrong rows: %lld\n",
                actionsRun, seeds, reached.rowsPassed[1], reached.rowsPassed[2], reached.rowsPassed[3],
                reached.rowsPassed[4], reached.wrongRows);
    std::printf("%d passed, %d failed\n", passed, failed);
    // The exit status is 0 only if no seed failed, which is how a test runner learns the result.
    return failed == 0 ? 0 : 1;
}
