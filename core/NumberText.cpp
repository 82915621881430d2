/*
 * Turns doubles into text at a chosen number of significant digits. numberText settles NaN,
 * infinity and zero itself, then gives the absolute value to magnitudeText and puts the sign back
 * in front. latexNumber rewrites that result for math mode, and boundText words the special ends
 * before falling back on it.
 */
#include "NumberText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

const std::string Minus = "\u2212";

// Plain below this, and from the smallest that still shows four digits.
constexpr double PlainBelow = 1e7, PlainFrom = 1e-4;

// "1.2500" to "1.25", "3.000" to "3": %f's zeros after the point say nothing.
std::string withoutTrailingZeros(std::string text) {
    // Without this test "1200" would lose its own zeros and become "12".
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string magnitudeText(double a, int significant) {
    char text[400];
    if (a >= PlainFrom && a < PlainBelow) {
        const int beforePoint = int(std::floor(std::log10(a))) + 1;
        // At 4 digits, 0.0625 has beforePoint -1, so 5 decimals give "0.06250"; 12102 has
        // beforePoint 5, and the floor of 0 decimals keeps it whole.
        const int decimals = std::max(0, significant - beforePoint);
        std::snprintf(text, sizeof text, "%.*f", decimals, a);
        return withoutTrailingZeros(text);
    }
    std::snprintf(text, sizeof text, "%.*e", significant - 1, a);
    const std::string written = text;
    const std::size_t e = written.find('e');
    // Reading the exponent as a number drops its padding: "-05" becomes -5.
    const int exponent = std::stoi(written.substr(e + 1));
    return withoutTrailingZeros(written.substr(0, e)) + "e" + (exponent < 0 ? Minus : "") + std::to_string(std::abs(exponent));
}

}  // namespace

std::string numberText(double value, int significant) {
    if (std::isnan(value)) return "undefined";
    if (std::isinf(value)) return value > 0 ? "\u221E" : Minus + "\u221E";
    if (value == 0) return "0";
    const std::string text = magnitudeText(std::fabs(value), significant);
    // A value that rounds to zero in the plain form is written without a sign.
    if (text.find_first_not_of("0.") == std::string::npos) return "0";
    return value < 0 ? Minus + text : text;
}

double shownSum(double sum, std::span<const double> terms) {
    double largest = 0;
    for (double t : terms) largest = std::max(largest, std::fabs(t));
    // Terms of 1e6 and -1e6 that leave 1e-7 give 0, as the tolerance there is 1e-6.
    return std::fabs(sum) <= 1e-12 * largest ? 0 : sum;
}

std::string boundText(double bound) {
    if (std::isinf(bound) || std::fabs(bound) >= DBL_MAX) return "none";
    // The smallest positive double as a lower end says "above 0".
    if (bound > 0 && bound <= DBL_MIN) return "> 0";
    return numberText(bound);
}

std::string latexNumber(double value, int significant) {
    if (std::isnan(value)) return "\\mathrm{NaN}";
    if (std::isinf(value)) return value > 0 ? "\\infty" : "-\\infty";
    std::string text = numberText(value, significant);
    // Both the leading sign and the exponent's may need replacing.
    for (std::size_t at; (at = text.find(Minus)) != std::string::npos;) text.replace(at, Minus.size(), "-");
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    return text.substr(0, e) + " \\times 10^{" + text.substr(e + 1) + "}";
}
