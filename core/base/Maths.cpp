// SPDX-License-Identifier: GPL-3.0-or-later
// Double-double arithmetic after Dekker (1971) and Knuth (TAOCP vol. 2,
// 4.2.2): exact sums and products of two doubles from ordinary additions and
// multiplications, Veltkamp's split standing in for a fused multiply-add.
// On top of it, the Taylor series of sin, cos and exp and the series of
// log through atanh, each summed in Horner's form, after reducing the
// argument with a constant (pi/2, log 2) held in three doubles.
#include "base/Maths.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace zonkball::maths {

namespace {

// A double's bits, and back (std::bit_cast, where every library has it).
std::uint64_t bitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}
double fromBits(std::uint64_t bits) {
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The value hi + lo, with |lo| at most half an ulp of hi.
struct DD {
    double hi = 0;
    double lo = 0;
};

// s + e is exactly a + b (Knuth).
DD twoSum(double a, double b) {
    const double s = a + b;
    const double bPart = s - a;
    const double aPart = s - bPart;
    return {s, (a - aPart) + (b - bPart)};
}

// The same, for |a| >= |b| (Dekker).
DD quickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a = hi + lo, each of at most 26 significant bits (Veltkamp).
void split(double a, double& hi, double& lo) {
    constexpr double Splitter = 134217729.0;  // 2^27 + 1
    const double c = Splitter * a;
    hi = c - (c - a);
    lo = a - hi;
}

// p + e is exactly a * b (Dekker).
DD twoProduct(double a, double b) {
    const double p = a * b;
    double ah = 0, al = 0, bh = 0, bl = 0;
    split(a, ah, al);
    split(b, bh, bl);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DD operator+(DD a, DD b) {
    DD s = twoSum(a.hi, b.hi);
    const DD t = twoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = quickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return quickTwoSum(s.hi, s.lo);
}

DD operator-(DD a) { return {-a.hi, -a.lo}; }
DD operator-(DD a, DD b) { return a + -b; }

DD operator*(DD a, DD b) {
    DD p = twoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return quickTwoSum(p.hi, p.lo);
}

DD operator*(DD a, double b) {
    DD p = twoProduct(a.hi, b);
    p.lo += a.lo * b;
    return quickTwoSum(p.hi, p.lo);
}

// Long division, a double of the quotient at a time.
DD operator/(DD a, DD b) {
    const double q1 = a.hi / b.hi;
    DD r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    const double q3 = r.hi / b.hi;
    return quickTwoSum(q1, q2) + DD{q3, 0};
}

DD operator/(DD a, double b) { return a / DD{b, 0}; }

constexpr DD One{1, 0};

// pi/2 and log 2, each the sum of three doubles (to some 160 bits).
constexpr double HalfPi[3] = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, -0x1.f1976b7ed8fbcp-110};
constexpr double Log2[3] = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56, 0x1.7b57a079a1934p-111};

// x - k * c for a constant c held in three doubles: exact products of the
// first two parts, so that little is lost when x is near k * c.
DD reduce(double x, double k, const double (&c)[3]) {
    DD r = DD{x, 0} - twoProduct(k, c[0]);
    r = r - twoProduct(k, c[1]);
    return r - DD{k * c[2], 0};
}

// The series' coefficients, worked out once (with the same operations on
// every machine, so the same bits): sin r and cos r for |r| <= pi/4 to
// their 31st and 30th powers, log m's atanh series to the 43rd power of s
// (|s| <= 0.172) and exp r to the 27th power (|r| <= log 2 / 2); the first
// term each leaves out is below 2^-110 of the sum.
constexpr int SinCosTerms = 16;  // the powers 0, 2, ..., 30 of r (r times them for sin)
constexpr int LogTerms = 22;     // s^0, s^2, ..., s^42, over 1, 3, ..., 43
constexpr int ExpTerms = 28;     // r^0 / 0!, ..., r^27 / 27!

struct Coefficients {
    DD sin[SinCosTerms];  // (-1)^n / (2n + 1)!
    DD cos[SinCosTerms];  // (-1)^n / (2n)!
    DD log[LogTerms];     // 1 / (2n + 1)
    DD exp[ExpTerms];     // 1 / n!
};

const Coefficients& coefficients() {
    static const Coefficients c = [] {
        Coefficients made;
        DD inverseFactorial[2 * SinCosTerms + 2];
        inverseFactorial[0] = One;
        for (int n = 1; n < 2 * SinCosTerms + 2; ++n) inverseFactorial[n] = inverseFactorial[n - 1] / double(n);
        for (int n = 0; n < SinCosTerms; ++n) {
            const double sign = n % 2 == 0 ? 1 : -1;
            made.sin[n] = inverseFactorial[2 * n + 1] * sign;
            made.cos[n] = inverseFactorial[2 * n] * sign;
        }
        for (int n = 0; n < LogTerms; ++n) made.log[n] = One / double(2 * n + 1);
        for (int n = 0; n < ExpTerms; ++n) made.exp[n] = inverseFactorial[n];
        return made;
    }();
    return c;
}

// The sum of a[n] x^n, n from 0 to `terms` - 1, in Horner's form.
DD horner(const DD* a, int terms, DD x) {
    DD t = a[terms - 1];
    for (int n = terms - 2; n >= 0; --n) t = t * x + a[n];
    return t;
}

DD sinSeries(DD r) { return r * horner(coefficients().sin, SinCosTerms, r * r); }
DD cosSeries(DD r) { return horner(coefficients().cos, SinCosTerms, r * r); }

// Beyond this the reduction by multiples of pi/2 loses what it keeps; the
// game never goes there (a drop's angle is under pi), but a restored state
// can: there the argument is first taken modulo the double nearest 2 pi,
// exactly, so that every machine still gives the same bits.
constexpr double ReductionLimit = 0x1p40;

// The quadrant (0 to 3) of x and what is left of it within the quadrant.
DD quadrant(double x, int& q) {
    if (!(std::fabs(x) < ReductionLimit)) x = std::fmod(x, 4 * HalfPi[0]);
    const double k = std::nearbyint(x * (1 / HalfPi[0]));
    const double kMod4 = k - 4 * std::floor(k / 4);
    q = int(kMod4);
    return reduce(x, k, HalfPi);
}

// 2^e as a double, for -1022 <= e <= 1023.
double powerOfTwo(int e) { return fromBits(std::uint64_t(e + 1023) << 52); }

// x * 2^e for any e the rules can meet, in steps that stay exact while the
// result is a normal number.
double scaled(double x, int e) {
    while (e > 1023) {
        x *= powerOfTwo(1023);
        e -= 1023;
    }
    while (e < -1022) {
        x *= powerOfTwo(-1022);
        e += 1022;
    }
    return x * powerOfTwo(e);
}

// log x for a positive, finite x: log m + e log 2 with x = m 2^e and
// m in [sqrt(1/2), sqrt(2)); log m = 2 atanh s with s = (m - 1) / (m + 1).
DD logOf(double x) {
    int e = 0;
    if (x < std::numeric_limits<double>::min()) {  // a subnormal: made normal first
        x *= 0x1p54;
        e -= 54;
    }
    const std::uint64_t bits = bitsOf(x);
    e += int((bits >> 52) & 0x7ff) - 1023;
    double m = fromBits((bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1023) << 52));
    if (m > 0x1.6a09e667f3bcdp+0) {  // sqrt(2)
        m /= 2;
        ++e;
    }
    const DD s = DD{m - 1, 0} / twoSum(m, 1);  // m - 1 is exact
    const DD logM = s * horner(coefficients().log, LogTerms, s * s) * 2.0;
    return DD{Log2[0], Log2[1]} * double(e) + DD{Log2[2] * e, 0} + logM;
}

// exp t, as a double-double of the form (hi + lo) 2^k: t = k log 2 + r with
// |r| <= log 2 / 2, and exp r.
DD expOf(DD t, int& k) {
    const double kd = std::nearbyint(t.hi / Log2[0]);
    k = int(kd);
    const DD r = t - (twoProduct(kd, Log2[0]) + twoProduct(kd, Log2[1]) + DD{kd * Log2[2], 0});
    return horner(coefficients().exp, ExpTerms, r);
}

}  // namespace

double sin(double x) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return x;  // keeps the sign of zero
    int q = 0;
    const DD r = quadrant(x, q);
    switch (q) {
    case 0: return sinSeries(r).hi;
    case 1: return cosSeries(r).hi;
    case 2: return -sinSeries(r).hi;
    default: return -cosSeries(r).hi;
    }
}

double cos(double x) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    int q = 0;
    const DD r = quadrant(x, q);
    switch (q) {
    case 0: return cosSeries(r).hi;
    case 1: return -sinSeries(r).hi;
    case 2: return -cosSeries(r).hi;
    default: return sinSeries(r).hi;
    }
}

double pow(double x, double y) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    if (std::isnan(x) || std::isnan(y)) return y == 0 ? 1 : std::numeric_limits<double>::quiet_NaN();
    if (y == 0 || x == 1) return 1;
    if (x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return y > 0 ? 0 : Infinity;
    if (x == Infinity) return y > 0 ? Infinity : 0;
    if (std::isinf(y)) return (x > 1) == (y > 0) ? Infinity : 0;
    const DD t = logOf(x) * y;
    // Far past the doubles either way.
    if (t.hi > 710) return Infinity;
    if (t.hi < -746) return 0;
    int k = 0;
    const DD e = expOf(t, k);
    return scaled(e.hi + e.lo, k);
}

}  // namespace zonkball::maths
