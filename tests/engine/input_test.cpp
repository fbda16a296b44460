/*
 * Checks how key names become key codes, first with a table of good and bad names and then by
 * feeding the published list of names back into the lookup.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {

using engine::Input;
using engine::KeyCode;

TEST(InputTest, KeyNamesAreMatchedInAnyCase)
{
    struct Case {
        const char* name;
        std::optional<KeyCode> key;
    };
    // The keypad names take exactly one digit, so both "kp" and "kp10" yield no key, as does the
    // empty name.
    for (const Case c :
         {Case{"return", KeyCode::Return}, Case{"Return", KeyCode::Return},
          Case{"DOWN", KeyCode::DownArrow}, Case{"BackSpace", KeyCode::Backspace},
          Case{"7", KeyCode::Alpha7}, Case{"kp0", KeyCode::Keypad0}, Case{"KP9", KeyCode::Keypad9},
          Case{"enter", std::nullopt}, Case{"kp", std::nullopt}, Case{"kp10", std::nullopt},
          Case{"", std::nullopt}}) {
        EXPECT_EQ(Input::KeyFromName(c.name), c.key) << c.name;
    }
}

TEST(InputTest, EveryListedKeyNameIsTaken)
{
    std::istringstream names(Input::KeyNames());
    // std::ws drops the blank after each comma, which would otherwise become part of the next
    // name.
    for (std::string name; std::getline(names >> std::ws, name, ',');) {
        // An entry such as "kp0-kp9" is a range; only its two ends are looked up.
        if (name.find('-') != std::string::npos) {
            const std::string first = name.substr(0, name.find('-'));
            const std::string last = name.substr(name.find('-') + 1);
            EXPECT_TRUE(Input::KeyFromName(first) && Input::KeyFromName(last)) << name;
            continue;
        }
        EXPECT_TRUE(Input::KeyFromName(name)) << name;
    }
    // An empty list would pass the loop without a single check, so the text itself is compared
    // too.
    EXPECT_EQ(Input::KeyNames(), "0-9, kp0-kp9, return, backspace, escape, up, down, left, right");
}

} // namespace
