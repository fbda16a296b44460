/*
 * Checks the mapping from the device's ordered list of preferred locales to the game's own
 * language codes, one table row per list.
 */
#include "data/device_language.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceLanguageTest, TheFirstPreferredLocaleGivesTheGameLanguageCode)
{
    // The code "cs" stands for simplified Chinese here, so Czech (cs_CZ) falls back to "en" like
    // other unsupported languages. A script outranks the region: zh_Hans_HK is "cs" although zh_HK
    // is "ct".
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"zh"}, "cs"},
        {{"zh_Hans"}, "cs"},
        {{"zh_CN"}, "cs"},
        {{"zh_SG"}, "cs"},
        {{"zh_Hans_HK"}, "cs"},
        {{"zh_Hant"}, "ct"},
        {{"zh_TW"}, "ct"},
        {{"zh_HK"}, "ct"},
        {{"zh_MO"}, "ct"},
        {{"zh-Hant-TW"}, "ct"},
        {{"zh_TW.UTF-8"}, "ct"},
        {{"da_DK"}, "da"},
        {{"fi"}, "fi"},
        {{"fr_CA"}, "fr"},
        {{"de_AT"}, "de"},
        {{"it_IT"}, "it"},
        {{"ja_JP"}, "jp"},
        {{"ko_KR"}, "ko"},
        {{"no"}, "no"},
        {{"nb_NO"}, "no"},
        {{"nn_NO"}, "no"},
        {{"pt_BR"}, "pt"},
        {{"ru_RU"}, "ru"},
        {{"ES_mx"}, "es"},
        {{"sv_SE"}, "sv"},
        {{"en_US"}, "en"},
        {{"pl_PL"}, "en"},
        {{"cs_CZ"}, "en"},
        {{""}, "en"},
        {{}, "en"},
        {{"en_GB", "fr_FR"}, "en"},
        {{"fr_FR", "en_GB"}, "fr"},
    };
    for (const auto& [locales, code] : cases) {
        // An empty list has no front() to print, hence the placeholder.
        EXPECT_EQ(DeviceLanguage::CodeFor(locales), code)
            << (locales.empty() ? "(none)" : locales.front());
    }
}

} // namespace
