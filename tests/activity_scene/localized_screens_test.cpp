// The built screens in every language: each label that is translated has a text in all nine
// languages, a language change reaches every label on screen and the persistent panels, and the
// language panel makes the change.

#include "actividad_harness.h"

#include "activity_scene/activity_manager.h"
#include "data/data_manager.h"
#include "engine/animator.h"
#include "engine/fade_group.h"
#include "engine/image.h"
#include "engine/styled_text_label.h"
#include "localization/language_button.h"
#include "localization/language_list_so.h"
#include "localization/language_panel_controller.h"
#include "localization/localization_manager.h"
#include "localization/localizator.h"
#include "presentation/audio_effect_so.h"
#include "presentation/ui_builder.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class LocalizedScreensTest : public testing::Test {
protected:
    // The language is shared by the whole process, so without this the next test would start in
    // the last one chosen here. The body runs before the game member is destroyed, while the
    // labels the change reaches still exist.
    ~LocalizedScreensTest() override { LocalizationManager::CambiarIdioma("en"); }

    // A wrong path is reported by name and gives null, as does an object without a label. Callers
    // use the result directly, so the path has to lead to a label.
    engine::TextLabel* Text(const std::string& path)
    {
        engine::GameObject* object = game.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<engine::TextLabel>() : nullptr;
    }

    ActividadHarness game{{.tutorials = true}};
};

// Every object of a scene, shown or not.
void ForEachObject(engine::GameObject& object, const std::function<void(engine::GameObject&)>& f)
{
    // Goes down through all children without asking whether they are active, so the labels of
    // closed panels and tutorials are reached too.
    f(object);
    for (const auto& child : object.Children()) {
        ForEachObject(*child, f);
    }
}

// The languages each English text of the shipped string table has a non-empty text in.
std::map<std::string, std::set<std::string>> TranslatedLanguages()
{
    pugi::xml_document table;
    EXPECT_TRUE(table.load_file(FS_SOURCE_ASSETS "/Idiomas/LanguagesXML.xml"));
    std::map<std::string, std::set<std::string>> languages;
    // Entries are keyed by their English text, and each attribute name counts as a language. An
    // entry with en="Yes", fr="Oui" and de="" gives "Yes" the set {en, fr}. Entries that share an
    // English text add to the same set.
    for (const pugi::xml_node cadena : table.child("Cadenas").children("Cadena")) {
        for (const pugi::xml_attribute text : cadena.attributes()) {
            if (*text.value()) {
                languages[cadena.attribute("en").value()].insert(text.name());
            }
        }
    }
    return languages;
}

TEST_F(LocalizedScreensTest, EveryLabelOfEverySceneHasItsTextInAllNineLanguages)
{
    const auto translated = TranslatedLanguages();
    // The key language is not taken for granted in the list of available ones but put in first;
    // being a set, it holds it once either way.
    std::set<std::string> nine = {LocalizationManager::KeyLanguage};
    nine.insert(LocalizationManager::AvailableLanguages.begin(),
                LocalizationManager::AvailableLanguages.end());
    int localizers = 0;
    auto check = [&](engine::GameObject& object) {
        if (const auto* styled = object.GetComponent<engine::StyledTextLabel>()) {
            EXPECT_FALSE(styled->materialName.empty())
                << object.Path() << " draws a look missing from Fonts & Materials/";
        }
        const auto* localizator = object.GetComponent<Localizator>();
        if (!localizator) {
            return;
        }
        ++localizers;
        const std::string source = localizator->Source();
        const auto entry = translated.find(source);
        // A text that is not in the table fails like one with a gap. The sets must be equal, so an
        // attribute that is none of the nine languages fails as well.
        EXPECT_TRUE(entry != translated.end() && entry->second == nine)
            << object.Path() << ": \"" << source << "\" lacks a language in the string table";
    };
    for (const std::string& name : game.GetEngine().SceneNames()) {
        game.GetEngine().LoadSceneNow(name);
        // The first frame starts the controllers, which give some labels their source.
        game.Frames(1);
        // The persistent panels are walked again with each scene, so their labels add to the count
        // below more than once.
        for (engine::Scene* scene :
             {&game.GetEngine().ActiveScene(), &game.GetEngine().PersistentScene()}) {
            for (const auto& root : scene->Roots()) {
                ForEachObject(*root, check);
            }
        }
    }
    // Guards against a walk that finds nothing, which would otherwise pass without having checked
    // a single text.
    EXPECT_GT(localizers, 40);
}

TEST_F(LocalizedScreensTest, ALanguageChangeReachesTheScreenThePanelsAndHiddenLabels)
{
    game.Frames(1);
    const char* tutorial = "tutorials/sumaRestaTutorialGO";
    const char* verdict = "endOfActivityDisplay/card/normalScoreGO";
    // Both must start hidden, or the later checks would say nothing about labels that catch up
    // when they are shown.
    ASSERT_FALSE(game.Find(tutorial)->ActiveSelf());
    ASSERT_FALSE(game.Find(verdict)->ActiveSelf());

    LocalizationManager::CambiarIdioma("de");

    EXPECT_EQ(Text("Title/exerciseTitleText")->GetText(), "Addiere und subtrahiere");
    EXPECT_EQ(Text("skips/skipLabel")->GetText(), "Überspringen");
    EXPECT_EQ(Text("AskReviewManager/card/title")->GetText(), "Gefällt dir Fraction\u00A0Sprint?");
    EXPECT_EQ(Text("AskReviewManager/card/buttonLater/label")->GetText(), "Später");
    // Hidden labels catch up when they are shown.
    EXPECT_EQ(Text(std::string(tutorial) + "/card/title")->GetText(), "Add and subtract");
    // The parent is switched on as well, since a tutorial under an inactive parent would still not
    // be on screen.
    game.Find("tutorials")->SetActive(true);
    game.Find(tutorial)->SetActive(true);
    game.Find(verdict)->SetActive(true);
    EXPECT_EQ(Text(std::string(tutorial) + "/card/title")->GetText(), "Addiere und subtrahiere");
    EXPECT_EQ(Text(std::string(verdict) + "/text")->GetText(), "Gut gemacht!");

    // Under the code "cs" this game keeps its Chinese texts. They need another font too, so the
    // label's font has to change together with its words.
    LocalizationManager::CambiarIdioma("cs");
    EXPECT_EQ(Text("Title/exerciseTitleText")->GetText(), "加法和减法");
    EXPECT_EQ(Text("AskReviewManager/card/buttonLater/label")->font,
              "Fonts/NotoSansSC-Bold-Subset.otf");
}

TEST_F(LocalizedScreensTest, ChoosingAFlagChangesTheLanguageAndClosesThePanel)
{
    engine::AudioClip hideClip;
    hideClip.name = "hide";
    hideClip.samples.assign(480, 0.0f);
    AudioEffectSO hide;
    hide.audioClips = {&hideClip};
    const LanguageListSO languages{{{"fr", "Art/flag_fr.svg"}, {"sv", "Art/flag_sv.svg"}}};

    engine::GameObject* root = game.GetEngine().ActiveScene().CreateObject("languagePanel");
    // Kept inactive while the components are added and their fields filled in, so the panel goes
    // live only once it is fully wired.
    root->SetActive(false);
    auto* group = root->AddComponent<engine::FadeGroup>();
    auto* panel = root->AddComponent<LanguagePanelController>();
    panel->m_animator = UiBuilder::PanelAnimator(root, group, 0.3f, 0.3f);
    panel->currentFlagImage = UiBuilder::Sprite(root->AddChild("flag"), "Art/flag_en.svg");
    panel->languageListSO = &languages;
    panel->onHideEffect = &hide;
    auto* button = root->AddChild("flagSv")->AddComponent<LanguageButton>();
    button->panelController = panel;
    // The button points at the second entry of the same list the panel uses, so Swedish is what it
    // must select.
    button->languageSO = &languages.list[1];
    root->SetActive(true);
    // Set by hand because the panel was not opened in the usual way; the check after the choice
    // then shows that it was really cleared.
    panel->bLanguagePanelOpen = true;

    button->B_SelectLang();
    game.Frames(1);

    // The running language and the stored one are checked separately: the first changes the screen
    // now, the second is what DataManager keeps.
    EXPECT_EQ(LocalizationManager::Language(), "sv");
    EXPECT_EQ(DataManager::Idioma(), "sv");
    EXPECT_EQ(panel->currentFlagImage->sprite, "Art/flag_sv.svg");
    EXPECT_EQ(*panel->m_animator->CurrentState(), "FadeOut");
    EXPECT_FALSE(panel->bLanguagePanelOpen);
    // The comparison is exact, so one frame after the choice the click must be the only effect on
    // record.
    EXPECT_EQ(game.EffectsPlayed(), std::vector<std::string>{"Sounds/click_forward.wav"});
    EXPECT_EQ(Text("skips/skipLabel")->GetText(), "Hoppa över");
}

} // namespace
