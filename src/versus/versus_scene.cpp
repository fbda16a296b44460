/*
 * Builds the two-player match in code: a controller object with the manager and both players, one
 * object per activity kind, a half of the screen for each player, the back button and the result
 * display. The builder only creates objects and connects the pointers between their components;
 * what happens in play is left to those components. The order in Build matters, because the
 * manager and the players must exist before anything that points to them, and the activity objects
 * before the halves that fill them in.
 */
#include "versus/versus_scene.h"

#include "activity_scene/actividad_scene.h"
#include "engine/animator.h"
#include "engine/fade_group.h"
#include "engine/image.h"
#include "engine/particle_system.h"
#include "exercises/exercise_widgets.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/game_status.h"
#include "exercises/game_tuning.h"
#include "exercises/number_selection.h"
#include "presentation/anim_canvas_group_player.h"
#include "presentation/button_animated.h"
#include "presentation/ui_builder.h"
#include "versus/activity_manager_1vs1.h"
#include "versus/activity_operacion_1vs1.h"
#include "versus/activity_player_counter_1vs1.h"
#include "versus/activity_player_counter_fill_1vs1.h"
#include "versus/activity_representa_1vs1.h"
#include "versus/end_of_activity_display_1vs1.h"
#include "versus/key_1vs1.h"
#include "versus/player.h"

#include <algorithm>
#include <array>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

// Ends in a slash because Art joins the folder and the file name as they are.
constexpr const char* kArt = "Art/Versus/";

// Each half is its player's colour, so a child sees at a glance which side is theirs.
constexpr std::array<Color, 2> kHalfColours = {Color::FromRgb(0xE6EFFF), Color::FromRgb(0xFFEEDB)};
constexpr Color kDivider = Color::FromRgb(0x2B2D42, 0.12f);
constexpr Color kGreenLip = Color::FromRgb(0x257A00);
// The fraction bars of a half's exercise and answer line up on this height.
constexpr float kBarY = 352;
// The exercise is drawn at this share of the single-player size.
constexpr float kExerciseScale = 0.85f;
// Share of the 250 x 170 size that BuildAnswer starts from, which makes a box 215 x 146.2.
constexpr float kAnswerScale = 0.86f;
// Keys keep the single-player art's 5:4 face; 150 x 120 leaves every key at least 120 px.
constexpr Rect kKeySize{0, 0, 150, 120};
constexpr float kKeyGap = 16;
// The counter's row: the marks share this width, at most this size each.
constexpr float kCounterWidth = 420;
constexpr float kMarkSize = 72;
constexpr int kSparks = 10;

std::string Art(const char* file)
{
    return std::string(kArt) + file;
}

// Two rows in the order children count: 1 to 5 and erase, then 6 to 9, 0 and check.
constexpr std::array<KeypadInputs, 12> kKeypad = {
    KeypadInputs::UNO,   KeypadInputs::DOS,    KeypadInputs::TRES, KeypadInputs::CUATRO,
    KeypadInputs::CINCO, KeypadInputs::BORRAR, KeypadInputs::SEIS, KeypadInputs::SIETE,
    KeypadInputs::OCHO,  KeypadInputs::NUEVE,  KeypadInputs::CERO, KeypadInputs::OK};

// Works for a single Build call. It owns nothing it creates: the objects belong to the scene, and
// the pointers it hands out lead to components there.
class Builder : UiBuilder {
public:
    Builder(const GameTuning& tuning, GameStatus& status, engine::Scene& scene)
        : UiBuilder(tuning.FindAnimation("ButtonPress"), tuning.FindAnimation("ButtonRelease")),
          tuning(tuning), status(status), scene(scene)
    {
    }

    void Build()
    {
        GameObject* controller = Root(scene, "ActivityManager1vs1");
        manager = controller->AddComponent<ActivityManager1vs1>();
        // The manager keeps pointers to the status and the tuning, so both have to outlive the
        // scene's use of them.
        manager->game_status = &status;
        manager->gameSettingsSO = &tuning.gameSettings;
        manager->rightFractionSound = tuning.FindAudioEffect("RightAnswer");
        manager->wrongFractionSound = tuning.FindAudioEffect("WrongAnswer");
        manager->countdown1Sound = tuning.FindAudioEffect("CountdownTick");
        manager->countdownGOSound = tuning.FindAudioEffect("CountdownGo");
        // The players sit on the controller and not on their halves, so hiding a half through
        // UIcontainer leaves the player's own object active.
        manager->player1 = controller->AddComponent<Player>();
        manager->player2 = controller->AddComponent<Player>();
        // Must come before the halves, because BuildDisplays looks these components up and sets
        // their pointers.
        BuildActivityObjects();
        BuildHalf(*manager->player1, 0);
        BuildHalf(*manager->player2, 1);
        BuildBackButton();
        BuildEndDisplay();
    }

private:
    template <class Activity> GameObject* ActivityObject(const char* name)
    {
        GameObject* object = Root(scene, name);
        // One component for each player. Nothing marks which is whose except the order in which
        // they are added, and ComponentFor relies on that.
        object->AddComponent<Activity>();
        object->AddComponent<Activity>();
        return object;
    }

    void BuildActivityObjects()
    {
        manager->representa = ActivityObject<ActivityRepresenta1vs1>("representa");
        manager->sumaYResta = ActivityObject<ActivityOperacion1vs1>("sumaYResta");
        manager->sumaYRestaDD = ActivityObject<ActivityOperacion1vs1>("sumaYRestaDD");
        manager->multiplicacion = ActivityObject<ActivityOperacion1vs1>("multiplicacion");
        manager->division = ActivityObject<ActivityOperacion1vs1>("division");
    }

    // The component of `object` that serves the player of `side`: the first for player 1.
    template <class Activity> static Activity* ComponentFor(GameObject* object, int side)
    {
        // Counts matches only, since a failed cast stops the condition before seen++ runs. For
        // side 1 the first match compares 0 with 1 and is passed over; the second compares 1 with
        // 1 and is returned.
        int seen = 0;
        for (const auto& component : object->Components()) {
            if (auto* activity = dynamic_cast<Activity*>(component.get());
                activity && seen++ == side) {
                return activity;
            }
        }
        // Reached when the object holds too few components of the type. The callers use the result
        // directly, so they depend on ActivityObject having added two.
        return nullptr;
    }

    // Player 1 sits at the bottom edge; player 2's half is the same layout turned about its
    // centre, so it reads upright from the top edge.
    void BuildHalf(Player& player, int side)
    {
        GameObject* root = Root(scene, side == 0 ? "player1" : "player2");
        // Offsets of 480 to either side of the middle set two halves of height 960 edge to edge.
        // Positive y points down, towards player 1.
        root->Transform().Place({0.5f, 0.5f}, {0, side == 0 ? 480.0f : -480.0f}, {1080, 960});
        root->Transform().rotationZ = side == 0 ? 0.0f : 180.0f;
        player.UIcontainer = root;
        const Color colour = kHalfColours[static_cast<std::size_t>(side)];
        Shape(Box(root, "background", {0, 0, 1080, 960}), engine::ImageShape::Rectangle, colour)
            ->raycastTarget = false;
        // Each half draws this strip along its own top edge. The second half is turned round, so
        // the two strips of 6 meet in the middle as one line of 12.
        Shape(Box(root, "divider", {0, 0, 1080, 6}), engine::ImageShape::Rectangle, kDivider)
            ->raycastTarget = false;
        BuildCounter(player, root);
        BuildSkips(player, root);
        BuildDisplays(root, side);
        BuildAnswer(player, root);
        BuildKeypad(player, root);
        BuildCountdown(player, root, colour);
        // Added after the rest of the half because it has to lie over the boxes and the keys. Its
        // colour is fully transparent, yet it is a raycast target and so catches touches.
        GameObject* blocker = Box(root, "inputBlocker", {0, 0, 1080, 960});
        Shape(blocker, engine::ImageShape::Rectangle, {0, 0, 0, 0})->raycastTarget = true;
        player.inputBlocker = blocker;
    }

    void BuildCounter(Player& player, GameObject* root)
    {
        GameObject* object =
            Box(root, "playerScoreCounter1vs1", {40, 34, kCounterWidth, kMarkSize});
        auto* counter = object->AddComponent<ActivityPlayerCounter1vs1>();
        // At least one mark, which also keeps the division below away from zero.
        const int marks = std::max(1, tuning.gameSettings.nEjercicios1vs1);
        const float slot = kCounterWidth / static_cast<float>(marks);
        // The 12 keeps neighbouring marks apart. With 5 exercises a slot is 84 wide and the mark
        // gets the full 72; with 10 the slot is 42 and the mark shrinks to 30.
        const float size = std::min(kMarkSize, slot - 12);
        for (int i = 0; i < marks; ++i) {
            // The marks have to be direct children of the counter, as its Awake looks no deeper. A
            // smaller mark is centred in the row's height: one of 30 starts 21 down.
            GameObject* mark =
                Box(object, ("point" + std::to_string(i)).c_str(),
                    {static_cast<float>(i) * slot, (kMarkSize - size) / 2, size, size});
            Sprite(mark, Art("point_empty.svg"))->raycastTarget = false;
            auto* fill = mark->AddComponent<ActivityPlayerCounterFill1vs1>();
            // The fill has the mark's full size and lies on the empty picture, so switching it off
            // is enough to show the mark as not earned.
            fill->fillBG = Sprite(Box(mark, "fill", {0, 0, size, size}), Art("point_fill.svg"));
            fill->fillBG->raycastTarget = false;
        }
        // Also a child of the counter, but it carries no mark component, so Awake passes over it.
        counter->newPointParticles = Sparks(object);
        player.playerScoreCounter1vs1 = counter;
    }

    // A ring of sparks around a point of zero size, so placing its pivot places its centre: quick
    // out and slowing down, shrinking and fading, some reaching less far than others.
    engine::ParticleSystem* Sparks(GameObject* parent)
    {
        GameObject* object = parent->AddChild("newPointParticles");
        object->Transform().Place({0, 0}, {0, 0}, {0, 0});
        auto* burst = object->AddComponent<engine::ParticleSystem>();
        burst->raycastTarget = false;
        // The cap and the burst size come from one constant; a cap below the burst would leave
        // gaps in the ring.
        burst->maxParticles = kSparks;
        burst->burstCount = kSparks;
        burst->evenSpread = true;
        // Equal ends give every spark the same lifetime, and the same holds for the start size.
        // Only the speed varies, from 260 to 370, and that makes the reach uneven.
        burst->startLifetime = {0.6f, 0.6f};
        burst->startSpeed = {260, 370};
        burst->drag = 5;
        burst->startSize = {28, 28};
        burst->endSize = 0.4f;
        burst->sprite = Art("spark.svg");
        return burst;
    }

    void BuildSkips(Player& player, GameObject* root)
    {
        GameObject* skips = Box(root, "skips", {720, 14, 330, 130});
        player.skipsCG = skips->AddComponent<engine::FadeGroup>();
        // Addresses of the player's own pointers, so that the loop can fill in all three.
        engine::Image** fills[] = {&player.skipFill1, &player.skipFill2, &player.skipFill3};
        for (int i = 0; i < 3; ++i) {
            // A step of 56 for marks of 48 leaves gaps of 8. The last slot ends at 160, clear of
            // the skip key at 190.
            const Rect slot{static_cast<float>(i) * 56, 37, 48, 48};
            const std::string index = std::to_string(i + 1);
            Sprite(Box(skips, ("skipSlot" + index).c_str(), slot),
                   "Art/ActivityScene/skip_mark_empty.svg");
            *fills[i] = Sprite(Box(skips, ("skipFill" + index).c_str(), slot),
                               "Art/ActivityScene/skip_mark.svg");
        }
        // Skip is wired like a keypad key, so it reaches the player's exercise through HandleInput
        // and is held back by the same input blocker.
        KeyFor(player, ExerciseWidgets::Key(skips, KeypadInputs::SKIP, {190, 0, 130, 130}),
               KeypadInputs::SKIP);
    }

    // The exercise displays of a half, one per kind of display: the four operations share one.
    void BuildDisplays(GameObject* root, int side)
    {
        GameObject* operation = Display(root, "activity_operacion");
        FraccionModelo* frac1 =
            ExerciseWidgets::Fraction(operation, "frac1", 70, kBarY, kExerciseScale);
        engine::TextLabel* sign =
            ExerciseWidgets::Sign(operation, "signo", 250, 110, kBarY, "+", 150);
        FraccionModelo* frac2 =
            ExerciseWidgets::Fraction(operation, "frac2", 370, kBarY, kExerciseScale);
        // All four activities of this side get the same widgets, so what one of them writes there
        // replaces what another left.
        for (GameObject* object : {manager->sumaYResta, manager->sumaYRestaDD,
                                   manager->multiplicacion, manager->division}) {
            auto* activity = ComponentFor<ActivityOperacion1vs1>(object, side);
            activity->activityUI = operation;
            activity->frac1 = frac1;
            activity->frac2 = frac2;
            activity->signoSDF = sign;
        }
        GameObject* representation = Display(root, "activity_representa");
        auto* activity = ComponentFor<ActivityRepresenta1vs1>(manager->representa, side);
        activity->activityUI = representation;
        // Starting 80 above the common height centres the bar of height 160 on it, from 272 to
        // 432.
        activity->bar = ExerciseWidgets::Bar(representation, {60, kBarY - 80, 530, 160},
                                             ActividadScene::kBarDivisions);
    }

    static GameObject* Display(GameObject* root, const char* name)
    {
        // Spans the whole half, so its children can be placed in the half's own coordinates.
        GameObject* display = Box(root, name, {0, 0, 1080, 960});
        Label(Box(display, "equals", {600, kBarY - 75, 120, 150}), "=", kBold, 110, kInk);
        return display;
    }

    void BuildAnswer(Player& player, GameObject* root)
    {
        const float width = 250 * kAnswerScale;
        const float height = 170 * kAnswerScale;
        const float x = 740;
        // The numerator box runs from 187.8 to 334 and the denominator box starts at 370, each 18
        // from the bar's middle line. The bar takes 8 of that on either side, which leaves a gap
        // of 10.
        player.numeradorUser = ExerciseWidgets::AnswerBox(root, "numeradorUser",
                                                          {x, kBarY - 18 - height}, kAnswerScale);
        Shape(Box(root, "answerBar", {x + 8, kBarY - 8, width - 16, 16}),
              engine::ImageShape::RoundedRectangle, kInk, 8);
        player.denominadorUser =
            ExerciseWidgets::AnswerBox(root, "denominadorUser", {x, kBarY + 18}, kAnswerScale);
    }

    void BuildKeypad(Player& player, GameObject* root)
    {
        constexpr float columns = 6;
        // Six keys and five gaps make 980, which leaves 50 free on each side of the half.
        const float width = columns * kKeySize.width + (columns - 1) * kKeyGap;
        GameObject* keypad = Box(
            root, "keypad", {(1080 - width) / 2, 652, width, 2 * kKeySize.height + kKeyGap + 12});
        for (std::size_t i = 0; i < kKeypad.size(); ++i) {
            const float x = static_cast<float>(i % 6) * (kKeySize.width + kKeyGap);
            // The division is on whole numbers, before the cast: index 7 gives row 1 and column 1,
            // so x is 166 and y is 148. The extra 12 per row is also in the keypad's height; the
            // second row ends at 148 + 120 = 268, exactly that height.
            const float y = static_cast<float>(i / 6) * (kKeySize.height + kKeyGap + 12);
            KeyFor(
                player,
                ExerciseWidgets::Key(keypad, kKeypad[i], {x, y, kKeySize.width, kKeySize.height}),
                kKeypad[i]);
        }
    }

    void KeyFor(Player& player, GameObject* object, KeypadInputs input) const
    {
        auto* key = object->AddComponent<key1vs1>();
        key->key = input;
        key->owner = &player;
        // The handler holds a plain pointer to the key component, which sits on the very object
        // that is tapped.
        Button(object, [key] { key->B_KeyPressed(); });
    }

    // A band over the exercise row, in the half's colour, so nothing of the first exercise shows
    // before the start signal; it fades out with the signal.
    void BuildCountdown(Player& player, GameObject* root, Color colour)
    {
        // Covers 150 to 630, which takes in the exercise and the answer boxes. The keypad starts
        // at 652 and stays in view during the countdown.
        GameObject* area = Box(root, "countDown", {0, 150, 1080, 480});
        auto* group = area->AddComponent<engine::FadeGroup>();
        // The band lies over the answer boxes, so it has to let touches through; otherwise it
        // would still block them once faded to alpha 0.
        group->blocksRaycasts = false;
        player.countDownCG = group;
        Shape(area, engine::ImageShape::Rectangle, colour)->raycastTarget = false;
        Sprite(Box(area, "badge", {370, 60, 340, 340}), Art("countdown_badge.svg"))->raycastTarget =
            false;
        player.countdownText = Styled(Box(area, "countdownText", {390, 80, 300, 280}), "3", 200,
                                      kWhite, Color::FromRgb(0x2363C9), 6);
        player.goText = Box(area, "goText", {410, 130, 260, 180});
        StyledWords(player.goText, "Go!", 110, kWhite, kGreenLip, 7);
        auto* fade = area->AddComponent<AnimCanvasGroupPlayer>();
        fade->targetCG = group;
        // The two alphas set the direction: going from 1 to 0 makes this a fade-out, although the
        // animation is named "FadeIn".
        fade->startAlpha = 1;
        fade->endAlpha = 0;
        fade->animSO = tuning.FindAnimation("FadeIn");
        player.countDownFadeOutAnim = fade;
    }

    void BuildBackButton()
    {
        GameObject* back = Root(scene, "backButton");
        // In the middle of the screen, where the halves meet, so it is equally near to both
        // players.
        back->Transform().Place({0.5f, 0.5f}, {0, 0}, {130, 130});
        Sprite(back, "Art/ActivityScene/back_button.svg");
        // Capturing the member would capture the builder's this pointer, and the builder is gone
        // by the time anyone taps. The local copy keeps only the manager's address.
        ActivityManager1vs1* controller = manager;
        Button(back, [controller] { controller->B_BackButtonPressed(); });
    }

    // A result picture over its caption on a card, centred on a half and turned like it.
    static GameObject* Result(GameObject* root, const char* name, const char* art,
                              const char* caption, Color outline, int side)
    {
        GameObject* result = root->AddChild(name);
        // Both cards have the same size and differ in place only by these two values, so Show can
        // change their sides by exchanging position and rotation.
        result->Transform().Place({0.5f, 0.5f}, {0, side == 0 ? 480.0f : -480.0f}, {900, 700});
        result->Transform().rotationZ = side == 0 ? 0.0f : 180.0f;
        Shape(Box(result, "card", {0, 0, 900, 700}), engine::ImageShape::RoundedRectangle, kWhite,
              60);
        Sprite(Box(result, "picture", {250, 40, 400, 400}), Art(art))->raycastTarget = false;
        StyledWords(Box(result, "caption", {40, 470, 820, 170}), caption, 110, kWhite, outline, 7);
        return result;
    }

    void BuildEndDisplay()
    {
        GameObject* root = Root(scene, "endOfActivity");
        engine::FadeGroup* group = HiddenGroup(root);
        auto* display = root->AddComponent<EndOfActivityDisplay1vs1>();
        Shape(Box(root, "dim", {0, 0, 1080, 1920}), engine::ImageShape::Rectangle,
              Color::FromRgb(0x2B2D42, 0.55f));
        display->winner =
            Result(root, "winner", "winner.svg", "Winner!", Color::FromRgb(0xE59A00), 0);
        display->loser =
            Result(root, "loser", "loser.svg", "Nice try!", Color::FromRgb(0x2363C9), 1);
        GameObject* menu = root->AddChild("buttonMenu");
        // Shares its centre with the back button and, at 170 against 130, covers that button's
        // whole area.
        menu->Transform().Place({0.5f, 0.5f}, {0, 0}, {170, 170});
        Sprite(menu, Art("menu_button.svg"));
        Button(menu, [display] { display->B_Menu(); });
        display->fadeIn = tuning.FindAudioEffect("EndFadeIn");
        display->winnerParticlesEffect = tuning.FindAudioEffect("WinnerFanfare");
        display->_animator = FadeIn(root, group);
        manager->endOfActivity = display;
    }

    // The state "FadeIn1vs1": the display takes every touch at once, so no answer arrives under
    // it, and fades in.
    static engine::Animator* FadeIn(GameObject* root, engine::FadeGroup* group)
    {
        auto* animator = root->AddComponent<engine::Animator>();
        engine::AnimatorState& in = animator->AddState("FadeIn1vs1", 0.5f);
        engine::AnimationCurve alpha;
        // The last key stands at 0.5, the length given to the state, so alpha reaches 1 just as
        // the state ends.
        alpha.keys = {{0, 0, 0, 0}, {0.5f, 1, 0, 0}};
        // The pointer is captured by value; a reference to the parameter would dangle once this
        // function returns.
        in.tracks.push_back({alpha, [group](float a) { group->alpha = a; }});
        in.events.push_back({0, [group] {
                                 group->blocksRaycasts = true;
                                 group->interactable = true;
                             }});
        return animator;
    }

    const GameTuning& tuning;
    GameStatus& status;
    engine::Scene& scene;
    // Set at the start of Build; the later steps use it without checking.
    ActivityManager1vs1* manager = nullptr;
};

} // namespace

void VersusScene::Build(engine::Scene& scene) const
{
    // The builder is a temporary and ends with this statement, so nothing left in the scene may
    // refer to it.
    Builder(tuning, status, scene).Build();
}

std::vector<std::string> VersusScene::RequiredAssets()
{
    // Has to name every picture the builder asks for through Art, so one added there belongs here
    // too. The pictures taken from Art/ActivityScene are not listed.
    std::vector<std::string> assets;
    for (const char* file : {"winner.svg", "loser.svg", "point_empty.svg", "point_fill.svg",
                             "spark.svg", "countdown_badge.svg", "menu_button.svg"}) {
        assets.push_back(Art(file));
    }
    return assets;
}
