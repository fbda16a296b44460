/*
 * Checks which flag a language panel shows when its scene loads and after a language is selected.
 * The fixture registers a scene that wires the panel to a flag image and a small list, and a test
 * sets the language, loads the scene and then reads the sprite.
 */
#include "data/data_manager.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/memory_preference_store.h"
#include "localization/language_list_so.h"
#include "localization/language_panel_controller.h"
#include "localization/localization_manager.h"

#include <gtest/gtest.h>

namespace {

// A panel whose list knows English and French only, its flag image on a sibling object.
class LanguagePanelControllerTest : public testing::Test {
protected:
    LanguagePanelControllerTest()
    {
        DataManager::SetStore(&store);
        LocalizationManager::ResetForTests();
        // The second "fr" shows that the first match wins: fr.svg is expected, not second-fr.svg.
        languages.list = {{"en", "en.svg"}, {"fr", "fr.svg"}, {"fr", "second-fr.svg"}};
        // Runs when a test loads the scene, so flag and panel are null until then. The
        // "authored.svg" sprite is in no list entry, so any listed flag seen later was put there
        // by the panel.
        engine.RegisterScene("Panel", [this](engine::Scene& scene) {
            flag = scene.CreateObject("flag")->AddComponent<engine::Image>();
            flag->SetSprite("authored.svg");
            panel = scene.CreateObject("panel")->AddComponent<LanguagePanelController>();
            panel->currentFlagImage = flag;
            panel->languageListSO = &languages;
        });
    }

    ~LanguagePanelControllerTest() override
    {
        LocalizationManager::ResetForTests();
        // The store is a member and dies after this body, so the static pointer to it is dropped
        // first.
        DataManager::SetStore(nullptr);
    }

    engine::MemoryPreferenceStore store;
    LanguageListSO languages;
    engine::Engine engine;
    engine::Image* flag = nullptr;
    LanguagePanelController* panel = nullptr;
};

TEST_F(LanguagePanelControllerTest, ThePanelShowsTheFirstFlagListedForTheLanguageWhenItWakes)
{
    // Must precede the load, because the panel picks its flag as it wakes.
    LocalizationManager::CambiarIdioma("fr");
    engine.LoadSceneNow("Panel");
    EXPECT_EQ(flag->sprite, "fr.svg");
}

TEST_F(LanguagePanelControllerTest, ALanguageMissingFromTheListKeepsTheFlagShown)
{
    engine.LoadSceneNow("Panel");
    EXPECT_EQ(flag->sprite, "en.svg");
    // "de" is an accepted language without a flag in the list: the language changes, the panel
    // closes and the old flag stays.
    panel->SelectLanguage("de");
    EXPECT_EQ(LocalizationManager::Language(), "de");
    EXPECT_EQ(flag->sprite, "en.svg");
    EXPECT_FALSE(panel->bLanguagePanelOpen);
}

} // namespace
