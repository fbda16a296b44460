#include "app/game_scenes.h"

#include "activity_scene/actividad_scene.h"
#include "engine/audio_source.h"
#include "engine/draw_layer.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "exercises/game_tuning.h"
#include "menus/activity_selector_scene.h"
#include "menus/company_scene.h"
#include "menus/menu_scene.h"
#include "menus/quick_load_scene.h"
#include "presentation/audio_manager.h"
#include "presentation/audio_source_register.h"
#include "presentation/curtains_manager.h"
#include "presentation/hold_button.h"
#include "presentation/ui_builder.h"
#include "services/ask_review_manager.h"
#include "services/grown_up_gate.h"
#include "versus/versus_scene.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
// Enough pool sources that a click, an answer sound and a panel sound overlap without cutting
// each other off.
constexpr int kEffectSources = 6;

// One looping source per track, registered with the manager under the track's identifier on its
// first frame, before any scene controller asks for music.
void AddMusicSources(engine::GameObject& manager, const GameTuning& tuning)
{
    for (const std::unique_ptr<AudioMusicSO>& music : tuning.musics) {
        engine::GameObject* child = manager.AddChild(music->name);
        auto* source = child->AddComponent<engine::AudioSource>();
        source->SetLoop(true);
        auto* registration = child->AddComponent<AudioSourceRegister>();
        registration->audioSource = source;
        registration->musicEvent = music.get();
    }
}

void CreateAudioManager(engine::Engine& engine, const GameTuning& tuning)
{
    // Built inactive so its references are wired before it wakes.
    engine::GameObject* object = engine.PersistentScene().CreateObject("AudioManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<AudioManager>();
    manager->buttonClickForward = tuning.FindAudioEffect("ButtonClickForward");
    manager->buttonClickBack = tuning.FindAudioEffect("ButtonClickBack");
    for (int i = 0; i < kEffectSources; ++i) {
        engine::GameObject* child = object->AddChild("effectSource" + std::to_string(i));
        manager->effectsSources.push_back(child->AddComponent<engine::AudioSource>());
    }
    AddMusicSources(*object, tuning);
    object->SetActive(true);
}

// The game's palette, one colour per strip.
constexpr std::array<unsigned, 5> kCurtainColours{0x3A86FF, 0x2EC4B6, 0xFFD166, 0xFF9F1C, 0xEF476F};
// Above every scene's own layers, so the strips cover the popups too.
constexpr int kCurtainDrawOrder = 1000;

void CreateCurtainsManager(engine::Engine& engine, const GameTuning& tuning)
{
    // Built inactive, like the audio manager, so it wakes wired.
    engine::GameObject* object = engine.PersistentScene().CreateObject("CurtainsManager");
    object->SetActive(false);
    object->Transform().Stretch();
    object->AddComponent<engine::DrawLayer>()->order = kCurtainDrawOrder;
    auto* manager = object->AddComponent<CurtainsManager>();
    engine::GameObject* layer = object->AddChild("curtainLayer");
    layer->Transform().Stretch();
    // Hidden until the first transition, so no strip shows before the manager's first frame.
    layer->SetActive(false);
    for (std::size_t i = 0; i < kCurtainColours.size(); ++i) {
        engine::GameObject* strip = layer->AddChild("curtain" + std::to_string(i));
        strip->AddComponent<engine::Image>()->color = engine::Color::FromRgb(kCurtainColours[i]);
    }
    manager->loadingCanvas = layer;
    manager->inTime = 0.35f;
    manager->courtineOffset = 0.25f;
    manager->curtainCloseSound = tuning.FindAudioEffect("CurtainClose");
    manager->curtainOpenSound = tuning.FindAudioEffect("CurtainOpen");
    object->SetActive(true);
}

// Above the scenes, below the curtains: the prompt may open as a scene change starts.
constexpr int kReviewDrawOrder = 900;

// The rating invitation: a question, five stars, and the three answers, the warm one largest.
void BuildReviewCard(const UiBuilder& ui, engine::GameObject* root, AskReviewManager* manager)
{
    using engine::Color;
    engine::GameObject* card =
        UiBuilder::DimmedCard(root, {100, 540, 880, 840}, Color::FromRgb(0x2B2D42, 0.55f));
    UiBuilder::StyledWords(UiBuilder::Box(card, "title", {40, 40, 800, 240}),
                           "Do you enjoy Fraction\u00A0Sprint?", 72, UiBuilder::kWhite,
                           UiBuilder::kBlue, 6)
        ->wrap = true;
    engine::GameObject* stars = UiBuilder::Box(card, "stars", {90, 300, 700, 130});
    for (int i = 0; i < 5; ++i) {
        UiBuilder::Sprite(UiBuilder::Box(stars, ("star" + std::to_string(i + 1)).c_str(),
                                         {static_cast<float>(i) * 145, 0, 120, 120}),
                          "Art/ActivityScene/score_icon.svg");
    }
    // The store is for grown-ups: "Rate it" goes through their gate.
    ui.TextButton(card, "buttonYes", {140, 470, 600, 160}, "Rate it", UiBuilder::kGreen,
                  GrownUpGate::Behind(manager, &AskReviewManager::B_YesToReview));
    ui.TextButton(card, "buttonLater", {60, 660, 360, 140}, "Later", UiBuilder::kBlue,
                  [manager] { manager->B_AskLater(); });
    ui.TextButton(card, "buttonNever", {460, 660, 360, 140}, "Never", Color::FromRgb(0x8D99AE),
                  [manager] { manager->B_Never(); });
}

// A panel that survives scene loads, drawn at `order`: built inactive so that it wakes wired,
// hidden and letting taps through until its "FadeIn", then `build` lays out its card; it opens
// and closes with the panel sounds and fades of `fadeIn` and `fadeOut` seconds.
template <class Manager, class Build>
void CreatePersistentPanel(engine::Engine& engine, const GameTuning& tuning, const char* name,
                           int order, float fadeIn, float fadeOut, Build build)
{
    engine::GameObject* object = UiBuilder::Root(engine.PersistentScene(), name);
    object->SetActive(false);
    object->AddComponent<engine::DrawLayer>()->order = order;
    engine::FadeGroup* group = UiBuilder::HiddenGroup(object);
    auto* manager = object->AddComponent<Manager>();
    const UiBuilder ui(tuning.FindAnimation("ButtonPress"), tuning.FindAnimation("ButtonRelease"));
    build(ui, object, manager);
    manager->onShowEffect = tuning.FindAudioEffect("PanelOpen");
    manager->onHideEffect = tuning.FindAudioEffect("PanelClose");
    manager->m_animator = UiBuilder::PanelAnimator(object, group, fadeIn, fadeOut);
    object->SetActive(true);
}

// Above the review prompt, whose "Rate it" opens it, and below the curtains.
constexpr int kGateDrawOrder = 950;
constexpr float kHoldBarWidth = 600;

// The hold button: a pale track that fills with green while it is held, its caption on top.
HoldButton* BuildHoldButton(engine::GameObject* card)
{
    engine::GameObject* button = UiBuilder::Box(card, "holdButton", {100, 420, kHoldBarWidth, 180});
    UiBuilder::Shape(button, engine::ImageShape::RoundedRectangle, engine::Color::FromRgb(0xEEF3FB),
                     50);
    engine::GameObject* fill = UiBuilder::Box(button, "fill", {0, 0, 0, 180});
    UiBuilder::Shape(fill, engine::ImageShape::RoundedRectangle, UiBuilder::kGreen, 50)
        ->raycastTarget = false;
    UiBuilder::Words(UiBuilder::Box(button, "label", {20, 0, kHoldBarWidth - 40, 180}), "Hold here",
                     UiBuilder::kBold, 64, UiBuilder::kInk);
    auto* hold = button->AddComponent<HoldButton>();
    hold->fill = fill;
    hold->fillWidth = kHoldBarWidth;
    return hold;
}

// The grown-ups' gate: what it is for, the hold button, the hint a short tap brings, a way back.
void BuildGateCard(const UiBuilder& ui, engine::GameObject* root, GrownUpGate* gate)
{
    using engine::Color;
    engine::GameObject* card =
        UiBuilder::DimmedCard(root, {140, 520, 800, 900}, Color::FromRgb(0x2B2D42, 0.7f));
    UiBuilder::StyledWords(UiBuilder::Box(card, "title", {40, 40, 720, 120}), "For grown-ups", 72,
                           UiBuilder::kWhite, UiBuilder::kBlue, 6);
    UiBuilder::Words(UiBuilder::Box(card, "text", {60, 180, 680, 200}),
                     "Hold the button for two seconds.", UiBuilder::kRegular, 52, UiBuilder::kInk)
        ->wrap = true;
    gate->holdButton = BuildHoldButton(card);
    gate->refusedHintGO = UiBuilder::Box(card, "refusedHint", {60, 610, 680, 110});
    UiBuilder::Words(gate->refusedHintGO, "Keep holding until the bar is full.",
                     UiBuilder::kRegular, 44, Color::FromRgb(0xC22D55))
        ->wrap = true;
    gate->refusedHintGO->SetActive(false);
    ui.TextButton(card, "gateBackButton", {200, 730, 400, 140}, "Back", UiBuilder::kBlue,
                  [gate] { gate->B_Close(); });
}

} // namespace

void GameScenes::CreateManagers(engine::Engine& engine, const GameTuning& tuning)
{
    CreateAudioManager(engine, tuning);
    CreateCurtainsManager(engine, tuning);
    CreatePersistentPanel<AskReviewManager>(engine, tuning, "AskReviewManager", kReviewDrawOrder,
                                            0.4f, 0.3f, BuildReviewCard);
    CreatePersistentPanel<GrownUpGate>(engine, tuning, "grownUpGate", kGateDrawOrder, 0.25f, 0.2f,
                                       BuildGateCard);
}

void GameScenes::Register(engine::Engine& engine, const GameTuning& tuning, GameStatus& status)
{
    const QuickLoadScene quickLoad;
    engine.RegisterScene(QuickLoadScene::kName,
                         [quickLoad](engine::Scene& scene) { quickLoad.Build(scene); });
    const CompanyScene company(tuning);
    engine.RegisterScene(CompanyScene::kName,
                         [company](engine::Scene& scene) { company.Build(scene); });
    const MenuScene menu(tuning, status);
    engine.RegisterScene(MenuScene::kName, [menu](engine::Scene& scene) { menu.Build(scene); });
    const ActividadScene actividad(tuning, status);
    engine.RegisterScene(ActividadScene::kName,
                         [actividad](engine::Scene& scene) { actividad.Build(scene); });
    const ActivitySelectorScene selector(tuning, status);
    engine.RegisterScene(ActivitySelectorScene::kName,
                         [selector](engine::Scene& scene) { selector.Build(scene); });
    const VersusScene versus(tuning, status);
    engine.RegisterScene(VersusScene::kName,
                         [versus](engine::Scene& scene) { versus.Build(scene); });
}

std::vector<std::string> GameScenes::RequiredAssets()
{
    std::vector<std::string> assets = MenuScene::RequiredAssets();
    assets.emplace_back(kIconPath);
    for (const std::vector<std::string>& scene :
         {QuickLoadScene::RequiredAssets(), CompanyScene::RequiredAssets(),
          ActividadScene::RequiredAssets(), ActivitySelectorScene::RequiredAssets(),
          VersusScene::RequiredAssets()}) {
        for (const std::string& asset : scene) {
            if (std::find(assets.begin(), assets.end(), asset) == assets.end()) {
                assets.push_back(asset);
            }
        }
    }
    return assets;
}
