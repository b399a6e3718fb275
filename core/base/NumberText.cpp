// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <clocale>
#include <cstring>
#include <limits>
#include <system_error>

#include "base/Numbers.h"
#include "base/ShortestText.h"

namespace zonkball {

namespace {

// printf's text with the point a point, whatever the program's locale
// writes (a desktop's German or French writes a comma): the texts the game
// shows and stores are the same everywhere. printf groups no digits here.
int pointed(char* buf, int n) {
    if (n <= 0) return n;
    const char* point = std::localeconv()->decimal_point;
    const std::size_t size = std::strlen(point);
    if (size == 0 || (size == 1 && point[0] == '.')) return n;
    char* found = static_cast<char*>(std::memchr(buf, point[0], std::size_t(n)));
    if (!found || std::size_t(buf + n - found) < size || std::memcmp(found, point, size) != 0) return n;
    *found = '.';
    std::memmove(found + 1, found + size, std::size_t(buf + n - (found + size)));
    n -= int(size - 1);
    buf[n] = '\0';
    return n;
}

}  // namespace

int formatDouble(double value, char* buf) {
    // %G with 15 digits drops trailing zeros and switches to the exponent
    // form at 10^15, with at least two exponent digits, as the game shows it.
    int n = std::snprintf(buf, NumberTextSize, "%.15G", value);
    if (n < 0 || n >= NumberTextSize) n = 0;
    n = pointed(buf, n);
    // Some values print as "-0"; the game shows 0.
    if (n == 2 && buf[0] == '-' && buf[1] == '0') {
        buf[0] = '0';
        n = 1;
    }
    buf[n] = '\0';
    return n;
}

int formatInteger(std::int16_t value, char* buf) {
    auto result = std::to_chars(buf, buf + NumberTextSize - 1, value);
    *result.ptr = '\0';
    return static_cast<int>(result.ptr - buf);
}

bool setText(std::string& label, const char* text, int length) {
    if (label.size() == static_cast<std::size_t>(length) && std::memcmp(label.data(), text, length) == 0)
        return false;
    label.assign(text, length);
    return true;
}

namespace {

// The whole text as a number, or nothing.
bool parse(const std::string& text, double& out) {
    char buf[64] = {};
    if (text.empty() || text.size() >= sizeof buf) return false;
    std::size_t n = 0;
    for (char c : text) buf[n++] = c == ',' ? '.' : c;
    const char* first = buf;
    const char* last = buf + n;
    if (*first == '+') ++first;
    if (first == last) return false;
    return readNumber(first, last, out);
}

}  // namespace

std::string singleText(float value) {
    char buf[NumberTextSize];
    int n = std::snprintf(buf, sizeof buf, "%.7G", double(value));
    if (n >= int(sizeof buf)) n = 0;
    n = pointed(buf, n);
    if (n == 2 && buf[0] == '-' && buf[1] == '0') return "0";
    return std::string(buf, n > 0 ? n : 0);
}

std::string integerText(int value) { return std::to_string(value); }

double doubleFromText(const std::string& text, double fallback) {
    double value;
    return parse(text, value) && std::isfinite(value) ? value : fallback;
}

float singleFromText(const std::string& text, float fallback) {
    double value;
    if (!parse(text, value) || !(std::fabs(value) <= std::numeric_limits<float>::max())) return fallback;
    return static_cast<float>(value);
}

std::int16_t int16FromText(const std::string& text, std::int16_t fallback) {
    double value;
    if (!parse(text, value) || !(value >= -32768.5 && value < 32767.5)) return fallback;
    return CInt(value);
}

std::uint8_t uint8FromText(const std::string& text, std::uint8_t fallback) {
    double value;
    if (!parse(text, value) || !(value >= -0.5 && value < 255.5)) return fallback;
    return static_cast<std::uint8_t>(CInt(value));
}

std::string doubleText(double value) {
    char buf[NumberTextSize];
    int n = formatDouble(value, buf);
    return std::string(buf, n);
}

}  // namespace zonkball
