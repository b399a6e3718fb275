// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own cos, sin and pow beside the C library's, on the inputs the
// game gives them: a drop's angles (a draw's worth of them in turn) and a
// bounce's decay of the Increment.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "base/Maths.h"
#include "base/RandomSource.h"
#include "board/Board.h"

namespace {

using zonkball::Board;

// A thousand drop arguments spread over the draws, as the drop computes them.
std::vector<double> dropArguments() {
    std::vector<double> arguments;
    for (std::uint32_t k = 0; k < (1u << 24); k += (1u << 24) / 1000)
        arguments.push_back(Board::dropArgument(zonkball::RandomSource::drawOf(k), Board::DesignedPi));
    return arguments;
}

template <double (*F)(double)>
void dropAngles(benchmark::State& state) {
    const std::vector<double> arguments = dropArguments();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(F(arguments[i]));
        i = (i + 1) % arguments.size();
    }
}

template <double (*F)(double, double)>
void decays(benchmark::State& state) {
    double x = Board::EnergizedIncrement;
    for (auto _ : state) {
        x = F(x, Board::WallDecay);
        if (x < 1.0001) x = Board::EnergizedIncrement;
        benchmark::DoNotOptimize(x);
    }
}

double libraryCos(double x) { return std::cos(x); }
double librarySin(double x) { return std::sin(x); }
double libraryPow(double x, double y) { return std::pow(x, y); }

void BM_MathsCos(benchmark::State& s) { dropAngles<zonkball::maths::cos>(s); }
void BM_LibraryCos(benchmark::State& s) { dropAngles<libraryCos>(s); }
void BM_MathsSin(benchmark::State& s) { dropAngles<zonkball::maths::sin>(s); }
void BM_LibrarySin(benchmark::State& s) { dropAngles<librarySin>(s); }
void BM_MathsPow(benchmark::State& s) { decays<zonkball::maths::pow>(s); }
void BM_LibraryPow(benchmark::State& s) { decays<libraryPow>(s); }

BENCHMARK(BM_MathsCos);
BENCHMARK(BM_LibraryCos);
BENCHMARK(BM_MathsSin);
BENCHMARK(BM_LibrarySin);
BENCHMARK(BM_MathsPow);
BENCHMARK(BM_LibraryPow);

}  // namespace
