// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own cos, sin and pow against MPFR's correctly rounded results,
// on every input the game can give them: the cos and the sin of every drop
// angle a draw can make (all 2^24 draws), and pow(x, 0.6) on every
// Increment a game can reach (the decays from the drop's 1.2 and the
// energized 4.0) and on a sample of the doubles from 1 to 4 with the edge
// cases. Prints what it checked, how many differ and how many the C library
// rounds otherwise; exits 1 when the game's function is not correctly
// rounded anywhere.
//
//   zonkball-maths-check [--pow-samples N]
#include <mpfr.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/Maths.h"
#include "base/RandomSource.h"
#include "board/Board.h"

namespace {

using zonkball::Board;

constexpr double WallDecay = Board::WallDecay;
constexpr std::uint32_t Draws = std::uint32_t(1) << 24;

// MPFR's result of f at 53 bits, rounded to nearest: the correctly rounded double.
class Reference {
public:
    Reference() {
        mpfr_init2(in_, 53);
        mpfr_init2(in2_, 53);
        mpfr_init2(out_, 53);
    }
    // One a thread: MPFR's caches of its constants are the thread's, and go with it.
    ~Reference() {
        mpfr_clear(in_);
        mpfr_clear(in2_);
        mpfr_clear(out_);
        mpfr_free_cache();
    }
    double cos(double x) { return unary(mpfr_cos, x); }
    double sin(double x) { return unary(mpfr_sin, x); }
    double pow(double x, double y) {
        mpfr_set_d(in_, x, MPFR_RNDN);
        mpfr_set_d(in2_, y, MPFR_RNDN);
        mpfr_subnormalize(out_, mpfr_pow(out_, in_, in2_, MPFR_RNDN), MPFR_RNDN);
        return mpfr_get_d(out_, MPFR_RNDN);
    }

private:
    double unary(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x) {
        mpfr_set_d(in_, x, MPFR_RNDN);
        f(out_, in_, MPFR_RNDN);
        return mpfr_get_d(out_, MPFR_RNDN);
    }
    mpfr_t in_, in2_, out_;
};

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Tally {
    std::atomic<long> checked{0}, wrong{0}, libraryOtherwise{0};
    std::atomic<double> firstWrong{0};
};

void report(const char* what, const Tally& t) {
    std::printf("%s: %ld checked, %ld not correctly rounded, %ld where the C library rounds otherwise\n", what,
                t.checked.load(), t.wrong.load(), t.libraryOtherwise.load());
    if (t.wrong > 0) std::printf("  first wrong at %a\n", t.firstWrong.load());
}

// The argument of the drop's cos or sin for the k-th possible draw.
double dropArgument(std::uint32_t k) { return Board::dropArgument(zonkball::RandomSource::drawOf(k), Board::DesignedPi); }

void checkAngles(unsigned threads) {
    Tally cosines, sines;
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < threads; ++w)
        workers.emplace_back([&, w] {
            Reference mpfr;
            for (std::uint32_t k = w; k < Draws; k += threads) {
                const double x = dropArgument(k);
                // Equal draws give equal angles: each argument once.
                if (k > 0 && dropArgument(k - 1) == x) continue;
                const double c = mpfr.cos(x), s = mpfr.sin(x);
                ++cosines.checked;
                ++sines.checked;
                if (!same(zonkball::maths::cos(x), c) && !cosines.wrong++) cosines.firstWrong = x;
                if (!same(zonkball::maths::sin(x), s) && !sines.wrong++) sines.firstWrong = x;
                if (!same(std::cos(x), c)) ++cosines.libraryOtherwise;
                if (!same(std::sin(x), s)) ++sines.libraryOtherwise;
            }
        });
    for (std::thread& t : workers) t.join();
    report("cos of the drop angles", cosines);
    report("sin of the drop angles", sines);
    if (cosines.wrong || sines.wrong) std::exit(1);
}

void checkPow(unsigned threads, long samples) {
    // The Increments a game reaches: the drop's 1.2 and the energized 4.0,
    // then each bounce's decay, until the decay stands still.
    std::set<double> inputs;
    for (double x : {Board::DropIncrement, Board::EnergizedIncrement}) {
        while (inputs.insert(x).second) x = zonkball::maths::pow(x, WallDecay);
    }
    const std::size_t reachable = inputs.size();
    // Edge cases: the ends, a few ulps from 1, the powers of two between.
    for (double x : {1.0, 2.0, 4.0, 1.2}) {
        double up = x, down = x;
        for (int i = 0; i < 64; ++i) {
            inputs.insert(up = std::nextafter(up, 8.0));
            if (down > 1) inputs.insert(down = std::nextafter(down, 0.0));
        }
    }
    std::vector<double> all(inputs.begin(), inputs.end());
    std::mt19937_64 bits(20270102);
    std::uniform_real_distribution<double> between(1.0, 4.0);
    for (long i = 0; i < samples; ++i) all.push_back(between(bits));
    Tally tally;
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < threads; ++w)
        workers.emplace_back([&, w] {
            Reference mpfr;
            for (std::size_t i = w; i < all.size(); i += threads) {
                const double x = all[i];
                const double p = mpfr.pow(x, WallDecay);
                ++tally.checked;
                if (!same(zonkball::maths::pow(x, WallDecay), p) && !tally.wrong++) tally.firstWrong = x;
                if (!same(std::pow(x, WallDecay), p)) ++tally.libraryOtherwise;
            }
        });
    for (std::thread& t : workers) t.join();
    std::printf("pow(x, 0.6): the %zu Increments a game reaches, the edge cases and %ld samples from 1 to 4\n",
                reachable, samples);
    report("pow(x, 0.6)", tally);
    if (tally.wrong) std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    long samples = 4'000'000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pow-samples") == 0 && i + 1 < argc) {
            samples = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: %s [--pow-samples N]\n", argv[0]);
            return 2;
        }
    }
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const auto start = std::chrono::steady_clock::now();
    checkAngles(threads);
    const auto angles = std::chrono::steady_clock::now();
    checkPow(threads, samples);
    const auto end = std::chrono::steady_clock::now();
    using Seconds = std::chrono::duration<double>;
    std::printf("%u threads: the angles %.1f s, pow %.1f s\n", threads, Seconds(angles - start).count(),
                Seconds(end - angles).count());
    return 0;
}
