#include "console/number_output.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <locale>

namespace console {

std::string format_real(double value, int precision, int exponent_digits) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (precision <= 0) {
        precision = 1;
    }
    // The C library does the correctly rounded digit work; only the
    // exponent's width differs from what it writes.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    std::string text = buffer;

    const auto e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    // text[e + 1] is the exponent's sign; its digits follow, at least two.
    auto first = text.find_first_not_of('0', e + 2);
    if (first == std::string::npos) {
        first = text.size() - 1;
    }
    std::string exponent = text.substr(first);
    const auto width = static_cast<std::string::size_type>(exponent_digits < 1 ? 1 : exponent_digits);
    if (exponent.size() < width) {
        exponent.insert(0, width - exponent.size(), '0');
    }
    return text.substr(0, e + 2) + exponent;
}

int exponent_digits_from_environment() {
    const char* setting = std::getenv("PRINTF_EXPONENT_DIGITS");
    if (setting != nullptr && (setting[0] == '0' || setting[0] == '1' || setting[0] == '2')) {
        return 2;
    }
    return 3;
}

namespace {

// Replaces the stream's conversion of double (float is widened to double by
// the stream before it gets here) when the stream uses its default notation.
class ConsoleNumPut : public std::num_put<char> {
protected:
    iter_type do_put(iter_type out, std::ios_base& stream, char fill, double value) const override {
        const auto flags = stream.flags();
        const bool plain = (flags & std::ios_base::floatfield) == std::ios_base::fmtflags{} &&
                           (flags & (std::ios_base::showpoint | std::ios_base::showpos |
                                     std::ios_base::uppercase)) == std::ios_base::fmtflags{} &&
                           stream.width() == 0;
        if (!plain) {
            return std::num_put<char>::do_put(out, stream, fill, value);
        }
        const std::string text = format_real(value, static_cast<int>(stream.precision()),
                                             exponent_digits_from_environment());
        for (const char c : text) {
            *out++ = c;
        }
        return out;
    }
};

// Installed before main runs, so that every program's std::cout << x uses
// the rule without a call of its own.
const bool installed = [] {
    std::cout.imbue(std::locale(std::cout.getloc(), new ConsoleNumPut));
    return true;
}();

}  // namespace

}  // namespace console
