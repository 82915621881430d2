// The texts a user reads: English until a lookup is installed, the values
// filled into their places, and a failure's message in both.

#include "UserText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(UserText, FillInPutsEachValueInItsPlace) {
    const struct {
        const char* pattern;
        std::vector<std::string_view> values;
        const char* filled;
    } cases[] = {
        {"Node %1 at (%2, %3)", {"4", "1.5", "\u22122"}, "Node 4 at (1.5, \u22122)"},
        {"%2 then %1", {"first", "second"}, "second then first"},          // a translation's own order
        {"Area by the %1 \u00D7 %1 rule", {"3"}, "Area by the 3 \u00D7 3 rule"},  // one value twice
        {"100% of %1", {"it"}, "100% of it"},                             // a % that is no place
        {"%1 and %2", {"one"}, "one and %2"},                             // a place without a value stays
        {"ends in %", {}, "ends in %"},
        {"%1", {"%2"}, "%2"},                                             // a value is not filled in again
    };
    for (const auto& c : cases) {
        std::string filled;
        switch (c.values.size()) {
            case 0: filled = fillIn(c.pattern, {}); break;
            case 1: filled = fillIn(c.pattern, {c.values[0]}); break;
            case 2: filled = fillIn(c.pattern, {c.values[0], c.values[1]}); break;
            default: filled = fillIn(c.pattern, {c.values[0], c.values[1], c.values[2]}); break;
        }
        EXPECT_EQ(filled, c.filled) << c.pattern;
    }
}

TEST(UserText, IsEnglishUntilALookupIsInstalled) {
    EXPECT_EQ(userText("Status", "corner"), "corner");
    installTextLookup([](const char* context, const char* english) { return std::string(context) + ":" + english; });
    EXPECT_EQ(userText("Status", "corner"), "Status:corner");
    EXPECT_EQ(englishText("Status", "corner"), "corner");
    const BothTexts both = bothTexts("Study", "element %1 is folded");
    EXPECT_EQ(both.english, "element %1 is folded");
    EXPECT_EQ(both.shown, "Study:element %1 is folded");

    // A failure says what() in English and shows the language's message.
    try {
        throw ShownError<std::domain_error>(both, {"3"});
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "element 3 is folded");
        EXPECT_EQ(shownMessage(e), "Study:element 3 is folded");
    }
    // Any other failure shows what() as it is.
    EXPECT_EQ(shownMessage(std::runtime_error("disk full")), "disk full");
    installTextLookup({});
    EXPECT_EQ(userText("Status", "corner"), "corner");
}

}  // namespace
