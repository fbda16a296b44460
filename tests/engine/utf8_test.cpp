/*
 * Runs DecodeUtf8 over a table of valid and malformed texts and compares the code points,
 * including how many replacement characters a bad sequence yields: two for C0 AF, but one for ED
 * A0 80.
 */
#include "engine/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Utf8Test, DecodesCodePointsAndMarksMalformedBytes)
{
    const std::pair<std::string, std::u32string> cases[] = {
        {"3/4", U"3/4"},
        {"canción", U"canción"},
        {"ёж", U"ёж"},
        {"分数⅓", U"分数⅓"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"}, // an overlong '/'
        {"\xED\xA0\x80", U"\uFFFD"},   // a surrogate
        {"ab\xE2\x82", U"ab\uFFFD"},   // cut short at the end
        {"\xE2\x82z", U"\uFFFDz"},     // cut short before a letter
        {"", U""},
    };
    // The vector is shared by all cases, so leftovers from one text would show up in the next.
    std::vector<char32_t> decoded;
    for (const auto& [text, expected] : cases) {
        engine::DecodeUtf8(text, decoded);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), expected) << text;
    }
}

} // namespace
