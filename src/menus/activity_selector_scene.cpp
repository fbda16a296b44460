/*
 * Assembles the selector's object tree in code and wires it to its controller. Build makes a
 * short-lived Builder that creates the manager early, because each later step stores its pieces in
 * the manager's fields. Cards come from the tuning's activity records, each wired to the same kind
 * of buttons, labels and highlights. Root order matters as well: the burst and the blocker come
 * late so that they lie over the list. RequiredAssets names the pictures and fonts used here and
 * has to follow any change to them.
 */
#include "menus/activity_selector_scene.h"

#include "engine/draw_layer.h"
#include "engine/fade_group.h"
#include "engine/image.h"
#include "engine/particle_system.h"
#include "engine/scroll_rect_ex.h"
#include "engine/styled_text_label.h"
#include "engine/vertical_layout_group.h"
#include "exercises/activity_kind_names.h"
#include "exercises/game_tuning.h"
#include "menus/activity_in_menu.h"
#include "menus/activity_selector_manager.h"
#include "menus/activity_toggle_button.h"
#include "menus/activity_variant_button.h"
#include "menus/selector_culling.h"
#include "menus/start_button_ui.h"
#include "presentation/anim_canvas_group_player.h"
#include "presentation/ui_builder.h"

using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

// Joined with a file name by Art(); the full paths below are used as they stand.
constexpr const char* kArt = "Art/Selector/";
// Shared with the activity scene, so the two screens read as one game.
constexpr const char* kBackButtonArt = "Art/ActivityScene/back_button.svg";
constexpr const char* kStarArt = "Art/ActivityScene/score_icon.svg";
// The match's sparks: little stars like the start emblem's.
constexpr const char* kSparkArt = "Art/Versus/spark.svg";
// Paired by index with the rectangles in BuildBackground, so the two arrays need equal lengths.
constexpr const char* kBlobArt[] = {"Art/ActivityScene/decor_blob_1.svg",
                                    "Art/ActivityScene/decor_blob_2.svg",
                                    "Art/ActivityScene/decor_blob_3.svg"};

constexpr Color kSelectedFrame = Color::FromRgb(0x3A86FF);
constexpr Color kUnselectedFrame = Color::FromRgb(0xD5DEEE);
constexpr Color kGreenLip = Color::FromRgb(0x257A00);

// The list fills the screen between the top bar and the lower bar.
constexpr Rect kViewport{0, 220, 1080, 1380};
// 220 + 1380 = 1600, so the lower bar begins exactly where the list ends.
constexpr float kLowerBarTop = kViewport.y + kViewport.height;
constexpr float kCardWidth = 1000;
constexpr float kCardHeight = 430;
// A card is a large target: it gives way only a little under the finger.
constexpr float kCardPressedScale = 0.97f;
// The two variant buttons sit either side of the card's centre.
constexpr float kVariantOffset = 235;
// A button 180 high ends at 130 + 180 = 310, which leaves 8 units before the scores at kScoreTop.
constexpr float kVariantTop = 130;
constexpr float kScoreTop = 318;
// A card switched off still shows faintly what it is.
constexpr float kCardOffAlpha = 0.1f;
// The emblem lands on the chosen variant button as it reaches the card's centre.
constexpr float kEmblemTargetTop = kVariantTop + 90;

std::string Art(const char* file)
{
    return std::string(kArt) + file;
}

// Lives only for one Build call. Nothing it creates may keep a pointer to it, which is why the
// button callbacks capture component pointers and not this.
class Builder : UiBuilder {
public:
    Builder(const GameTuning& tuning, GameStatus& status, engine::Scene& scene)
        : UiBuilder(tuning.FindAnimation("ButtonPress"), tuning.FindAnimation("ButtonRelease")),
          tuning(tuning), status(status), scene(scene)
    {
    }

    void Build()
    {
        BuildBackground();
        manager = Root(scene, "ActivitySelectorManager")->AddComponent<ActivitySelectorManager>();
        // The manager keeps addresses into the tuning and the game status, so both must outlive
        // the scene.
        manager->gameSettingsSO = &tuning.gameSettings;
        manager->gameStatusSO = &status;
        manager->turnOffSelectorAnim = tuning.FindAnimation("CardTurnOff");
        manager->turnOnActivitySelectorAnim = tuning.FindAnimation("CardTurnOn");
        manager->emblemMoveAudio = tuning.FindAudioEffect("EmblemMove");
        manager->emblemBurstAudio = tuning.FindAudioEffect("EmblemBurst");
        // Slow start, slow finish: the list, the emblem and its growth glide rather than jerk.
        manager->selectorMoveCurve = engine::AnimationCurve::EaseInOut();
        manager->moveAnimCurve = engine::AnimationCurve::EaseInOut();
        manager->scaleAnimCurve = engine::AnimationCurve::EaseInOut();
        manager->selectedColor = kSelectedFrame;
        manager->unselectedColor = kUnselectedFrame;
        BuildTopBar();
        BuildList();
        BuildLowerBar();
        BuildEmblemBurst();
        BuildIntroParticles();
        BuildInputBlocker();
    }

private:
    void BuildBackground()
    {
        GameObject* root = Root(scene, "Background");
        // The blobs run off the edges on purpose of layout: the first starts at x = -150, the
        // second ends at 830 + 380 = 1210 on a canvas 1080 wide.
        const Rect places[] = {{-150, 150, 420, 420}, {830, 900, 380, 380}, {-120, 1480, 420, 420}};
        for (std::size_t i = 0; i < std::size(places); ++i) {
            const std::string name = "blob" + std::to_string(i + 1);
            engine::Image* image = Sprite(Box(root, name.c_str(), places[i]), kBlobArt[i]);
            image->color.a = 0.3f;
            // Decoration must not catch touches.
            image->raycastTarget = false;
        }
    }

    void BuildTopBar()
    {
        GameObject* bar = Root(scene, "TopBar");
        GameObject* back = Box(bar, "backButton", {40, 40, 150, 150});
        Sprite(back, kBackButtonArt);
        // A local copy of the pointer: the lambda outlives the Builder, so it must not reach
        // manager through this.
        ActivitySelectorManager* controller = manager;
        Button(back, [controller] { controller->B_BackToMenu(); });
        // Both titles occupy the same rectangle; the manager's SetUpMode enables one and disables
        // the other.
        manager->singlePlayerText = Title(bar, "singlePlayerText", "Choose an activity");
        manager->multiplayerText = Title(bar, "multiplayerText", "Two players");
    }

    static engine::TextLabel* Title(GameObject* bar, const char* name, const char* english)
    {
        // The box starts at 210, which is 20 past the back button's right edge at 190, and ends at
        // 1040, 40 short of the screen's edge.
        engine::StyledTextLabel* title =
            StyledWords(Box(bar, name, {210, 40, 830, 150}), english, 72, kWhite, kBlue, 6);
        // A longer text, such as a translation, wraps inside the box instead of running out of it.
        title->wrap = true;
        title->lineSpacing = 0.8f;
        return title;
    }

    void BuildList()
    {
        GameObject* viewport = Box(Root(scene, "List"), "verticalScrollRect", kViewport);
        SelectorCulling::AddMarkers(viewport->Parent(), kViewport, kCardHeight);
        engine::ScrollRectEx* scroll = engine::ScrollRectEx::Build(*viewport, 0);
        manager->verticalScrollRect = scroll;
        // The cards go into the scroll view's own content object, so that they move with it. The
        // manager's Awake searches the direct children of this container, so a card nested deeper
        // would not be found.
        GameObject* container = scroll->content.Get();
        container->SetName("activitiesContainer");
        manager->activitiesContainer = container;
        auto* layout = container->AddComponent<engine::VerticalLayoutGroup>();
        // Cards repeat every 430 + 36 = 466 units. Three of them need 30 + 3 * 430 + 2 * 36 + 40 =
        // 1432, already more than the viewport's 1380, so the list scrolls.
        layout->spacing = 36;
        layout->paddingTop = 30;
        layout->paddingBottom = 40;
        manager->activitiesLayout = layout;
        // In the order of the kinds, which is the order of the authored records.
        for (const ActivitySO& activity : tuning.activities) {
            // Card keeps the record's address, so the loop has to go by reference and
            // tuning.activities must not be reallocated later.
            Card(container, activity);
        }
    }

    void Card(GameObject* container, const ActivitySO& activity)
    {
        // Only x and the size count for the design, (1080 - 1000) / 2 = 40 on each side; the
        // layout group stacks the cards vertically.
        GameObject* card = Box(container, ActivityKindName(activity.activity_type),
                               {(kViewport.width - kCardWidth) / 2, 0, kCardWidth, kCardHeight});
        Sprite(card, Art("card_face.svg"));
        SelectorCulling::Cull(card);
        auto* item = card->AddComponent<ActivityInMenu>();
        item->activitySO = &activity;
        item->activityCanvasGroupPlayer = CardLight(card);
        GameObject* target = card->AddChild("emblemTarget");
        // A point without size at the card's centre line, 130 + 90 = 220 from its top: the middle
        // of a variant button once it has slid to x = 0.
        target->Transform().Place({0.5f, 0}, {0, kEmblemTargetTop}, {0, 0});
        item->emblemTarget = &target->Transform();
        item->animSettingsSO = &tuning.centerAnimationVariantButtonSettings;
        GameObject* frame = card->AddChild("marcoImage");
        // Stretched over the whole card, so the frame would take every tap if raycastTarget were
        // left on.
        frame->Transform().Stretch();
        item->marcoImage = Sprite(frame, Art("card_frame.svg"));
        item->marcoImage->color = kUnselectedFrame;
        item->marcoImage->raycastTarget = false;
        // Ends at 18 + 104 = 122, just above the variant buttons at 130.
        engine::TextLabel* title = Words(Box(card, "titleText", {40, 18, 920, 104}),
                                         activity.nameInMenu.c_str(), kBold, 60, kInk);
        title->wrap = true;
        title->lineSpacing = 0.85f;
        // The object names count from 1 but the variant numbers from 0: variant1 reports 0, and
        // its best score is the one stored under 0.
        item->variant1 = VariantButton(card, item, "variant1", 0, "Typed answer", "icon_typed.svg");
        item->variant2 =
            VariantButton(card, item, "variant2", 1, "Multiple choice", "icon_choice.svg");
        item->maxScoreVar1 = ScoreLabel(card, "maxScoreVar1", -kVariantOffset);
        item->maxScoreVar2 = ScoreLabel(card, "maxScoreVar2", kVariantOffset);
        item->toggleButton = ToggleButton(card, item);
        // The card itself is a button too, so a tap beside the variant buttons still selects
        // something.
        Button(
            card, [item] { item->B_SelectAnyVariant(); }, kCardPressedScale);
    }

    // Lit at alpha 1, off at kCardOffAlpha: the curves run from lit (0) to off (1).
    static AnimCanvasGroupPlayer* CardLight(GameObject* card)
    {
        auto* player = card->AddComponent<AnimCanvasGroupPlayer>();
        player->targetCG = card->AddComponent<engine::FadeGroup>();
        // A dimmed card is copied whole rather than every picture and letter of it faded.
        player->targetCG->flattenWhileFaded = true;
        player->startAlpha = 1;
        // Equals the alpha the introduction dims the cards to, so lighting them starts from the
        // value already on screen.
        player->endAlpha = kCardOffAlpha;
        return player;
    }

    // The layer a button shows while chosen: hidden, and drawn only once it is shown.
    void Highlight(GameObject* button, ActivityHighlightButton& owner, ActivityInMenu* card,
                   Rect rect, const char* art) const
    {
        // The layer is a child of the button, so it moves and fades with it. The rectangle is
        // relative to the button and larger: for a variant button 440 + 2 * 16 = 472 wide, letting
        // the glow show round the edges.
        GameObject* layer = Box(button, "selectedCanvas", rect);
        owner.selectedCanvas = layer->AddComponent<engine::DrawLayer>();
        // IsShown and HideSelectedUI judge by this flag, so a fresh button counts as hidden and
        // ignores a hide.
        owner.selectedCanvas->SetEnabled(false);
        owner.selectedCanvasGroup = layer->AddComponent<engine::FadeGroup>();
        owner.selectedCanvasGroup->alpha = 0;
        Sprite(layer, Art(art))->raycastTarget = false;
        owner.activityVariantButtonSettingSO = &tuning.activityVariantButtonSetting;
        owner.activity = card;
    }

    ActivityVariantButton* VariantButton(GameObject* card, ActivityInMenu* item, const char* name,
                                         int variant, const char* caption, const char* icon) const
    {
        GameObject* object = card->AddChild(name);
        // Buttons 440 wide centred at -235 and 235 cover -455 to -15 and 15 to 455: a gap of 30
        // between them and 45 to each card edge.
        const float x = variant == 0 ? -kVariantOffset : kVariantOffset;
        object->Transform().Place({0.5f, 0}, {x, kVariantTop}, {440, 180});
        // Faded out when the other variant is the one started.
        object->AddComponent<engine::FadeGroup>();
        // The icon and label above this picture let touches through or sit inside the button,
        // whose whole face is the target.
        Sprite(object, Art("variant_button.svg"));
        Sprite(Box(object, "icon", {22, 22, 120, 120}), Art(icon))->raycastTarget = false;
        engine::TextLabel* label =
            Words(Box(object, "label", {150, 12, 272, 140}), caption, kBold, 46, kInk);
        label->wrap = true;
        label->lineSpacing = 0.85f;
        auto* button = object->AddComponent<ActivityVariantButton>();
        // Must match the index ActivityInMenu uses, 0 for variant1 and 1 for variant2, or a tap
        // would light the other button.
        button->variantNumber = variant;
        Highlight(object, *button, item, {-16, -14, 472, 212}, "variant_highlight.svg");
        Button(object, [button] { button->B_SelectVariant(); });
        return button;
    }

    // A best score under its variant button, a star before it, both centred on the button.
    static engine::TextLabel* ScoreLabel(GameObject* card, const char* name, float x)
    {
        GameObject* object = card->AddChild(name);
        // The label is 240 wide and centred at x + 104, so its left edge is at x - 16. The star,
        // 84 to the left of that, covers x - 100 to x - 26. Star and number together then look
        // centred on x for a number about 116 wide.
        object->Transform().Place({0.5f, 0}, {x + 104, kScoreTop}, {240, 90});
        engine::TextLabel* label = Label(object, "-", kBold, 64, kInk);
        // Keeps the first digit next to the star however many digits follow.
        label->horizontalAlign = engine::HorizontalAlign::Left;
        Sprite(Box(object, "star", {-84, 8, 74, 74}), kStarArt)->raycastTarget = false;
        return label;
    }

    ActivityToggleButton* ToggleButton(GameObject* card, ActivityInMenu* item) const
    {
        GameObject* object = card->AddChild("toggleButton");
        // Starts hidden, with the variant buttons shown; the manager's SetUpMode swaps them when
        // the mode is two-player.
        object->SetActive(false);
        // Spans 150 to 350, the area the variant buttons and scores leave free when they are
        // hidden.
        object->Transform().Place({0.5f, 0}, {0, 150}, {920, 200});
        Sprite(object, Art("toggle_tile.svg"));
        engine::TextLabel* label =
            Words(Box(object, "label", {210, 20, 670, 150}), "In the match", kBold, 60, kInk);
        label->wrap = true;
        auto* toggle = object->AddComponent<ActivityToggleButton>();
        Highlight(object, *toggle, item, {-16, -14, 952, 232}, "toggle_on.svg");
        Button(object, [toggle] { toggle->B_SelectToggle(); });
        return toggle;
    }

    void BuildLowerBar()
    {
        GameObject* hud = Root(scene, "hudInferior");
        auto* fade = hud->AddComponent<AnimCanvasGroupPlayer>();
        // One group over the whole bar, so the introduction fades the bar, the button and the
        // emblem as one.
        fade->targetCG = hud->AddComponent<engine::FadeGroup>();
        fade->animSO = tuning.FindAnimation("FadeIn");
        manager->hudInferiorAnimPlayer = fade;
        // Deeper than the canvas, so only its rounded top shows.
        Shape(Box(hud, "bar", {0, kLowerBarTop, 1080, 420}), engine::ImageShape::RoundedRectangle,
              Color::FromRgb(0xFFFFFF, 0.92f), 60);
        // Centred, with 200 units on either side: 200 + 680 + 200 = 1080.
        GameObject* start = Box(hud, "startButtonUI", {200, kLowerBarTop + 50, 680, 220});
        auto* ui = start->AddComponent<StartButtonUI>();
        GameObject* frame = Box(start, "frame", {0, 0, 680, 220});
        // Frame and text have fade groups of their own and the emblem has none, so those two can
        // fade while the emblem stays visible.
        ui->startButtonFrameCG = frame->AddComponent<engine::FadeGroup>();
        Sprite(frame, Art("start_button.svg"));
        GameObject* text = Box(start, "startText", {210, 12, 440, 170});
        ui->startButtonStartTextCG = text->AddComponent<engine::FadeGroup>();
        StyledWords(text, "Start", 84, kWhite, kGreenLip, 5);
        // Pivot and anchor at its centre, so it grows about its centre and lands centred.
        GameObject* emblem = start->AddChild("startEmblem");
        emblem->Transform().Place({0, 0}, {40, 22}, {160, 160});
        emblem->Transform().pivot = {0.5f, 0.5f};
        // Place put the corner at 40, 22; with the pivot now in the middle the position has to
        // name the centre instead, 40 + 80 = 120 and 22 + 80 = 102, or the picture would shift by
        // half its size.
        emblem->Transform().anchoredPosition = {120, 102};
        ui->startEmblemGO = emblem;
        ui->startEmblem = Sprite(emblem, Art("start_emblem.svg"));
        ActivitySelectorManager* controller = manager;
        Button(start, [controller] { controller->B_StartPressed(); });
        manager->startButtonUI = ui;
    }

    // Over the lower bar and the list, so the sparkles are never hidden behind a card.
    void BuildEmblemBurst()
    {
        GameObject* object = Root(scene, "emblemBurstParticles");
        // The position is only a placeholder; C_BurstEmblem moves the object to the emblem just
        // before it plays.
        object->Transform().Place({0, 0}, {0, 0}, {0, 0});
        auto* burst = object->AddComponent<engine::ParticleSystem>();
        burst->raycastTarget = false;
        burst->maxParticles = 48;
        // As many as maxParticles, so the entire burst leaves in one go and none are cut off.
        burst->burstCount = 48;
        burst->startLifetime = {0.7f, 1.1f};
        burst->startSpeed = {700, 1500};
        burst->drag = 3.5f;
        burst->gravity = 500;
        burst->startSize = {34, 60};
        burst->endSize = 0.3f;
        burst->sprite = kSparkArt;
        manager->emblemBurstParticles = burst;
    }

    // A fountain of stars from the top of the lower bar, falling back as the bar fades in.
    void BuildIntroParticles()
    {
        GameObject* object = Root(scene, "introParticlesGO");
        // Halfway across at x = 540 and 40 below the bar's top edge, at y = 1640.
        object->Transform().Place({0, 0}, {kViewport.width / 2, kLowerBarTop + 40}, {0, 0});
        auto* fountain = object->AddComponent<engine::ParticleSystem>();
        fountain->raycastTarget = false;
        fountain->playOnEnable = true;
        fountain->maxParticles = 90;
        // 30 at once and 60 a second for 0.8 s make 30 + 48 = 78 stars, below the limit of 90.
        fountain->burstCount = 30;
        fountain->rateOverTime = 60;
        fountain->duration = 0.8f;
        fountain->emitBox = {800, 20};
        fountain->emitAngle = -90;
        fountain->spread = 40;
        fountain->startLifetime = {1.2f, 1.8f};
        fountain->startSpeed = {900, 1500};
        fountain->gravity = 1300;
        fountain->startSize = {22, 40};
        fountain->endSize = 0.5f;
        fountain->sprite = kSparkArt;
        // Inactive until the introduction switches it on; playOnEnable then starts the fountain
        // with no further call.
        object->SetActive(false);
        manager->introParticlesGO = object;
    }

    void BuildInputBlocker()
    {
        GameObject* blocker = Root(scene, "inputBlocker");
        // Fully transparent yet a raycast target: it shows nothing but catches touches. As the
        // last root built it lies over everything else, which it must to cover the buttons.
        Shape(blocker, engine::ImageShape::Rectangle, {0, 0, 0, 0})->raycastTarget = true;
        blocker->SetActive(false);
        manager->inputBlocker = blocker;
    }

    // References, not copies: the components built here go on using the same objects after the
    // Builder is gone.
    const GameTuning& tuning;
    GameStatus& status;
    engine::Scene& scene;
    ActivitySelectorManager* manager = nullptr;
};

} // namespace

void ActivitySelectorScene::Build(engine::Scene& scene) const
{
    // The temporary ends with this statement; what it built belongs to the scene.
    Builder(tuning, status, scene).Build();
}

std::vector<std::string> ActivitySelectorScene::RequiredAssets()
{
    std::vector<std::string> assets = {UiBuilder::kRegular, UiBuilder::kBold, kBackButtonArt,
                                       kStarArt, kSparkArt};
    assets.insert(assets.end(), std::begin(kBlobArt), std::end(kBlobArt));
    // Bare names from the kArt folder, the same ones the Builder passes to Art(). A picture added
    // there needs its name here too, or it will be missing from the list callers get.
    for (const char* file :
         {"card_face.svg", "card_frame.svg", "variant_button.svg", "variant_highlight.svg",
          "icon_typed.svg", "icon_choice.svg", "toggle_tile.svg", "toggle_on.svg",
          "start_button.svg", "start_emblem.svg"}) {
        assets.push_back(Art(file));
    }
    return assets;
}
