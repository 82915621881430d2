/*
 * Looks up user texts through one function shared by the whole program, and fills values into
 * them. Until a lookup is installed, userText returns the English.
 */
#include "UserText.h"

namespace {

TextLookup& installedLookup() {
    static TextLookup lookup;
    return lookup;
}

}  // namespace

void installTextLookup(TextLookup lookup) { installedLookup() = std::move(lookup); }

std::string userText(const char* context, const char* english) {
    const TextLookup& lookup = installedLookup();
    return lookup ? lookup(context, english) : std::string(english);
}

std::string englishText(const char*, const char* english) { return english; }

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // For "%2" k is 1. A character below '1' wraps round to a huge k, and a final '%' gets
        // values.size(), so both are copied as they stand.
        const std::size_t k = at + 1 < pattern.size() ? std::size_t(pattern[at + 1] - '1') : values.size();
        if (pattern[at] == '%' && k < values.size()) {
            text += values.begin()[k];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

BothTexts bothTexts(const char* context, const char* english) { return {english, userText(context, english)}; }

std::string shownMessage(const std::exception& e) {
    // A cast across to ShownError's other base, which std::exception knows nothing of.
    if (const auto* shown = dynamic_cast<const ShownMessage*>(&e)) return shown->shown;
    return e.what();
}
