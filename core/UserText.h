#pragma once

// The texts a user reads, in the user's language. The program's own texts
// are written in English where they are made, marked as
// userText("Context", "English"), and take their numbers and names through
// %1 … %9, so that a translation may put them in its own order. Until the
// window installs its translations' lookup (and so in the tests of the
// layers below it and in what the program writes to files), every text is
// the English it is written in.

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

// Marks a text that is translated where it is shown, not where it is made.
#define USER_TEXT_NOOP(context, english) english

using TextLookup = std::function<std::string(const char* context, const char* english)>;
// Installed once, before any text is made; an empty lookup is English.
void installTextLookup(TextLookup lookup);

std::string userText(const char* context, const char* english);

// For a text made both for the user and for a copy that stays English: a
// parameter `words`, userText or englishText. The translations' tools read
// `words`, bothTexts and USER_TEXT_NOOP as they read userText.
using Words = std::string (*)(const char* context, const char* english);
std::string englishText(const char* context, const char* english);

// `pattern` with each %k replaced by values[k - 1].
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// A text in English and in the user's language, before its values are filled in.
struct BothTexts {
    std::string english, shown;
};
BothTexts bothTexts(const char* context, const char* english);

// A failure whose message is both: what() in English, as --report and the
// copies keep it, and `shown` in the user's language.
struct ShownMessage {
    std::string shown;
};
template <class Error>
struct ShownError : Error, ShownMessage {
    explicit ShownError(const BothTexts& pattern, std::initializer_list<std::string_view> values = {})
        : Error(fillIn(pattern.english, values)), ShownMessage{fillIn(pattern.shown, values)} {}
};
// The message of `e` in the user's language, or what() where it has none.
std::string shownMessage(const std::exception& e);
