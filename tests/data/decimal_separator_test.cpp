/*
 * Checks which decimal separator comes out of a POSIX locale name, and which environment variable
 * gets to supply that name. Both tests walk a table of cases; the second sets its row's variables
 * through a ScopedEnvironment before asking for the separator.
 */
#include "../engine/scoped_environment.h"

#include "data/decimal_separator.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalSeparatorTest, LocaleNamesMapToTheirSeparator)
{
    // The region can overrule the language: es_ES gives ',' but es_MX '.', and de_DE gives ',' but
    // de_CH '.'. A language alone, such as fi, is enough.
    const std::pair<const char*, char> cases[] = {
        {"de_DE.UTF-8", ','}, {"fr_FR", ','},       {"es_ES.UTF-8", ','}, {"it_IT", ','},
        {"pt_BR.UTF-8", ','}, {"ru_RU.UTF-8", ','}, {"sv_SE", ','},       {"cs_CZ", ','},
        {"nb_NO", ','},       {"de_DE@euro", ','},  {"fi", ','},          {"de_CH.UTF-8", '.'},
        {"es_MX", '.'},       {"en_US.UTF-8", '.'}, {"ja_JP", '.'},       {"zh_CN.UTF-8", '.'},
        {"C", '.'},           {"POSIX", '.'},       {"C.UTF-8", '.'},     {"", '.'},
    };
    for (const auto& [name, separator] : cases) {
        EXPECT_EQ(DecimalSeparator::FromLocaleName(name), separator) << name;
    }
}

TEST(DecimalSeparatorTest, TheEnvironmentIsReadInPosixPrecedence)
{
    struct Case {
        std::optional<std::string> lcAll, lcNumeric, lang;
        char expected;
    };
    // An empty LC_ALL counts as unset: the third row falls through to LC_NUMERIC and gives '.',
    // although LANG alone would give ','.
    const Case cases[] = {
        {"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ','},
        {std::nullopt, "fr_FR.UTF-8", "en_US.UTF-8", ','},
        {"", "en_US.UTF-8", "de_DE.UTF-8", '.'},
        {std::nullopt, std::nullopt, "es_ES.UTF-8", ','},
        {std::nullopt, std::nullopt, std::nullopt, '.'},
    };
    for (const Case& c : cases) {
        ScopedEnvironment environment;
        environment.Set("LC_ALL", c.lcAll);
        environment.Set("LC_NUMERIC", c.lcNumeric);
        environment.Set("LANG", c.lang);
        EXPECT_EQ(DecimalSeparator::FromEnvironment(), c.expected)
            << c.lcAll.value_or("-") << " " << c.lcNumeric.value_or("-") << " "
            << c.lang.value_or("-");
    }
}

} // namespace
