// How every number a user reads is written, on a table of cases.

#include "NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(NumberText, OnATableOfCases) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int significant;
        const char* text;
    } cases[] = {
        {0, 4, "0"},
        {-0.0, 4, "0"},
        {0.0625, 4, "0.0625"},
        {1, 4, "1"},
        {3.0, 4, "3"},
        {-0.25, 4, "\u22120.25"},
        {0.5123456, 4, "0.5123"},
        {0.99996, 4, "1"},
        {12102.4, 4, "12102"},       // det J in px²: every digit before the point
        {12150.3, 4, "12150"},
        {9999.7, 4, "10000"},
        {1234567, 4, "1234567"},
        {123456789, 4, "1.235e8"},
        {1.5e10, 4, "1.5e10"},
        {0.00012346, 4, "0.0001235"},
        {0.0001, 4, "0.0001"},
        {1.2346e-5, 4, "1.235e\u22125"},
        {-1e-5, 4, "\u22121e\u22125"},
        {-2.168e-19, 4, "\u22122.168e\u221219"},  // as it is; a sum is zeroed by shownSum
        {DBL_MIN, 4, "2.225e\u2212308"},
        {0.123456, 6, "0.123456"},
        {1.0 / 3, 6, "0.333333"},
        {infinity, 4, "\u221E"},
        {-infinity, 4, "\u2212\u221E"},
        {std::nan(""), 4, "undefined"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value, c.significant), c.text) << c.value << " to " << c.significant;
}

TEST(NumberText, ASumThatIsZeroUpToRoundingIsZero) {
    const std::vector<double> derivatives{-0.125, 0.125, 0.375, -0.375};
    EXPECT_EQ(shownSum(-2.168e-19, derivatives), 0);
    EXPECT_EQ(shownSum(1.25e-13, derivatives), 0);      // within 1e-12 of 0.375
    EXPECT_EQ(shownSum(1e-9, derivatives), 1e-9);       // not rounding: shown as it is
    EXPECT_EQ(shownSum(1.0000000000000002, std::vector<double>{0.25, 0.25, 0.25, 0.25}), 1.0000000000000002);
    EXPECT_EQ(shownSum(1e-20, std::vector<double>{1e-20, -2e-20}), 1e-20) << "terms as small as the sum";
}

TEST(NumberText, TheEndsOfARange) {
    const struct {
        double bound;
        const char* text;
    } cases[] = {
        {DBL_MAX, "none"}, {-DBL_MAX, "none"}, {std::numeric_limits<double>::infinity(), "none"},
        {DBL_MIN, "> 0"},  {0, "0"},           {0.3, "0.3"},
        {1.3, "1.3"},      {135, "135"},
    };
    for (const auto& c : cases) EXPECT_EQ(boundText(c.bound), c.text) << c.bound;
}

// LaTeX gets the same digits, with a hyphen for minus and a power of ten
// for the exponent.
TEST(NumberText, ForLatex) {
    const struct {
        double value;
        int significant;
        const char* text;
    } cases[] = {
        {-0.8, 6, "-0.8"}, {1.0 / 3, 6, "0.333333"}, {1.0 / 3, 3, "0.333"}, {-1.2346e-5, 4, "-1.235 \\times 10^{-5}"},
        {1.5e8, 4, "1.5 \\times 10^{8}"}, {12102.4, 4, "12102"}, {0, 6, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(latexNumber(c.value, c.significant), c.text) << c.value;
}

}  // namespace
