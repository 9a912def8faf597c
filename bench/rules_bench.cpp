// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules, without a window: drawing, formatting and the four checks.
#include "checking/checks.h"
#include "model/exercise.h"
#include "model/texts.h"
#include "testing/fake_box.h"
#include "testing/random.h"

#include <benchmark/benchmark.h>

using namespace algebrino;

namespace {

// Times the drawing of an exercise, the writing of its texts and the four answer checks, on boxes
// held in memory. The statement and the checks work on the numbers of this exercise,
// -3(2x-5)+4(7+x), two of the checks taking them as literals. The boxes are filled before the
// timed loop, so that only the call is measured. The texts typed below are right answers to it:
// after a change here they must change too, or the checks would time refusals.
const Exercise exercise{-3, 2, -5, true, 4, 7, 1, false};

void BM_DrawExercise(benchmark::State& state)
{
    // Made outside the loop: the draws go on from one iteration to the next instead of starting
    // again.
    SeededRandom random(42);
    Exercise e;
    for (auto _ : state) {
        DrawExercise(e, 4, random);
        benchmark::DoNotOptimize(e);
    }
}

void BM_MonomialText(benchmark::State& state)
{
    int c = -242;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MonomialText(c, true));
        // Walks from -242 to 242 and starts again, so both signs, 0, 1 and -1 are all timed.
        c = c == 242 ? -242 : c + 1;
    }
}

void BM_StatementText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(StatementText(exercise, 4));
}

void BM_CheckDistribution(benchmark::State& state)
{
    FakeBoard board;
    const char* texts[] = {"(-3)", "2x", "+", "(-3)", "(-5)"};
    for (int i = 0; i < 5; ++i)
        board[1 + i].text = texts[i];
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckDistribution(board.table, 1, -3, 2, -5, true));
}

void BM_CheckReducedProduct(benchmark::State& state)
{
    FakeBoard board;
    board[11].text = "-6x+15";
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckReducedProduct(board.table, 11, -3, 2, -5, true));
}

void BM_CheckExpandedSum(benchmark::State& state)
{
    FakeBoard board;
    board[11].text = "-6x+15";
    board[12].text = "28+4x";
    board[13].text = "-6x+15+28+4x";
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckExpandedSum(board.table, exercise));
}

void BM_CheckReducedSum(benchmark::State& state)
{
    FakeBoard board;
    board[14].text = "43-2x";
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckReducedSum(board.table, exercise));
}

} // namespace

BENCHMARK(BM_DrawExercise);
BENCHMARK(BM_MonomialText);
BENCHMARK(BM_StatementText);
BENCHMARK(BM_CheckDistribution);
BENCHMARK(BM_CheckReducedProduct);
BENCHMARK(BM_CheckExpandedSum);
BENCHMARK(BM_CheckReducedSum);
BENCHMARK_MAIN();
