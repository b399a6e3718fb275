// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ShortestText.h"

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace zonkball {

namespace {

// p digits d (10^(p-1) <= d < 10^p) standing for d x 10^(exponent - p + 1).
struct Decimal {
    std::uint64_t digits = 0;
    int exponent = 0;
    int count = 0;
};

std::uint64_t powerOfTen(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

template <typename T>
T readBack(const char* text);
template <>
double readBack<double>(const char* text) {
    return std::strtod(text, nullptr);
}
template <>
float readBack<float>(const char* text) {
    return std::strtof(text, nullptr);
}

template <typename T>
bool readsBackAs(const Decimal& d, T value) {
    char text[48];
    std::snprintf(text, sizeof text, "%" PRIu64 "e%d", d.digits, d.exponent - d.count + 1);
    const T back = readBack<T>(text);
    return std::memcmp(&back, &value, sizeof value) == 0;
}

// The nearest decimal of `count` digits to a positive value, by the C
// library's correctly rounded printf (ties to even).
Decimal nearest(double value, int count) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", count - 1, value);
    Decimal d;
    d.count = count;
    const char* c = text;
    for (; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') d.digits = d.digits * 10 + std::uint64_t(*c - '0');
    d.exponent = std::atoi(c + 1);
    return d;
}

// The decimal one unit in its last digit away, kept at `count` digits.
Decimal step(Decimal d, int by) {
    d.digits = std::uint64_t(std::int64_t(d.digits) + by);
    if (d.digits == powerOfTen(d.count)) {
        d.digits /= 10;
        ++d.exponent;
    } else if (d.digits < powerOfTen(d.count - 1)) {
        d.digits = d.digits * 10 + 9;
        --d.exponent;
    }
    return d;
}

// The fewest digits that read back to the value: the nearest decimal of
// that many digits, or, where it misses (beside a power of two, whose
// neighbours are not as near on both sides), the one next to it that does.
template <typename T>
Decimal shortest(T magnitude) {
    constexpr int MostDigits = std::numeric_limits<T>::max_digits10;
    for (int count = 1; count < MostDigits; ++count) {
        const Decimal d = nearest(double(magnitude), count);
        if (readsBackAs(d, magnitude)) return d;
        for (const int by : {-1, 1})
            if (const Decimal next = step(d, by); readsBackAs(next, magnitude)) return next;
    }
    return nearest(double(magnitude), MostDigits);
}

// The decimal laid out in the fixed or the exponent form, whichever is
// shorter (the fixed one on a tie), after the sign. A fixed form longer than
// its digits is an integer's: of the texts that long, the value's own digits
// (the magnitude is an integer there) are the nearest.
char* layOut(char* first, char* last, bool negative, const Decimal& d, double magnitude) {
    char digits[24];
    const int n = std::snprintf(digits, sizeof digits, "%" PRIu64, d.digits);
    char scientific[48], fixed[400];
    int s = 0, f = 0;
    scientific[s++] = digits[0];
    if (n > 1) {
        scientific[s++] = '.';
        for (int i = 1; i < n; ++i) scientific[s++] = digits[i];
    }
    s += std::snprintf(scientific + s, sizeof scientific - std::size_t(s), "e%c%02d", d.exponent < 0 ? '-' : '+',
                       d.exponent < 0 ? -d.exponent : d.exponent);
    if (d.exponent > n - 1 && d.exponent < 330) {
        f = std::snprintf(fixed, sizeof fixed, "%.0f", magnitude);
    } else if (d.exponent >= n - 1) {
        for (int i = 0; i < n; ++i) fixed[f++] = digits[i];
        for (int i = 0; i < d.exponent - n + 1; ++i) fixed[f++] = '0';
    } else if (d.exponent >= 0) {
        for (int i = 0; i < n; ++i) {
            fixed[f++] = digits[i];
            if (i == d.exponent) fixed[f++] = '.';
        }
    } else {
        fixed[f++] = '0';
        fixed[f++] = '.';
        for (int i = 0; i < -d.exponent - 1; ++i) fixed[f++] = '0';
        for (int i = 0; i < n; ++i) fixed[f++] = digits[i];
    }
    const char* text = f <= s ? fixed : scientific;
    const int length = f <= s ? f : s;
    if (last - first < length + (negative ? 1 : 0)) return first;
    char* out = first;
    if (negative) *out++ = '-';
    std::memcpy(out, text, std::size_t(length));
    return out + length;
}

template <typename T>
char* own(char* first, char* last, T value) {
    const bool negative = std::signbit(value);
    if (value == 0) return layOut(first, last, negative, Decimal{0, 0, 1}, 0);
    const T magnitude = negative ? -value : value;
    return layOut(first, last, negative, shortest(magnitude), double(magnitude));
}

}  // namespace

char* writeShortestOwn(char* first, char* last, double value) { return own(first, last, value); }
char* writeShortestOwn(char* first, char* last, float value) { return own(first, last, value); }

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
char* writeShortest(char* first, char* last, double value) {
    const std::to_chars_result r = std::to_chars(first, last, value);
    return r.ec == std::errc() ? r.ptr : first;
}
char* writeShortest(char* first, char* last, float value) {
    const std::to_chars_result r = std::to_chars(first, last, value);
    return r.ec == std::errc() ? r.ptr : first;
}
bool readNumber(const char* first, const char* last, double& value) {
    const std::from_chars_result r = std::from_chars(first, last, value);
    return r.ec == std::errc() && r.ptr == last;
}
#else
char* writeShortest(char* first, char* last, double value) { return own(first, last, value); }
char* writeShortest(char* first, char* last, float value) { return own(first, last, value); }
bool readNumber(const char* first, const char* last, double& value) {
    // The C library's correctly rounded strtod, on what from_chars would take.
    char text[512];
    const std::size_t n = std::size_t(last - first);
    if (n == 0 || n >= sizeof text) return false;
    for (const char* c = first; c < last; ++c)
        if (!((*c >= '0' && *c <= '9') || *c == '.' || *c == 'e' || *c == 'E' || *c == '-' || *c == '+')) return false;
    if (*first == '+') return false;
    std::memcpy(text, first, n);
    text[n] = '\0';
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text, &end);
    if (end != text + n || (errno == ERANGE && !(read != 0 && std::isfinite(read)))) return false;
    value = read;
    return true;
}
#endif

}  // namespace zonkball
