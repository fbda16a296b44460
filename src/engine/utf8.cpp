/*
 * Decodes UTF-8 one sequence at a time: SequenceLength reads the lead byte, DecodeUtf8 gathers the
 * continuation bytes, and IsValidCodePoint judges the result.
 */
#include "engine/utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte opens, and the payload bits it carries; 0 for a byte that
// cannot start one.
int SequenceLength(unsigned char lead, char32_t& bits)
{
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    // 0xC0 and 0xC1 could only open overlong forms of ASCII.
    if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        bits = lead & 0x1F;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        bits = lead & 0x0F;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

bool IsValidCodePoint(char32_t cp, int length)
{
    // Indexed by sequence length, this rejects overlong forms: E0 80 80 decodes to 0, below the
    // 0x800 that three bytes must reach.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return cp >= kSmallest[length] && cp <= 0x10FFFF && !surrogate;
}

} // namespace

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out)
{
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), cp);
        int taken = 1;
        // Stops at the first byte that is no continuation, so a cut sequence does not swallow its
        // neighbour: E4 B8 41 gives U+FFFD and then "A". `taken` starts at 1, so the outer loop
        // always advances.
        while (length > 0 && taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        const bool complete = length > 0 && taken == length && IsValidCodePoint(cp, length);
        out.push_back(complete ? cp : kReplacement);
        i += taken;
    }
}

} // namespace engine
