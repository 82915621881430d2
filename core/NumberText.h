#pragma once

// Every number the program writes for a user to read, written one way: the
// same significant digits for the same quantity wherever it shows, a plain
// form where one reads well, an exponent only for the very large and the
// very small, and a true minus sign (U+2212). What is copied for other
// programs keeps all 17 digits instead, and never goes through here.

#include <span>
#include <string>

// The program's digits for what it shows: N, J, det J, areas, K and the measures.
constexpr int ShownDigits = 4;

// `value` to `significant` digits: 0.0625, 12102 (a whole number keeps
// every digit before the point), 1.235e−5, −0.25; "0" for zero and for
// what rounds to it, never "−0"; "∞" and "−∞"; "undefined" for NaN.
std::string numberText(double value, int significant = ShownDigits);

// A sum as shown: 0 when it is zero up to rounding, within 1e-12 of the
// largest of the terms it is summed from; else the sum itself.
double shownSum(double sum, std::span<const double> terms);

// An end of a range that may have none: "none" for an infinite end or one
// at the largest double (a library's way of saying "no limit"), and "> 0"
// for the smallest positive double (its way of saying "above 0").
std::string boundText(double bound);

// The same digits for LaTeX's math mode: "-0.25", "1.235 \times 10^{-5}".
std::string latexNumber(double value, int significant);
