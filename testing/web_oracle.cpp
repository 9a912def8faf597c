// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The oracle of the page's play test: the desktop's reference model of the window, driven by
// one action per line on standard input (JSON), answering each with the board the model says
// the page must show (JSON, one line). The exercises are drawn as the desktop draws them, from
// the seed the page is given.
//
//   {"seed": 4217}                          the seed of the page's generator
//   {}                                      nothing done: the board as it stands
//   {"do": "level", "text": "3"}            the level box's text changed
//   {"do": "new"} {"do": "valider"} {"do": "ok"}
//   {"do": "new", "exercise": {"Factor1": 3, "First1": 2, ...}}   the exercise the page drew
//   {"do": "hint", "box": 7}                a double-click or F1 on a box
//   {"do": "type", "box": 2, "text": "2x"}  a box's text typed

#include "model/exercise.h"
#include "runtime/random.h"
#include "testing/reference_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdint>

#include <iostream>
#include <memory>
#include <string>

namespace {

using algebrino::test::ModelBoard;
using algebrino::test::ReferenceModel;

QJsonArray Flags(const bool* flags, int from, int to)
{
    QJsonArray array;
    for (int i = from; i <= to; ++i)
        array.append(flags[i]);
    return array;
}

// Right texts for the boxes of the open row, so that the driver can type them.
QJsonObject RightAnswers(const ModelBoard& b, int choice)
{
    QJsonObject answers;
    const auto right = ReferenceModel::RightAnswers(b, static_cast<quint32>(choice));
    for (auto i = right.begin(); i != right.end(); ++i)
        answers[QString::number(i.key())] = i.value();
    return answers;
}

QJsonObject Board(const ModelBoard& b, int choice)
{
    QJsonObject board;
    board[QStringLiteral("level")] = b.level;
    board[QStringLiteral("statement")] = b.exerciseDrawn ? b.statement : QString();
    QJsonArray text, colour;
    for (int i = 1; i <= 14; ++i) {
        text.append(b.text[static_cast<std::size_t>(i)]);
        colour.append(b.colour[static_cast<std::size_t>(i)] == algebrino::WrongColour ? QStringLiteral("wrong")
                                                                                      : QStringLiteral("window"));
    }
    board[QStringLiteral("text")] = text;
    board[QStringLiteral("colour")] = colour;
    board[QStringLiteral("visible")] = Flags(b.visible.data(), 1, 14);
    board[QStringLiteral("readOnly")] = Flags(b.readOnly.data(), 1, 14);
    board[QStringLiteral("symbols")] = Flags(b.symbol.data(), 1, 18);
    board[QStringLiteral("valider")] = b.validerVisible;
    board[QStringLiteral("validerTop")] = b.validerTop;
    board[QStringLiteral("bubble")] = b.bubble;
    board[QStringLiteral("advice")] = b.advice;
    board[QStringLiteral("focus")] = b.focusBox ? QJsonValue(*b.focusBox) : QJsonValue();
    board[QStringLiteral("errors")] = QJsonArray::fromStringList(b.errors);
    board[QStringLiteral("right")] = RightAnswers(b, choice);
    return board;
}

} // namespace

int main()
{
    ReferenceModel model;
    std::unique_ptr<algebrino::RandomSource> random;
    std::string line;
    int choice = 0;
    while (std::getline(std::cin, line)) {
        const QJsonObject action = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        if (action.contains(QStringLiteral("seed"))) {
            random = std::make_unique<algebrino::SeededRandomSource>(
                static_cast<std::uint32_t>(action[QStringLiteral("seed")].toDouble()));
        } else if (action.contains(QStringLiteral("do"))) {
            const QString what = action[QStringLiteral("do")].toString();
            const int box = action[QStringLiteral("box")].toInt();
            if (what == QLatin1String("level")) {
                model.LevelText(action[QStringLiteral("text")].toString());
            } else if (what == QLatin1String("new")) {
                // The exercise drawn from the seed, as the desktop draws it; or the one the
                // driver read from the statement (the numbers of the products it shows, the
                // others left from the exercise before, as a drawing leaves them).
                algebrino::Exercise drawn = model.board.exercise;
                if (action.contains(QStringLiteral("exercise"))) {
                    const QJsonObject given = action[QStringLiteral("exercise")].toObject();
                    const auto field = [&](const char* name, std::int16_t& value) {
                        if (given.contains(QLatin1String(name)))
                            value = static_cast<std::int16_t>(given[QLatin1String(name)].toInt());
                    };
                    const auto flag = [&](const char* name, bool& value) {
                        if (given.contains(QLatin1String(name)))
                            value = given[QLatin1String(name)].toBool();
                    };
                    field("Factor1", drawn.Factor1);
                    field("First1", drawn.First1);
                    field("Second1", drawn.Second1);
                    flag("XFirst1", drawn.XFirst1);
                    field("Factor2", drawn.Factor2);
                    field("First2", drawn.First2);
                    field("Second2", drawn.Second2);
                    flag("XFirst2", drawn.XFirst2);
                } else if (random) {
                    algebrino::DrawExercise(drawn, model.board.level, *random);
                } else {
                    std::cerr << "web_oracle: neither a seed nor the exercise before a statement\n";
                    return 2;
                }
                model.NewStatement(drawn);
            } else if (what == QLatin1String("valider")) {
                model.Valider();
            } else if (what == QLatin1String("ok")) {
                model.Ok();
            } else if (what == QLatin1String("hint")) {
                model.DoubleClick(box);
            } else if (what == QLatin1String("type")) {
                model.Typed(box, action[QStringLiteral("text")].toString());
            } else {
                std::cerr << "web_oracle: unknown action " << line << '\n';
                return 2;
            }
        }
        choice = action[QStringLiteral("choice")].toInt();
        std::cout << QJsonDocument(Board(model.board, choice)).toJson(QJsonDocument::Compact).toStdString()
                  << std::endl;
    }
    return 0;
}
