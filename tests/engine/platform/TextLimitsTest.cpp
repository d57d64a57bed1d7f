/*
 * Checks the limits put on text and on logging. Bytes that are not UTF-8 are replaced, a huge log
 * line is cut with a note of its loss, and repeated warnings of one kind stop at a budget. The log
 * tests read the captured lines, so each clears them first.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/platform/Utf8.h"
#include "engine/platform/WarningBudget.h"

using namespace ww;

namespace {

struct Utf8Case {
    const char* name;
    std::string text;
    std::string repaired;
};
void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}
class Utf8Repair : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Repair, BadBytesBecomeReplacementCharacters) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(utf8::repaired(c.text), c.repaired);
    // A text is valid exactly when the repair leaves it unchanged.
    EXPECT_EQ(utf8::isValid(c.text), c.text == c.repaired);
}

const std::string R = "\xEF\xBF\xBD";
// Each bad byte gets a replacement of its own, not each bad sequence: the cut-off E2 82 gives two,
// the surrogate ED A0 80 three.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8Repair,
                         ::testing::Values(Utf8Case{"plain", "name", "name"},
                                           Utf8Case{"accents and emoji", "Cerf \xC3\xA9 \xF0\x9F\xA6\x8C",
                                                    "Cerf \xC3\xA9 \xF0\x9F\xA6\x8C"},
                                           Utf8Case{"bytes FF FE", "name\xFF\xFE", "name" + R + R},
                                           Utf8Case{"stray continuation", "a\x80z", "a" + R + "z"},
                                           Utf8Case{"truncated at the end", "a\xE2\x82", "a" + R + R},
                                           Utf8Case{"overlong slash", "\xC0\xAF", R + R},
                                           Utf8Case{"surrogate", "\xED\xA0\x80", R + R + R},
                                           Utf8Case{"beyond U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R}));

TEST(Log, AHugeLineIsCutWithANoteOfWhatWasLeftOut) {
    Log::setConsole(false);
    Log::clearCaptured();
    Log::info("{}", std::string(50000, 'x'));
    const std::string& line = Log::captured().back().text;
    EXPECT_LT(line.size(), Log::kMaxLineBytes + 100);
    // 50000 - 45904 = 4096 bytes of the text are kept. The note comes on top, hence the allowance
    // of 100 above.
    EXPECT_NE(line.find("[... 45904 more bytes left out]"), std::string::npos);
}

TEST(WarningBudget, EachKindStopsAtItsLimitAndCountsTheRest) {
    Log::setConsole(false);
    Log::clearCaptured();
    {
        WarningBudget warnings("Reader", 3);
        for (int i = 0; i < 10; ++i)
            warnings.warn("bad", "bad record {}", i);
        warnings.warn("odd", "odd record");
    }
    // The closing summary does not add to this count, as it says "bad" but not "bad record".
    EXPECT_EQ(Log::count("bad record"), 3);
    EXPECT_EQ(Log::count("odd record"), 1);
    // Ten warnings less the three let through leaves seven. Kinds are counted apart, so "odd"
    // stays under its limit and gets no summary.
    EXPECT_TRUE(Log::contains("Reader: 7 more warnings of the kind \"bad\" were left out"));
    EXPECT_FALSE(Log::contains("kind \"odd\""));
}

}  // namespace
