/*
 * Builds the "Menu" scene in code: background, title, the MenuController with its buttons, and
 * four panels that start hidden. The panel builders store their controllers in `menu` and later
 * steps read them back, so the order in Build matters: credits need the settings controller, and
 * the bottom buttons need settings, language and progress. Buttons reach the controllers through
 * handlers holding copied pointers, since the builder itself is gone once the scene is built. The
 * language list belongs to MenuScene and is shared by pointer with the language panel and its
 * buttons, so it must stay alive as long as they do.
 */
#include "menus/menu_scene.h"

#include "engine/draw_layer.h"
#include "engine/fade_group.h"
#include "engine/image.h"
#include "engine/scroll_rect_ex.h"
#include "exercises/game_tuning.h"
#include "localization/language_button.h"
#include "localization/language_list_so.h"
#include "localization/language_panel_controller.h"
#include "localization/localization_manager.h"
#include "menus/app_version_ui.h"
#include "menus/menu_controller.h"
#include "menus/progress_page.h"
#include "menus/settings_menu_controller.h"
#include "presentation/shine_effect.h"
#include "presentation/ui_builder.h"
#include "services/grown_up_gate.h"

#include <memory>
#include <string>
#include <utility>

using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

constexpr const char* kArt = "Art/Menu/";
// The decoration the activity screen has too, so the two read as one game.
constexpr const char* kDecorArt = "Art/ActivityScene/";
constexpr const char* kChineseFont = "Fonts/NotoSansSC-Subset.otf";

// Used both as the length of the credits' "FadeOut" and as the time of the event that switches the
// layer off, so the two stay together when it changes.
constexpr float kCreditsOutSeconds = 0.25f;
// Room a caption leaves at each end of its button.
constexpr float kInset = 30;

constexpr Color kDim = Color::FromRgb(0x2B2D42, 0.55f);
constexpr Color kRow = Color::FromRgb(0xEEF3FB);
constexpr Color kSoftInk = Color::FromRgb(0x2B2D42, 0.6f);

std::string Art(const char* file)
{
    return std::string(kArt) + file;
}

// Each language's name as its speakers write it, so a child who cannot read the current
// language still finds their own; drawn in a font that has its letters whatever the current
// language is.
struct Endonym {
    const char* code;
    const char* name;
    const char* font;
};

// The first row is also the fallback for unknown codes. The Chinese row is keyed `cs`, and the
// same key names its flag picture, flag_cs.svg. The order of the other rows does not affect the
// panel, which follows the language list.
constexpr Endonym kEndonyms[] = {
    {"en", "English", UiBuilder::kBold},  {"es", "Español", UiBuilder::kBold},
    {"fr", "Français", UiBuilder::kBold}, {"pt", "Português", UiBuilder::kBold},
    {"it", "Italiano", UiBuilder::kBold}, {"de", "Deutsch", UiBuilder::kBold},
    {"sv", "Svenska", UiBuilder::kBold},  {"ru", "Русский", UiBuilder::kBold},
    {"cs", "中文", kChineseFont},
};

// Returns a reference into the constant table, so it stays valid for the whole run. An unknown
// code gets the first row and would show as "English".
const Endonym& EndonymOf(const std::string& code)
{
    for (const Endonym& endonym : kEndonyms) {
        // The left side is a std::string, so this compares the characters and not the pointers.
        if (code == endonym.code) {
            return endonym;
        }
    }
    return kEndonyms[0];
}

std::shared_ptr<const LanguageListSO> MakeLanguageList()
{
    // The key language goes in first and so takes the first cell of the language panel; the other
    // codes follow in their own order. Nothing filters duplicates, so a code found in both places
    // would get two cells.
    auto languages = std::make_shared<LanguageListSO>();
    languages->list.push_back(
        {LocalizationManager::KeyLanguage, MenuScene::FlagOf(LocalizationManager::KeyLanguage)});
    for (const std::string& code : LocalizationManager::AvailableLanguages) {
        languages->list.push_back({code, MenuScene::FlagOf(code)});
    }
    return languages;
}

// One on/off switch of the settings panel: its row, caption, indicator and handler.
struct SwitchRow {
    const char* row;
    const char* caption;
    // Names the indicator's object; for a ticked row, the box behind it takes the same name with
    // "Box" added.
    const char* indicator;
    // The indicator's picture: a tick over a box, shown when on, or an audio switch's picture
    // (the panel shows the right one of its two when it wakes).
    const char* picture;
    // True draws an empty box under the picture, which a tick needs to show "off". The audio rows
    // have a separate picture for each state and need none.
    bool check;
    // A pointer to a member function, so that one table can name a different handler for each row;
    // Switch calls it on the settings controller.
    void (SettingsMenuController::*toggle)();
};

class Builder : UiBuilder {
public:
    Builder(const GameTuning& tuning, GameStatus& status, const LanguageListSO& languages,
            engine::Scene& scene)
        : UiBuilder(tuning.FindAnimation("ButtonPress"), tuning.FindAnimation("ButtonRelease")),
          tuning(tuning), status(status), languages(languages), scene(scene)
    {
    }

    void Build()
    {
        BuildBackground();
        BuildTitle();
        GameObject* root = Root(scene, "MenuController");
        menu = root->AddComponent<MenuController>();
        menu->gameStatus = &status;
        BuildEntries(root);
        BuildVersion(root);
        // Settings must precede credits, which store their layer and animator in the settings
        // controller and would otherwise reach through a null pointer.
        BuildSettingsPanel();
        BuildCreditsPanel();
        BuildLanguagePanel();
        BuildProgressPage();
        // Built last because it reads all the panel controllers, yet the buttons still become
        // children of the root made above.
        BuildBottomButtons(root);
    }

private:
    void BuildBackground()
    {
        GameObject* root = Root(scene, "Background");
        struct Blob {
            const char* name;
            const char* file;
            Rect rect;
        };
        // Each picture runs over a side edge of the 1080-wide canvas: blob1 covers x -140 to 280,
        // and blob2 820 to 1200.
        const Blob blobs[] = {{"blob1", "decor_blob_1.svg", {-140, 120, 420, 420}},
                              {"blob2", "decor_blob_2.svg", {820, 640, 380, 380}},
                              {"blob3", "decor_blob_3.svg", {-120, 1560, 440, 440}}};
        for (const Blob& blob : blobs) {
            engine::Image* image =
                Sprite(Box(root, blob.name, blob.rect), std::string(kDecorArt) + blob.file);
            // Faint, so that the pictures stay behind the buttons visually, and closed to taps, so
            // that they never take one.
            image->color.a = 0.3f;
            image->raycastTarget = false;
        }
    }

    void BuildTitle()
    {
        GameObject* root = Root(scene, "Title");
        engine::Image* logo = Sprite(Box(root, "logo", {315, 150, 450, 450}), Art("logo.svg"));
        logo->raycastTarget = false;
        // A glint runs over the emblem now and then, so the still menu feels alive.
        logo->material = std::make_shared<engine::Material>();
        auto* shine = logo->Owner().AddComponent<ShineEffect>();
        shine->firstWait = 0.6f;
        shine->waitBetweenShines = 2.5f;
        StyledWords(Box(root, "titleText", {40, 610, 1000, 170}), "Fraction Sprint", 120, kWhite,
                    kBlue, 9);
    }

    // A text button whose caption keeps clear of its rounded ends, from `left` on.
    GameObject* CaptionButton(GameObject* parent, const char* name, Rect rect, const char* caption,
                              Color face, std::function<void()> onClick, float left = kInset)
    {
        GameObject* button = TextButton(parent, name, rect, caption, face, std::move(onClick));
        // Narrows the label that TextButton made. With a width of 430 and the default inset it
        // gets 430 - 30 - 30 = 370; a big entry with `left` at 250 gets 800 - 250 - 30 = 520. If
        // there is no child named "label", the caption keeps its original place.
        if (GameObject* label = button->Find("label")) {
            label->Transform().Place({0, 0}, {left, 0}, {rect.width - left - kInset, rect.height});
        }
        return button;
    }

    // A big entry: a rounded face with a picture left of its caption.
    GameObject* Entry(GameObject* parent, const char* name, float y, const char* caption,
                      Color face, const char* icon, std::function<void()> onClick)
    {
        // The caption starts at 250 because the picture ends at 40 + 180 = 220, which leaves a gap
        // of 30 between them.
        GameObject* entry =
            CaptionButton(parent, name, {140, y, 800, 230}, caption, face, std::move(onClick), 250);
        // The picture lies over the button's face, so it must let taps through or the button would
        // miss those that land on it.
        Sprite(Box(entry, "icon", {40, 25, 180, 180}), Art(icon))->raycastTarget = false;
        return entry;
    }

    void BuildEntries(GameObject* root)
    {
        // Copied to a local on purpose: a lambda that used the member `menu` would capture `this`,
        // and the builder no longer exists when the button is tapped.
        MenuController* controller = menu;
        Entry(root, "onePlayerButton", 880, "Play", kGreen, "one_player.svg",
              [controller] { controller->B_1Player(); });
        Entry(root, "twoPlayerButton", 1150, "Two players", kBlue, "two_players.svg",
              [controller] { controller->B_1vs1Player(); });
    }

    void BuildVersion(GameObject* root)
    {
        GameObject* object = Box(root, "versionText", {640, 1830, 400, 60});
        auto* version = object->AddComponent<AppVersionUI>();
        // Starts empty; AppVersionUI fills it in when it is enabled. Aligned right, the text ends
        // at x 1040 however long the version is.
        version->versionText = Label(object, "", kRegular, 40, kSoftInk);
        version->versionText->horizontalAlign = engine::HorizontalAlign::Right;
    }

    // The round buttons under the entries, each with its caption below; built once the panels
    // they open exist.
    void BuildBottomButtons(GameObject* root)
    {
        SettingsMenuController* settings = menu->settingsMenuController;
        GameObject* gear = Box(root, "settingsButton", {100, 1450, 200, 200});
        Sprite(gear, Art("settings_button.svg"));
        Button(gear, [settings] { settings->B_OpenSettings(); });
        Words(Box(root, "settingsCaption", {30, 1655, 340, 80}), "Settings", kBold, 48, kInk);

        LanguagePanelController* panel = menu->languagePanelController;
        GameObject* flag = Box(root, "languageButton", {410, 1460, 260, 187});
        // The button's picture starts as the current language's flag, and the panel's controller
        // gets a pointer to it as its current flag image.
        panel->currentFlagImage = Sprite(flag, MenuScene::FlagOf(LocalizationManager::Language()));
        Button(flag, [panel] { panel->B_OpenLanguagePanel(); });
        Words(Box(root, "languageCaption", {370, 1655, 340, 80}), "Languages", kBold, 48, kInk);

        GameObject* progress = Box(root, "progressButton", {780, 1450, 200, 200});
        Sprite(progress, Art("progress_button.svg"));
        // Unlike its two neighbours, this button goes through the grown-ups' gate and does not
        // call the page directly.
        Button(progress, GrownUpGate::Behind(menu->progressPage, &ProgressPage::B_OpenProgress));
        Words(Box(root, "progressCaption", {710, 1655, 340, 80}), "Progress", kBold, 48, kInk);
    }

    // A full-screen panel over the menu: hidden and letting taps through until its "FadeIn".
    GameObject* Panel(const char* name, Rect card, const char* title, engine::FadeGroup** group)
    {
        // Gives back two things: the root, on which the caller puts its controller, and through
        // `group` the fade group, which the caller must pass on to PanelAnimator. `card` is in
        // canvas coordinates, while the title is placed inside the card with 40 free at each side,
        // so a 960 wide card gives it 880.
        GameObject* root = Root(scene, name);
        *group = HiddenGroup(root);
        GameObject* cardObject = DimmedCard(root, card, kDim);
        StyledWords(Box(cardObject, "title", {40, 30, card.width - 80, 120}), title, 80, kWhite,
                    kBlue, 6);
        return root;
    }

    void BuildSettingsPanel()
    {
        engine::FadeGroup* group = nullptr;
        GameObject* root =
            Panel("settingsMenuController", {60, 150, 960, 1460}, "Settings", &group);
        auto* settings = root->AddComponent<SettingsMenuController>();
        menu->settingsMenuController = settings;
        settings->onShowEffect = tuning.FindAudioEffect("PanelOpen");
        settings->onHideEffect = tuning.FindAudioEffect("PanelClose");
        settings->musicOn = Art("music_on.svg");
        settings->musicOff = Art("music_off.svg");
        settings->effectsOn = Art("effects_on.svg");
        settings->effectsOff = Art("effects_off.svg");
        // The order of these rows is tied to `indicators` below, which is read with the same
        // index, and to `captions[0]` and `captions[1]`, taken as music and effects. A new switch
        // needs its entry at the same position in both arrays, and the audio rows must stay first.
        const SwitchRow rows[] = {
            {"musicButton", "Music", "musicImage", "music_on.svg", false,
             &SettingsMenuController::B_MusicToggle},
            {"effectButton", "Sound effects", "effectImage", "effects_on.svg", false,
             &SettingsMenuController::B_SoundEffectsToggle},
            {"flickerLightButton", "Reduce flicker", "flickerLightCheckImage", "check_mark.svg",
             true, &SettingsMenuController::B_LightFlickerToggle},
            {"showTutorialsButton", "Show tutorials", "showTutorialsCheckImage", "check_mark.svg",
             true, &SettingsMenuController::B_ShowTutorialsToggle},
            {"timerButton", "Show timer", "timerCheckImage", "check_mark.svg", true,
             &SettingsMenuController::B_ShowTimerToggle},
        };
        // Addresses of the controller's own fields, so Switch can store each new image where the
        // controller expects it. The loop reads one per row, so this array must not be shorter
        // than `rows`.
        engine::Image** indicators[] = {
            &settings->musicImage, &settings->effectImage, &settings->flickerLightCheckImage,
            &settings->showTutorialsCheckImage, &settings->timerCheckImage};
        engine::TextLabel* captions[std::size(rows)] = {};
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            // Rows are 160 high and 175 apart, from 310 to 1010. The fifth ends at 1170, just
            // above the panel's buttons at 1200, so a sixth row does not fit without moving them.
            const float y = 310 + static_cast<float>(i) * 175;
            captions[i] = Switch(root, rows[i], y, settings, indicators[i]);
        }
        settings->musicText = captions[0];
        settings->effectText = captions[1];
        PanelButtons(root, settings);
        settings->m_animator = PanelAnimator(root, group, 0.3f, 0.25f);
    }

    // The row is the button; the indicator is drawn over its left end, a sibling of the row so
    // the panel names it directly.
    engine::TextLabel* Switch(GameObject* root, const SwitchRow& spec, float y,
                              SettingsMenuController* settings, engine::Image** indicator)
    {
        GameObject* row = Box(root, spec.row, {100, y, 880, 160});
        Shape(row, engine::ImageShape::RoundedRectangle, kRow, 40);
        engine::TextLabel* caption =
            Words(Box(row, "caption", {200, 0, 650, 160}), spec.caption, kBold, 56, kInk);
        caption->horizontalAlign = engine::HorizontalAlign::Left;
        // Copies the member pointer out of `spec`, because `spec` refers to a local array of
        // BuildSettingsPanel that is gone by the time anyone taps.
        Button(row, [settings, toggle = spec.toggle] { (settings->*toggle)(); });
        // In the panel's coordinates, not the row's: centred in the row's height, with 5 free
        // above and below. It ends at x 265, clear of the caption, which starts at 100 + 200 =
        // 300.
        const Rect mark{115, y + 5, 150, 150};
        // The box is created before the indicator so that the tick is drawn over it. Neither takes
        // taps, so a tap on the mark still reaches the row.
        if (spec.check) {
            Sprite(Box(root, (std::string(spec.indicator) + "Box").c_str(), mark),
                   Art("check_box.svg"))
                ->raycastTarget = false;
        }
        *indicator = Sprite(Box(root, spec.indicator, mark), Art(spec.picture));
        (*indicator)->raycastTarget = false;
        return caption;
    }

    void PanelButtons(GameObject* root, SettingsMenuController* settings)
    {
        // Rating and more games go through the grown-ups' gate; credits and the way back, below,
        // call the controller directly.
        CaptionButton(root, "reviewButton", {100, 1200, 430, 160}, "Rate the game", kBlue,
                      GrownUpGate::Behind(settings, &SettingsMenuController::B_Review));
        CaptionButton(root, "moreGamesButton", {550, 1200, 430, 160}, "More games", kBlue,
                      GrownUpGate::Behind(settings, &SettingsMenuController::B_MoreGames));
        CaptionButton(root, "creditsButton", {100, 1385, 430, 160}, "Credits", kBlue,
                      [settings] { settings->B_OpenCredits(); });
        CaptionButton(root, "settingsBackButton", {550, 1385, 430, 160}, "Back", kGreen,
                      [settings] { settings->B_CloseSettings(); });
    }

    void BuildCreditsPanel()
    {
        engine::FadeGroup* group = nullptr;
        GameObject* root = Panel("creditsPanelCanvas", {60, 200, 960, 1520}, "Credits", &group);
        auto* layer = root->AddComponent<engine::DrawLayer>();
        // Off from the start, since the panel is closed until its "FadeIn" runs.
        layer->SetEnabled(false);
        SettingsMenuController* settings = menu->settingsMenuController;
        settings->creditsPanelCanvas = layer;
        // The texts go into the card and use its coordinates, while the settings panel places its
        // rows on the root.
        GameObject* card = root->Find("card");
        StyledWords(Box(card, "gameName", {40, 170, 880, 110}), "Fraction Sprint", 72,
                    Color::FromRgb(0xFFD166), Color::FromRgb(0xE59A00), 6);
        const char* roles[] = {"Game design and programming", "Pictures, sounds and music",
                               "Translations"};
        for (std::size_t i = 0; i < std::size(roles); ++i) {
            // Each pair of lines is 140 high and they are 170 apart, so the third ends at 790,
            // above the "Fonts" heading at 830.
            const float y = 310 + static_cast<float>(i) * 170;
            const std::string index = std::to_string(i + 1);
            Words(Box(card, ("role" + index).c_str(), {60, y, 840, 70}), roles[i], kRegular, 44,
                  kInk);
            Words(Box(card, ("maker" + index).c_str(), {60, y + 70, 840, 70}),
                  "The Fraction Sprint team", kBold, 50, kBlue);
        }
        Words(Box(card, "fonts", {60, 830, 840, 80}), "Fonts", kBold, 56, kInk);
        const char* fonts[] = {"Andika, by SIL International, under the SIL Open Font License 1.1",
                               "Noto Sans SC, by Google, for the Chinese text, under the SIL Open "
                               "Font License 1.1"};
        for (std::size_t i = 0; i < std::size(fonts); ++i) {
            // The two licence texts wrap inside 200 high boxes at 915 and 1120; the second ends at
            // 1320, above the back button at 1340.
            const float y = 915 + static_cast<float>(i) * 205;
            Words(Box(card, ("font" + std::to_string(i + 1)).c_str(), {60, y, 840, 200}), fonts[i],
                  kRegular, 42, kInk)
                ->wrap = true;
        }
        CaptionButton(card, "creditsBackButton", {265, 1340, 430, 160}, "Back", kGreen,
                      [settings] { settings->B_CloseCredits(); });
        // The layer counts as open from the first frame of "FadeIn" to the last of "FadeOut".
        engine::Animator* animator = PanelAnimator(root, group, 0.3f, kCreditsOutSeconds);
        // The result of FindState is used unchecked, so PanelAnimator must have created states
        // with exactly these two names.
        animator->FindState("FadeIn")->events.push_back({0, [layer] { layer->SetEnabled(true); }});
        animator->FindState("FadeOut")->events.push_back(
            {kCreditsOutSeconds, [layer] { layer->SetEnabled(false); }});
        settings->creditsPanelAnimator = animator;
    }

    void BuildLanguagePanel()
    {
        engine::FadeGroup* group = nullptr;
        GameObject* root =
            Panel("languagePanelController", {60, 300, 960, 1320}, "Languages", &group);
        auto* panel = root->AddComponent<LanguagePanelController>();
        menu->languagePanelController = panel;
        panel->languageListSO = &languages;
        panel->onShowEffect = tuning.FindAudioEffect("PanelOpen");
        panel->onHideEffect = tuning.FindAudioEffect("PanelClose");
        // Fills a grid of three columns, row by row: index 4 is column 1, row 1, at x 400 and y
        // 790. Nine languages fill three rows that end at 1360; a tenth would start at 1390 and
        // run into the back button at 1410.
        for (std::size_t i = 0; i < languages.list.size(); ++i) {
            const float x = 90 + static_cast<float>(i % 3) * 310;
            const float y = 490 + static_cast<float>(i / 3) * 300;
            LanguageEntry(root, languages.list[i], {x, y, 280, 270}, panel);
        }
        CaptionButton(root, "languageBackButton", {290, 1410, 500, 160}, "Back", kGreen,
                      [panel] { panel->B_CloseLanguagePanel(); });
        panel->m_animator = PanelAnimator(root, group, 0.3f, 0.25f);
    }

    // The grown-ups' page: an opaque sheet over the whole menu with the scrolling cards, the
    // export and its result, and a way back.
    void BuildProgressPage()
    {
        // Made without Panel, because this page covers the whole canvas with its own sheet and has
        // no dimmed card.
        GameObject* root = Root(scene, "progressPage");
        engine::FadeGroup* group = HiddenGroup(root);
        auto* page = root->AddComponent<ProgressPage>();
        menu->progressPage = page;
        // The page keeps a pointer into the tuning, which therefore has to outlive the scene.
        page->activities = &tuning.activities;
        Shape(Box(root, "sheet", {0, 0, 1080, 1920}), engine::ImageShape::Rectangle,
              Color::FromRgb(0xF7F9FC));
        StyledWords(Box(root, "title", {40, 50, 1000, 130}), "Progress", 88, kWhite, kBlue, 6);
        // Spans y 200 to 1560, between the title and the buttons at 1590, so the scrolling cards
        // stay clear of both.
        GameObject* viewport = Box(root, "viewport", {0, 200, 1080, 1360});
        page->scroll = engine::ScrollRectEx::Build(*viewport, 0);
        // A sibling of the viewport and not part of its content, so the message does not scroll
        // with the cards.
        page->emptyTextGO = Box(root, "emptyText", {90, 700, 900, 300});
        Words(page->emptyTextGO,
              "No finished activities yet. Each one played to the end shows up here.", kRegular, 52,
              kSoftInk)
            ->wrap = true;
        CaptionButton(root, "exportButton", {60, 1590, 470, 150}, "Export as CSV", kBlue,
                      [page] { page->B_Export(); });
        CaptionButton(root, "progressBackButton", {550, 1590, 470, 150}, "Back", kGreen,
                      [page] { page->B_CloseProgress(); });
        BuildExportResult(root, page);
        page->m_animator = PanelAnimator(root, group, 0.3f, 0.25f);
    }

    void BuildExportResult(GameObject* root, ProgressPage* page)
    {
        // The saved and failed messages share the same spot under the buttons and both start
        // inactive; showing both at once would overlap them.
        page->exportSavedGO = Box(root, "exportSaved", {40, 1755, 1000, 160});
        Words(Box(page->exportSavedGO, "caption", {0, 0, 1000, 50}), "Saved to:", kRegular, 38,
              kInk);
        page->exportPathText = Label(Box(page->exportSavedGO, "exportPath", {0, 50, 1000, 105}), "",
                                     kRegular, 32, kSoftInk);
        // A file path can be longer than one line, so it wraps within the room left under its
        // caption.
        page->exportPathText->wrap = true;
        page->exportSavedGO->SetActive(false);
        page->exportFailedGO = Box(root, "exportFailed", {40, 1755, 1000, 120});
        Words(page->exportFailedGO, "The file could not be written.", kRegular, 44,
              Color::FromRgb(0xC22D55))
            ->wrap = true;
        page->exportFailedGO->SetActive(false);
    }

    // One language of the panel: its flag over its name; a tap chooses it through the panel.
    void LanguageEntry(GameObject* root, const LanguageSO& language, Rect rect,
                       LanguagePanelController* panel)
    {
        GameObject* entry = Box(root, language.langCode.c_str(), rect);
        Shape(entry, engine::ImageShape::RoundedRectangle, kRow, 36);
        Sprite(Box(entry, "flag", {20, 20, 240, 173}), language.langFlagSprite)->raycastTarget =
            false;
        // The font comes with the name, because the current language's font may lack the letters
        // of this one.
        const Endonym& endonym = EndonymOf(language.langCode);
        Label(Box(entry, "name", {10, 195, 260, 70}), endonym.name, endonym.font, 44, kInk);
        auto* choice = entry->AddComponent<LanguageButton>();
        choice->panelController = panel;
        // Points at the element inside the shared list, so the list must not grow or be rebuilt
        // while the scene exists.
        choice->languageSO = &language;
        Button(entry, [choice] { choice->B_SelectLang(); });
    }

    const GameTuning& tuning;
    GameStatus& status;
    const LanguageListSO& languages;
    engine::Scene& scene;
    MenuController* menu = nullptr;
};

} // namespace

// The list is made once here and only read afterwards, so repeated calls of Build can point their
// scenes at the same one.
MenuScene::MenuScene(const GameTuning& tuning, GameStatus& status)
    : tuning(tuning), status(status), languages(MakeLanguageList())
{
}

void MenuScene::Build(engine::Scene& scene) const
{
    // The builder is a temporary that dies at the end of this statement; what remains is owned by
    // the scene or referenced from outside it.
    Builder(tuning, status, *languages, scene).Build();
}

std::string MenuScene::FlagOf(const std::string& code)
{
    // For example, "fr" gives "Art/Menu/flag_fr.svg". The code goes in unchecked, so each language
    // needs a picture with exactly that name.
    return std::string(kArt) + "flag_" + code + ".svg";
}

std::vector<std::string> MenuScene::RequiredAssets()
{
    // Written by hand beside the layout, so a picture or font added to Build must be added here
    // too, or the start-up check will not look for it.
    std::vector<std::string> assets = {UiBuilder::kRegular, UiBuilder::kBold, kChineseFont};
    for (const char* file :
         {"logo.svg", "one_player.svg", "two_players.svg", "settings_button.svg",
          "progress_button.svg", "music_on.svg", "music_off.svg", "effects_on.svg",
          "effects_off.svg", "check_box.svg", "check_mark.svg"}) {
        assets.push_back(Art(file));
    }
    // Taken from the table of names and not from the language list, so a new language needs its
    // row in kEndonyms for its flag to be checked.
    for (const Endonym& endonym : kEndonyms) {
        assets.push_back(FlagOf(endonym.code));
    }
    for (const char* file : {"decor_blob_1.svg", "decor_blob_2.svg", "decor_blob_3.svg"}) {
        assets.push_back(std::string(kDecorArt) + file);
    }
    return assets;
}
