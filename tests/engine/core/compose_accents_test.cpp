/*
 * Runs a table of UTF-8 texts through ComposeAccents and compares the results byte for byte.
 */
#include "engine/core/compose_accents.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each result is what Unicode's NFC gives for the text.
TEST(ComposeAccentsTest, LettersTypedWithSeparateAccentsBecomeTheComposedLetter) {
    // CC 81 is the combining acute and C3 A9 the single letter that e and the acute become. A dot
    // below goes before accents above, so both orders give the same letter, and a composed e-acute
    // is taken apart to let the dot in first. A lone E9 byte becomes the replacement character EF
    // BF BD. The emoji's literal is split because a hex escape would take the following e as
    // another digit.
    const struct {
        const char* what;
        std::string text;
        std::string composed;
    } cases[] = {
        {"plain text", "Chef Ana 42", "Chef Ana 42"},
        {"an acute after its letter", "Jose\xCC\x81", "Jos\xC3\xA9"},
        {"a tilde mid-word", "n\xCC\x83o", "\xC3\xB1o"},
        {"two accents, either order", "e\xCC\xA3\xCC\x82", "\xE1\xBB\x87"},
        {"two accents, the other order", "e\xCC\x82\xCC\xA3", "\xE1\xBB\x87"},
        {"a composed letter taking one more", "\xC3\xA9\xCC\xA3", "\xE1\xBA\xB9\xCC\x81"},
        {"a diaeresis, then a macron", "a\xCC\x88\xCC\x84", "\xC7\x9F"},
        {"no letter with that accent", "q\xCC\x81", "q\xCC\x81"},
        {"an accent with no letter before it", "\xCC\x81x", "\xCC\x81x"},
        {"a byte that is not UTF-8", "Jos\xE9", "Jos\xEF\xBF\xBD"},
        {"an emoji beside an accent", "\xF0\x9F\x8D\x85" "e\xCC\x80", "\xF0\x9F\x8D\x85\xC3\xA8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::ComposeAccents(c.text), c.composed);
    }
}

}  // namespace
