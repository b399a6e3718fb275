#include "app/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zonkball {

int FormatDouble(double value, char* buf) {
    // %G with 15 digits drops trailing zeros and switches to the exponent
    // form at 10^15, with at least two exponent digits, as the game shows it.
    int n = std::snprintf(buf, NumberTextSize, "%.15G", value);
    if (n < 0 || n >= NumberTextSize) n = 0;
    // Some values print as "-0"; the game shows 0.
    if (n == 2 && buf[0] == '-' && buf[1] == '0') {
        buf[0] = '0';
        n = 1;
    }
    buf[n] = '\0';
    return n;
}

int FormatInteger(std::int16_t value, char* buf) {
    auto result = std::to_chars(buf, buf + NumberTextSize - 1, value);
    *result.ptr = '\0';
    return static_cast<int>(result.ptr - buf);
}

bool SetText(std::string& label, const char* text, int length) {
    if (label.size() == static_cast<std::size_t>(length) && std::memcmp(label.data(), text, length) == 0)
        return false;
    label.assign(text, length);
    return true;
}

std::string DoubleText(double value) {
    char buf[NumberTextSize];
    int n = FormatDouble(value, buf);
    return std::string(buf, n);
}

}  // namespace zonkball
