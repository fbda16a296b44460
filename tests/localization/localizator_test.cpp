// Labels that keep themselves in the current language, against the shipped string table, fonts
// and looks: what a child sees after choosing a language in the menu.

#include "data/data_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/styled_text_label.h"
#include "localization/font_materials.h"
#include "localization/localization_manager.h"
#include "localization/localizator.h"
#include "presentation/ui_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Offers an empty loaded scene to which tests add labels by hand. Preferences go to an in-memory
// store, so changing the language here leaves no trace on the machine.
class LocalizatorTest : public testing::Test {
protected:
    LocalizatorTest()
    {
        LocalizationManager::ResetForTests();
        FontMaterials::ResetForTests();
        DataManager::SetStore(&store);
        engine.RegisterScene("Screen", [](engine::Scene&) {});
        engine.LoadSceneNow("Screen");
    }
    ~LocalizatorTest() override
    {
        // Runs while the store still exists; the static pointer to it must not outlast it.
        DataManager::SetStore(nullptr);
        LocalizationManager::ResetForTests();
    }

    // An object built inactive, as a scene builder leaves it, so fields are set before the
    // localizer first wakes.
    engine::GameObject* Object(const char* name)
    {
        engine::GameObject* object = engine.ActiveScene().CreateObject(name);
        object->SetActive(false);
        return object;
    }

    // Text, font size and size overrides are all in place before SetActive wakes the localizer,
    // which takes the label's text as its English source. The object is named after its text.
    engine::TextLabel* PlainLabel(const char* text, int size,
                                  std::vector<SizeByLanguage> sizes = {})
    {
        engine::GameObject* object = Object(text);
        auto* label = object->AddComponent<engine::TextLabel>();
        label->fontSize = size;
        label->SetText(text);
        object->AddComponent<Localizator>()->SizesByLanguage = std::move(sizes);
        object->SetActive(true);
        return label;
    }

    engine::MemoryPreferenceStore store;
    engine::Engine engine;
};

TEST_F(LocalizatorTest, ALabelFollowsEveryChangeFromItsEnglishSource)
{
    engine::TextLabel* play = PlainLabel("Play", 40);
    // Quotation marks around the text are not part of the lookup: "Play" is translated inside them
    // and they are put back.
    engine::TextLabel* quoted = PlainLabel("\"Play\"", 40);
    struct Case {
        const char* language;
        const char* play;
        const char* font;
        const char* lineBreaking;
    };
    // The last case returns to English from Chinese, which works because the source text is kept;
    // the Chinese text on the label is no key of the table. Note that "cs" is Chinese here and
    // reaches the label's line breaking as "zh".
    for (const Case c : {Case{"fr", "Jouer", "Fonts/Andika-Regular.ttf", "fr"},
                         Case{"cs", "开始玩", "Fonts/NotoSansSC-Subset.otf", "zh"},
                         Case{"en", "Play", "Fonts/Andika-Regular.ttf", "en"}}) {
        LocalizationManager::CambiarIdioma(c.language);
        EXPECT_EQ(play->GetText(), c.play) << c.language;
        EXPECT_EQ(quoted->GetText(), "\"" + std::string(c.play) + "\"") << c.language;
        EXPECT_EQ(play->font, c.font) << c.language;
        EXPECT_EQ(play->language, c.lineBreaking) << c.language;
    }
}

// A styled label swaps its font and, with it, the same look made for that font.
TEST_F(LocalizatorTest, AStyledLabelTakesTheLanguagesBoldFaceInTheSameLook)
{
    engine::GameObject* object = Object("title");
    auto* label =
        UiBuilder::StyledWords(object, "Later", 64, UiBuilder::kWhite, UiBuilder::kBlue, 6);
    object->SetActive(true);
    // The look is found from the colours and the outline size of 6, since no material is named in
    // the call. Its name is the font's name followed by the look's.
    ASSERT_EQ(label->materialName, "Andika-Bold Title");

    LocalizationManager::CambiarIdioma("cs");
    EXPECT_EQ(label->GetText(), "以后再说");
    EXPECT_EQ(label->font, "Fonts/NotoSansSC-Bold-Subset.otf");
    // Font and look change together: the prefix follows the new font and "Title" stays.
    EXPECT_EQ(label->materialName, "NotoSansSC-Bold-Subset Title");

    // Going on to Russian shows that the bold Latin face and its look are restored, not just
    // replaced once.
    LocalizationManager::CambiarIdioma("ru");
    EXPECT_EQ(label->GetText(), "Позже");
    EXPECT_EQ(label->font, "Fonts/Andika-Bold.ttf");
    EXPECT_EQ(label->materialName, "Andika-Bold Title");
}

TEST_F(LocalizatorTest, PlainLabelsTakeTheirSizeForTheLanguage)
{
    struct Case {
        std::vector<SizeByLanguage> sizes;
        const char* language;
        int expected;
    };
    // An override counts for its own language alone: with 32 for "fr", Spanish keeps 40. A size of
    // 0 is not used as such; for "cs" it turns 40 into 60, while no override at all leaves 40.
    // Fractions are cut off, so 37.9 gives 37.
    const Case cases[] = {
        {{}, "cs", 40},
        {{}, "fr", 40},
        {{{"cs", 0}}, "cs", 60},
        {{{"cs", 0}}, "fr", 40},
        {{{"fr", 32}}, "fr", 32},
        {{{"fr", 32}}, "es", 40},
        {{{"fr", 37.9f}}, "fr", 37},
    };
    for (const Case& c : cases) {
        engine::TextLabel* label = PlainLabel("Menu", 40, c.sizes);
        LocalizationManager::CambiarIdioma(c.language);
        EXPECT_EQ(label->fontSize, c.expected)
            << c.language << " with " << c.sizes.size() << " overrides";
        // Puts the language back so that the next label also wakes in English; the labels of
        // earlier cases stay in the scene.
        LocalizationManager::CambiarIdioma("en");
    }
}

TEST_F(LocalizatorTest, ADisabledLabelCatchesUpWhenItIsEnabled)
{
    engine::TextLabel* label = PlainLabel("Play", 40);
    label->Owner().SetActive(false);
    LocalizationManager::CambiarIdioma("fr");
    // An inactive label is left as it was, so it shows the old language until it is enabled and
    // looks up the current one.
    EXPECT_EQ(label->GetText(), "Play");

    label->Owner().SetActive(true);
    EXPECT_EQ(label->GetText(), "Jouer");
}

TEST_F(LocalizatorTest, ALocalizerWithoutALabelOrASourceSaysSo)
{
    engine::LogCapture log;
    Object("bare")->AddComponent<Localizator>();
    // The localizer looks for its label when the object becomes active, so the line appears here
    // and not at AddComponent. Find also has to reach the inactive object.
    engine.ActiveScene().Find("bare")->SetActive(true);
    EXPECT_TRUE(log.Contains("bare has a Localizator but no text label of a known kind"));

    engine::TextLabel* empty = PlainLabel("", 40);
    // The object was named after its empty text; the log line needs a name to point to.
    empty->Owner().SetName("emptyLabel");
    LocalizationManager::CambiarIdioma("fr");
    EXPECT_TRUE(log.Contains("No hay cadena para traducir en emptyLabel"));
    EXPECT_EQ(empty->GetText(), "");
}

} // namespace
