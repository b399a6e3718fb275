// SPDX-License-Identifier: GPL-3.0-or-later
// The game's number rules, its random source and its tick schedule.
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>

#include "base/Numbers.h"
#include "base/RandomSource.h"
#include "board/TickSchedule.h"

namespace zonkball {
namespace {

TEST(Numbers, CIntRoundsHalfToEven) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {28.5, 28}, {-0.5, 0},
                                            {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (auto [x, expected] : cases) EXPECT_EQ(CInt(x), expected) << x;
}

TEST(Numbers, PixelsRoundToEvenAndStopFarBeyondAnyScreen) {
    EXPECT_EQ(pixel(281.5), 282);
    EXPECT_EQ(pixel(282.5), 282);
    EXPECT_EQ(pixel(-0.5), 0);
    EXPECT_EQ(pixel(1e30), 1'000'000);
    EXPECT_EQ(pixel(-1e30), -1'000'000);
    EXPECT_EQ(pixel(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(px(7000), 467);
    EXPECT_EQ(twips(467, 7000), 7000);  // the value it was set from, while it lands on the same pixel
    EXPECT_EQ(twips(468, 7000), 7020);
}

TEST(Numbers, IntIsTheFloor) {
    EXPECT_EQ(Int(1.999), 1);
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(3), 3);
}

TEST(Numbers, SngRoundsOnceFromTheExactDoubleSum) {
    // float + float would round 16777216 + 1 to 16777216 before adding the
    // next 1; the widened sum keeps both.
    const float big = 16777216.0f, one = 1.0f;
    EXPECT_EQ(Sng(double(big) + one + one), 16777218.0f);
    EXPECT_EQ(Sng(0.1), 0.1f);
}

TEST(RandomSource, DrawsLieInTheHalfOpenUnitInterval) {
    RandomSource rnd(12345);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float r = rnd.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    RandomSource a(7), b(7);
    EXPECT_EQ(a.next(), b.next());  // the same seed, the same game
}

TEST(TickSchedule, AOneMillisecondRequestRunsAtSixtyFourTicksASecond) {
    EXPECT_EQ(deliveredPeriod(1), 15'625'000);
    EXPECT_EQ(deliveredPeriod(600), 600'000'000);
    TickSchedule s;
    s.start(1000, deliveredPeriod(1));
    // Serve every deadline on time for one second: exactly 64 ticks, the
    // last on the second.
    std::int64_t at = 1000;
    int ticks = 0;
    while (true) {
        at = s.nextDeadline(at);
        if (at > 1000 + NanosPerSecond) break;
        ++ticks;
    }
    EXPECT_EQ(ticks, 64);
    EXPECT_EQ(s.nextDeadline(1000 + NanosPerSecond - 1), 1000 + NanosPerSecond);
}

TEST(TickSchedule, LateTicksDoNotDriftAndMissedOnesAreDropped) {
    TickSchedule s;
    s.start(0, MinimumTimerPeriod);
    // Served 3 ms late: the next deadline is still on the grid.
    EXPECT_EQ(s.nextDeadline(MinimumTimerPeriod + 3'000'000), 2 * MinimumTimerPeriod);
    // A 100 ms stall: the next deadline is the first one after now, not the
    // six that passed meanwhile.
    const std::int64_t now = MinimumTimerPeriod + 100'000'000;
    EXPECT_EQ(s.nextDeadline(now), 8 * MinimumTimerPeriod);
}

TEST(FrameTimer, SixtyFramesASecondRunSixtyFourTicksAndALateFrameRunsOne) {
    FrameTimer timer;
    timer.start(0, 1);
    // A 60 Hz display for ten seconds: one or two ticks a frame, 640 in all.
    int ticks = 0, most = 0;
    for (int frame = 1; frame <= 600; ++frame) {
        const int now = timer.take(std::int64_t(frame) * NanosPerSecond / 60);
        ticks += now;
        most = std::max(most, now);
    }
    EXPECT_EQ(ticks, 640);
    EXPECT_EQ(most, 2);
    // A frame 100 ms late runs one tick; the next deadline is on the grid after it.
    const std::int64_t late = 10 * NanosPerSecond + 100'000'000;
    EXPECT_EQ(timer.take(late), 1);
    EXPECT_EQ(timer.due(), 647 * MinimumTimerPeriod);
    EXPECT_EQ(timer.take(late + 1), 0);
    // Stopped, nothing is due; 600 ms from a new start, one tick.
    timer.stop();
    EXPECT_EQ(timer.take(20 * NanosPerSecond), 0);
    timer.start(0, 600);
    EXPECT_EQ(timer.take(599'999'999), 0);
    EXPECT_EQ(timer.take(600'000'000), 1);
}

}  // namespace
}  // namespace zonkball
