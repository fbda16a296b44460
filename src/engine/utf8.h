// UTF-8 to code points for text drawing. Malformed bytes become U+FFFD, so a bad string in data
// draws a visible mark instead of stopping the label.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Replaces the contents of `out` (its storage is reused, so steady redraws allocate nothing).
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

} // namespace engine
