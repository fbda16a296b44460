/*
 * Builds the whole exercise screen in code: a throwaway builder creates the objects under scene
 * roots, lays them out in canvas points and stores pointers to them in one ActivityManager, which
 * drives the screen afterwards. The typed and the multiple-choice activities are built up front
 * and hidden, together with the tutorials, messages, inputs and end panels. The order of the steps
 * matters, because activities are collected in lists as they are built, and the messages and the
 * answer options are then handed to the activities in those lists. Button and animation callbacks
 * outlive the builder, so they hold pointers to scene objects and not to the builder. The asset
 * list at the end names the fonts and pictures the screen needs.
 */
#include "activity_scene/actividad_scene.h"

#include "activity_scene/activity_manager.h"
#include "activity_scene/activity_messages_controller.h"
#include "activity_scene/end_of_activity_display.h"
#include "activity_scene/mistakes_panel.h"
#include "activity_scene/score_ui_controller.h"
#include "activity_scene/skip_button.h"
#include "activity_scene/tutorial_anim_end.h"
#include "engine/animator.h"
#include "engine/click_target.h"
#include "engine/fade_group.h"
#include "engine/horizontal_layout_group.h"
#include "engine/image.h"
#include "engine/scroll_rect_ex.h"
#include "engine/styled_text_label.h"
#include "exercises/activity_fracciones_equivalentes.h"
#include "exercises/activity_fracciones_equivalentes_v2.h"
#include "exercises/activity_operacion.h"
#include "exercises/activity_operacion_v2.h"
#include "exercises/activity_representa.h"
#include "exercises/activity_representa_v2.h"
#include "exercises/activity_simplifica.h"
#include "exercises/activity_simplifica_v2.h"
#include "exercises/bar_divisions_manager.h"
#include "exercises/exercise_widgets.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/game_status.h"
#include "exercises/game_tuning.h"
#include "exercises/keyboard_activity_button.h"
#include "exercises/keyboard_alternative_input.h"
#include "exercises/number_selection.h"
#include "exercises/option.h"
#include "exercises/options_manager.h"
#include "presentation/anim_canvas_group_player.h"
#include "presentation/anim_rect_transform_position_player.h"
#include "presentation/button_animated.h"
#include "presentation/ui_builder.h"

#include <array>
#include <span>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

constexpr const char* kArt = "Art/ActivityScene/";

// The lip colours go in as the second colour of styled message texts, matching the panel behind
// them: green for right answers, coral for wrong ones.
constexpr Color kGreenLip = Color::FromRgb(0x257A00);
constexpr Color kCoralLip = Color::FromRgb(0xC22D55);
constexpr Color kCard = Color::FromRgb(0xFFFFFF, 0.92f);
// The height of the fraction bars on the exercise card and in a tutorial's demonstration, in the
// fractions' parent: an operation sign between two fractions is centred on that line.
constexpr float kFractionBarY = 260;
// With 140 the demonstration's fractions start at y 0 of the exercise box, since DemoFraction
// takes 140 off for the half of the fraction above its bar.
constexpr float kDemoFractionBarY = 140;

// Turns a bare file name into its asset path, so "key_skip.svg" gives
// "Art/ActivityScene/key_skip.svg". RequiredAssets goes through the same function, which keeps the
// listed paths and the drawn ones spelled alike.
std::string Art(const char* file)
{
    return std::string(kArt) + file;
}

// Lives for a single Build call. The manager and the panels keep the addresses of the tuning's
// settings and of the status, so those two objects must outlive the scene, although the builder
// itself need not.
class Builder : UiBuilder {
public:
    // The base class is initialised before the members, so the tuning read for the two button
    // animations is the parameter; the member of the same name is not bound yet at that point.
    Builder(const GameTuning& tuning, GameStatus& status, engine::Scene& scene)
        : UiBuilder(tuning.FindAnimation("ButtonPress"), tuning.FindAnimation("ButtonRelease")),
          tuning(tuning), status(status), scene(scene)
    {
    }

    // The manager comes before every step that stores into it. BuildActivities must run before
    // BuildMessages and BuildInputs: those loop over the lists it fills, and with an empty list
    // they would finish without complaint and leave the activities without a message controller or
    // an options manager.
    void Build()
    {
        BuildBackground();
        manager = Root(scene, "ActivityManager")->AddComponent<ActivityManager>();
        manager->gameSettingsSO = &tuning.gameSettings;
        manager->gameStatusSO = &status;
        manager->rightFractionSound = tuning.FindAudioEffect("RightAnswer");
        manager->wrongFractionSound = tuning.FindAudioEffect("WrongAnswer");
        BuildTopBar();
        BuildTitle();
        BuildActivities();
        BuildMessages();
        BuildInputs();
        BuildEndDisplay();
        BuildTutorials();
        BuildInputBlocker();
    }

private:
    AnimationSO* Anim(const char* name) const { return tuning.FindAnimation(name); }

    // Gives an object a player that animates its FadeGroup. An existing group is reused, so
    // calling this twice on one object, as BuildTutorials does, yields two players driving the
    // same alpha and not two competing groups.
    AnimCanvasGroupPlayer* FadePlayer(GameObject* object, const char* anim)
    {
        auto* group = object->GetComponent<engine::FadeGroup>();
        if (!group) {
            group = object->AddComponent<engine::FadeGroup>();
        }
        auto* player = object->AddComponent<AnimCanvasGroupPlayer>();
        player->targetCG = group;
        player->animSO = Anim(anim);
        return player;
    }

    // The blobs run past the sides of the 1080 wide canvas on purpose of their rectangles: the
    // first spans x -120 to 280, the second 840 to 1200. They are faded to 0.3 and ignore
    // raycasts, so the decoration neither competes with the content nor takes a tap.
    void BuildBackground()
    {
        GameObject* root = Root(scene, "Background");
        struct Blob {
            const char* name;
            const char* file;
            Rect rect;
        };
        const Blob blobs[] = {{"blob1", "decor_blob_1.svg", {-120, 300, 400, 400}},
                              {"blob2", "decor_blob_2.svg", {840, 820, 360, 360}},
                              {"blob3", "decor_blob_3.svg", {-140, 1500, 420, 420}}};
        for (const Blob& blob : blobs) {
            engine::Image* image = Sprite(Box(root, blob.name, blob.rect), Art(blob.file));
            image->color.a = 0.3f;
            image->raycastTarget = false;
        }
    }

    // Three pieces side by side: the back button spans x 40 to 190, the timer 220 to 540 and the
    // score 580 to 1040. Each has its own fade player, so the manager can fade one without the
    // others.
    void BuildTopBar()
    {
        GameObject* bar = Root(scene, "TopBar");
        GameObject* back = Box(bar, "backButton", {40, 40, 150, 150});
        manager->backButtonCG = FadePlayer(back, "FadeIn");
        Sprite(back, Art("back_button.svg"));
        // Copying the pointer into a local lets the callback capture it by value. Naming the
        // member inside the lambda would capture the builder, which is gone by the time the button
        // is pressed.
        ActivityManager* controller = manager;
        Button(back, [controller] { controller->B_BackButtonPressed(); });

        GameObject* timer = Box(bar, "timer", {220, 60, 320, 110});
        manager->timerCG = FadePlayer(timer, "FadeIn");
        Shape(timer, engine::ImageShape::RoundedRectangle, kWhite, 55)->raycastTarget = false;
        Sprite(Box(timer, "timerIcon", {16, 15, 80, 80}), Art("timer_icon.svg"));
        engine::TextLabel* timerLabel =
            Label(Box(timer, "timerDisplay", {100, 5, 205, 100}), "00:00", kBold, 64, kInk);
        manager->timerDisplay = timerLabel;

        // The pill keeps a slot right of the total for the points just won: the pop rises and
        // fades there, so it never crosses the title under the bar, however long that runs.
        GameObject* score = Box(bar, "score", {580, 60, 460, 110});
        manager->scoreCG = FadePlayer(score, "FadeIn");
        Shape(score, engine::ImageShape::RoundedRectangle, kWhite, 55)->raycastTarget = false;
        Sprite(Box(score, "scoreIcon", {16, 15, 80, 80}), Art("score_icon.svg"));
        auto* scoreUi = score->AddComponent<ScoreUIController>();
        scoreUi->currentScoreText =
            Label(Box(score, "currentScoreText", {100, 5, 200, 100}), "0", kBold, 64, kInk);
        // Inside the 460 wide pill the total takes x 100 to 300 and the pop 300 to 450, so the two
        // do not overlap. Its group starts at alpha 0 because the pop should be seen only while
        // its animation plays.
        GameObject* pop = Box(score, "scoreToAdd", {300, 5, 150, 100});
        auto* popGroup = pop->AddComponent<engine::FadeGroup>();
        popGroup->alpha = 0;
        scoreUi->scoreToAddText =
            Styled(pop, "+10", 56, Color::FromRgb(0xFFD166), Color::FromRgb(0xE59A00), 4);
        scoreUi->addScoreAnimator = ScorePopAnimator(pop, popGroup);
        manager->scoreUIController = scoreUi;
    }

    // Builds the pop's one state, 0.9 seconds long: it becomes opaque by 0.12, holds until 0.6 and
    // fades out by the end, while it climbs 24 points. Smaller y is higher on the canvas, so
    // moving from y + 12 to y - 12 is a rise.
    engine::Animator* ScorePopAnimator(GameObject* pop, engine::FadeGroup* group)
    {
        auto* animator = pop->AddComponent<engine::Animator>();
        engine::AnimatorState& fadeIn = animator->AddState("FadeIn", 0.9f);
        engine::AnimationCurve alpha;
        alpha.keys = {{0, 0, 0, 0}, {0.12f, 1, 0, 0}, {0.6f, 1, 0, 0}, {0.9f, 0, 0, 0}};
        fadeIn.tracks.push_back({alpha, [group](float a) { group->alpha = a; }});
        engine::RectTransform* rt = &pop->Transform();
        // The resting height is read once, while building. Both keys of the curve are fixed from
        // it, so replaying the pop starts from the same place and does not drift by where the last
        // run stopped.
        const float y = rt->anchoredPosition.y;
        engine::AnimationCurve rise;
        rise.keys = {{0, y + 12, 0, 0}, {0.9f, y - 12, 0, 0}};
        fadeIn.tracks.push_back({rise, [rt](float v) { rt->anchoredPosition.y = v; }});
        return animator;
    }

    void BuildTitle()
    {
        // Two lines' height, clear of the top bar (down to 190 under the back button) and of the
        // card (from 370), so the longest titles wrap instead of shrinking out of reach. Andika's
        // line keeps room above the capitals for stacked accents: two lines are drawn closer.
        const Rect rect{40, 190, 1000, 160};
        // The text stays empty here; the manager holds the label and supplies the exercise's
        // title.
        GameObject* title = Box(Root(scene, "Title"), "exerciseTitleText", rect);
        manager->exerciseTitleText = Styled(title, "", 64, kWhite, kBlue, 6);
        manager->exerciseTitleText->wrap = true;
        manager->exerciseTitleText->lineSpacing = 0.8f;
        // The slide starts at y -160, the box's height negated, so the title begins wholly above
        // the canvas and comes down to its place at 190. Start and end share the same x and only
        // modifyY is set. A taller box needs a start that is further up.
        auto* slide = title->AddComponent<AnimRectTransformPositionPlayer>();
        slide->targetRT = &title->Transform();
        slide->startPos = {rect.x, -160};
        slide->endPos = {rect.x, rect.y};
        slide->modifyY = true;
        slide->animSO = Anim("SlideIn");
        manager->titleAnimPlayer = slide;
    }

    // The activity's object on the exercise card, hidden until the controller picks it.
    GameObject* ActivityObject(GameObject* root, const char* name)
    {
        // The box has the card's top and height but the canvas's full width, so children give x in
        // canvas points and y from the card's top edge. An activity's "x 70" is therefore 30
        // points inside the card, whose left edge is at 40.
        GameObject* object = Box(root, name, {0, 370, 1080, 540});
        object->SetActive(false);
        return object;
    }

    // The "=" and the two answer boxes stacked as a fraction, starting at `x` on the card.
    void AnswerColumn(GameObject* activityObject, ActivityFillFractions& activity, float x)
    {
        // The sign is 120 wide and starts 140 left of the answer, which leaves a gap of 20. For an
        // operation x is 730: the sign spans 590 to 710 and the answer 730 to 980, inside the
        // card's right edge at 1040.
        Label(Box(activityObject, "equals", {x - 140, 170, 120, 180}), "=", kBold, 120, kInk);
        GameObject* answer = Box(activityObject, "answer", {x, 60, 250, 420});
        activity.numeradorUser = ExerciseWidgets::AnswerBox(answer, "numeradorUser", {0, 0});
        Shape(Box(answer, "bar", {10, 201, 230, 18}), engine::ImageShape::RoundedRectangle, kInk,
              9);
        activity.denominadorUser = ExerciseWidgets::AnswerBox(answer, "denominadorUser", {0, 250});
        // Typed activities join the list here, so one built without this column would miss the
        // message controller that BuildMessages hands out.
        activities.push_back(&activity);
    }

    // The horizontal places are chained: the sign takes 120 points from 270, so the second
    // fraction starts where it ends, at 390. Moving one piece means moving those after it. The
    // shared bar height keeps the sign level with both fraction bars.
    void BuildOperation(GameObject* root)
    {
        GameObject* object = ActivityObject(root, "activity_operacion");
        auto* activity = object->AddComponent<ActivityOperacion>();
        activity->frac1 = ExerciseWidgets::Fraction(object, "frac1", 70, kFractionBarY);
        activity->signo = ExerciseWidgets::Sign(object, "signo", 270, 120, kFractionBarY, "+", 180);
        activity->frac2 = ExerciseWidgets::Fraction(object, "frac2", 390, kFractionBarY);
        AnswerColumn(object, *activity, 730);
        manager->activity_operacion = activity;
    }

    // Simplification and equivalence show one fraction and the answer column.
    template <class Activity>
    Activity* OneFractionActivity(GameObject* root, const char* name,
                                  FraccionModelo* Activity::*fraction, const char* fractionName)
    {
        // The caller passes a pointer to the member that receives the fraction, because the two
        // activity classes name that field differently, "fraction" in one and "frac" in the other.
        // A single template can then fill either.
        GameObject* object = ActivityObject(root, name);
        auto* activity = object->AddComponent<Activity>();
        activity->*fraction = ExerciseWidgets::Fraction(object, fractionName, 215, kFractionBarY);
        AnswerColumn(object, *activity, 615);
        return activity;
    }

    // The bar ends at x 590 and the answer column's sign starts at 620. The number of divisions
    // comes from the same constant as in the multiple-choice version, so both can show the same
    // range of questions.
    void BuildRepresentation(GameObject* root)
    {
        GameObject* object = ActivityObject(root, "activity_representa");
        auto* activity = object->AddComponent<ActivityRepresenta>();
        activity->fractionBar =
            ExerciseWidgets::Bar(object, {70, 180, 520, 180}, ActividadScene::kBarDivisions);
        AnswerColumn(object, *activity, 760);
        manager->activity_representa = activity;
    }

    void BuildActivities()
    {
        // One FadeGroup on the root covers the card and the activities together. The card is built
        // here once and shared: each activity's object has the same top and height, so whichever
        // one is switched on lands on it.
        GameObject* root = Root(scene, "Activities");
        manager->activitiesContainer = root->AddComponent<engine::FadeGroup>();
        Shape(Box(root, "card", {40, 370, 1000, 540}), engine::ImageShape::RoundedRectangle, kCard,
              48)
            ->raycastTarget = false;
        BuildRepresentation(root);
        manager->activity_fracciones_equivalentes =
            OneFractionActivity(root, "activity_fracciones_equivalentes",
                                &ActivityFraccionesEquivalentes::fraction, "fraction");
        manager->activity_simplifica =
            OneFractionActivity(root, "activity_simplifica", &ActivitySimplifica::frac, "frac");
        BuildOperation(root);
        BuildChoiceActivities(root);
    }

    // The multiple-choice screens pose the typed screens' questions, with an "= ?" where the
    // answer column was; the options area below the card answers them.
    void AskMark(GameObject* activityObject, float x)
    {
        // The two labels are 120 wide each and touch, so the pair takes 240 points from x: a call
        // with 690 ends at 930, still inside the card.
        Label(Box(activityObject, "equals", {x, 170, 120, 180}), "=", kBold, 120, kInk);
        Label(Box(activityObject, "ask", {x + 120, 170, 120, 180}), "?", kBold, 150, kBlue);
    }

    // A multiple-choice activity goes into both lists: the first gets it the message controller,
    // the second the shared options manager. Adding one by another route would leave one of those
    // pointers unset.
    template <class Activity> Activity* ChoiceActivity(GameObject* root, const char* name)
    {
        auto* activity = ActivityObject(root, name)->template AddComponent<Activity>();
        activities.push_back(activity);
        choiceActivities.push_back(activity);
        return activity;
    }

    // "= ?" is narrower than the typed answer column, so the operation is moved 80 points right of
    // its typed layout: 150, 350 and 470 here against 70, 270 and 390 there.
    void BuildChoiceActivities(GameObject* root)
    {
        auto* operation = ChoiceActivity<ActivityOperacionV2>(root, "activity_operacionV2");
        GameObject* object = &operation->Owner();
        operation->frac1 = ExerciseWidgets::Fraction(object, "frac1", 150, kFractionBarY);
        operation->signo =
            ExerciseWidgets::Sign(object, "signo", 350, 120, kFractionBarY, "+", 180);
        operation->frac2 = ExerciseWidgets::Fraction(object, "frac2", 470, kFractionBarY);
        AskMark(object, 690);
        manager->activity_operacionV2 = operation;

        auto* simplify = ChoiceActivity<ActivitySimplificaV2>(root, "activity_simplificaV2");
        simplify->frac = ExerciseWidgets::Fraction(&simplify->Owner(), "frac", 300, kFractionBarY);
        AskMark(&simplify->Owner(), 520);
        manager->activity_simplificaV2 = simplify;

        // Named as on the typed screen, so a script reads both variants of the kind alike.
        auto* equivalent = ChoiceActivity<ActivityFraccionesEquivalentesV2>(
            root, "activity_fracciones_equivalentesV2");
        equivalent->frac =
            ExerciseWidgets::Fraction(&equivalent->Owner(), "fraction", 300, kFractionBarY);
        AskMark(&equivalent->Owner(), 520);
        manager->activity_fracciones_equivalentesV2 = equivalent;

        auto* represent = ChoiceActivity<ActivityRepresentaV2>(root, "activity_representaV2");
        represent->bar = ExerciseWidgets::Bar(&represent->Owner(), {100, 180, 620, 180},
                                              ActividadScene::kBarDivisions);
        AskMark(&represent->Owner(), 740);
        manager->activity_representaV2 = represent;
    }

    // Messages are all placed at the panel's origin with its full size, so they lie on top of one
    // another and are meant to be shown one at a time. The label must keep the name "text":
    // BuildMessages finds it by that name to narrow it.
    GameObject* Message(GameObject* parent, const char* name, const char* panel, const char* text,
                        Color lip)
    {
        GameObject* object = Box(parent, name, {0, 0, 900, 200});
        Sprite(object, Art(panel))->raycastTarget = false;
        StyledWords(Box(object, "text", {300, 10, 560, 164}), text, 64, kWhite, lip, 5)->wrap =
            true;
        return object;
    }

    // The panel fills the gap between the card, which ends at y 910, and the inputs, which start
    // at 1170. It starts transparent and does not block raycasts, so it takes no taps from what is
    // around it.
    void BuildMessages()
    {
        GameObject* root = Root(scene, "Messages");
        GameObject* panel = Box(root, "panel", {90, 930, 900, 200});
        auto* group = panel->AddComponent<engine::FadeGroup>();
        group->alpha = 0;
        group->blocksRaycasts = false;
        auto* messages = panel->AddComponent<ActivityMessagesController>();
        messages->rightMessageGO =
            Message(panel, "rightMessageGO", "panel_right.svg", "Right!", kGreenLip);
        GameObject* scored =
            Message(panel, "rightMessageWithScoreGO", "panel_right.svg", "Great!", kGreenLip);
        messages->rightMessageWithScoreGO = scored;
        // Narrowing the words from 560 to 300 makes them end at x 600, exactly where the points
        // begin; the points end at 750, where the combo badge begins. Widening any of the three
        // makes them overlap.
        scored->Find("text")->Transform().sizeDelta.x = 300;
        messages->scoreBaseText = Styled(Box(scored, "scoreBaseText", {600, 10, 150, 164}), "+10",
                                         64, kWhite, kGreenLip, 5);
        messages->comboCounterGO = Box(scored, "comboCounterGO", {750, 20, 140, 140});
        Sprite(messages->comboCounterGO, Art("combo_badge.svg"))->raycastTarget = false;
        messages->comboCountCG = messages->comboCounterGO->AddComponent<engine::FadeGroup>();
        messages->comboCountText =
            Label(Box(messages->comboCounterGO, "comboCountText", {20, 26, 100, 80}), "X2", kBold,
                  52, kInk);
        messages->wrongMessageGO =
            Message(panel, "wrongMessageGO", "panel_wrong.svg", "Not quite, try again!", kCoralLip);
        messages->wrongMessageWithTimeGO =
            Message(panel, "wrongMessageWithTimeGO", "panel_wrong.svg", "Not quite!", kCoralLip);
        // The same step for the time penalty: the words now span 300 to 680 and the seconds start
        // at 700.
        messages->wrongMessageWithTimeGO->Find("text")->Transform().sizeDelta.x = 380;
        messages->timeText =
            Styled(Box(messages->wrongMessageWithTimeGO, "timeText", {700, 10, 180, 164}), "-3", 64,
                   kWhite, kCoralLip, 5);
        messages->simplificaMas = Message(panel, "simplificaMas", "panel_right.svg",
                                          "Good! Can you simplify it more?", kGreenLip);
        messages->_animator = MessageAnimator(panel, group);
        // This comes after the last message object is stored, since Message switches nothing off
        // itself.
        messages->DeactivateAllMessages();
        // The list holds typed and multiple-choice activities alike, so they share this one
        // controller and its panel.
        for (ActivityGeneric* activity : activities) {
            activity->activityMessagesController = messages;
        }
    }

    // FadeIn brings the panel to full alpha in 0.2 seconds while its scale goes from 0.85 past 1
    // to 1.06 and settles at 1 by 0.3, a small bounce. FadeOut changes the alpha alone. The
    // callbacks hold the group and the transform of the very object the animator sits on.
    static engine::Animator* MessageAnimator(GameObject* panel, engine::FadeGroup* group)
    {
        auto* animator = panel->AddComponent<engine::Animator>();
        engine::RectTransform* rt = &panel->Transform();
        engine::AnimatorState& in = animator->AddState("FadeIn", 0.3f);
        engine::AnimationCurve alphaIn;
        alphaIn.keys = {{0, 0, 0, 0}, {0.2f, 1, 0, 0}};
        in.tracks.push_back({alphaIn, [group](float a) { group->alpha = a; }});
        engine::AnimationCurve pop;
        pop.keys = {{0, 0.85f, 0, 0}, {0.18f, 1.06f, 0, 0}, {0.3f, 1, 0, 0}};
        in.tracks.push_back({pop, [rt](float s) { rt->localScale = {s, s, 1}; }});
        // The first key is alpha 1, so this state expects a panel that is already shown; started
        // on a hidden one, it would make the panel visible before fading it.
        engine::AnimatorState& out = animator->AddState("FadeOut", 0.25f);
        engine::AnimationCurve alphaOut;
        alphaOut.keys = {{0, 1, 0, 0}, {0.25f, 0, 0, 0}};
        out.tracks.push_back({alphaOut, [group](float a) { group->alpha = a; }});
        return animator;
    }

    // The bridge is created before any button, because the keys, the skip button and the options
    // register themselves in it as they are built. The list ends up holding the 12 keypad keys,
    // then skip, then the 4 options.
    void BuildInputs()
    {
        GameObject* inputs = Root(scene, "Inputs");
        manager->inputsCG = FadePlayer(inputs, "FadeIn");
        auto* bridge = inputs->AddComponent<KeyboardAlternativeInput>();
        manager->keyboardAlternativeInput = bridge;
        GameObject* keypad = Box(inputs, "Keypad", {90, 1170, 648, 712});
        manager->keyboard = keypad;
        // Rows read like a phone keypad; erase and check sit either side of 0.
        const std::array<int, 12> layout = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 0, -2};
        // The index becomes a column by remainder and a row by whole division, before the cast to
        // float. Index 9 gives column 0, row 3, so erase sits at (0, 552), with 0 at (224, 552)
        // and check at (448, 552). The last key ends at 648 by 712, the size of the keypad's box,
        // so a new pitch or key size needs a new box.
        for (std::size_t i = 0; i < layout.size(); ++i) {
            const float x = static_cast<float>(i % 3) * 224;
            const float y = static_cast<float>(i / 3) * 184;
            bridge->keyboardButtons.push_back(Key(keypad, layout[i], {x, y, 200, 160}, *bridge));
        }
        BuildSkips(inputs, *bridge);
        BuildOptions(inputs, *bridge);
    }

    // Builds one key and registers it under its role. The layout's codes are the digits
    // themselves, -1 for erase and anything lower for check.
    ButtonAnimated* Key(GameObject* keypad, int digit, Rect rect, KeyboardAlternativeInput& bridge)
    {
        // The cast relies on the enumerators for the digits having the values 0 to 9; renumbering
        // them would make a key enter a different digit from the one asked for here.
        const KeypadInputs input = digit >= 0    ? static_cast<KeypadInputs>(digit)
                                   : digit == -1 ? KeypadInputs::BORRAR
                                                 : KeypadInputs::OK;
        GameObject* object = ExerciseWidgets::Key(keypad, input, rect);
        auto* key = object->AddComponent<KeyboardActivityButton>();
        key->key = input;
        ButtonAnimated* button = Button(object, [key] { key->B_KeyPressed(); });
        if (digit >= 0) {
            bridge.SetDigitButton(digit, button);
        }
        else if (digit == -1) {
            bridge.buttonErase = button;
        }
        else {
            bridge.buttonCheck = button;
        }
        return button;
    }

    void BuildSkips(GameObject* inputs, KeyboardAlternativeInput& bridge)
    {
        GameObject* skips = Box(inputs, "skips", {790, 1240, 220, 420});
        manager->skipsCG = skips->AddComponent<engine::FadeGroup>();
        GameObject* skipKey = Box(skips, "buttonSkip", {10, 0, 200, 200});
        Sprite(skipKey, Art("key_skip.svg"));
        auto* key = skipKey->AddComponent<KeyboardActivityButton>();
        key->key = KeypadInputs::SKIP;
        auto* handler = skipKey->AddComponent<SkipButton>();
        // One tap runs both components on this object, the skip handler first and then the
        // ordinary key press that the other keys also send.
        bridge.keyboardButtons.push_back(Button(skipKey, [key, handler] {
            handler->B_Skip();
            key->B_KeyPressed();
        }));
        Words(Box(skips, "skipLabel", {0, 205, 220, 70}), "Skip", kBold, 48, kInk);
        // The manager has three separate fields for the marks, so their addresses are put in an
        // array to let the loop fill them.
        engine::Image** fills[] = {&manager->skipFill1, &manager->skipFill2, &manager->skipFill3};
        // Each pass puts an empty mark and a filled one in the same slot, so the manager can
        // change the filled one and leave the outline in place. The third slot starts at 14 + 2 *
        // 66 = 146 and ends at 202, inside the 220 wide box.
        for (int i = 0; i < 3; ++i) {
            const Rect slot{14 + static_cast<float>(i) * 66, 290, 56, 56};
            const std::string index = std::to_string(i + 1);
            Sprite(Box(skips, ("skipSlot" + index).c_str(), slot), Art("skip_mark_empty.svg"));
            *fills[i] =
                Sprite(Box(skips, ("skipFill" + index).c_str(), slot), Art("skip_mark.svg"));
        }
    }

    // Four large buttons in two rows, where the keypad is in the typed variant; the digits are as
    // large as the keypad's so the choice reads at arm's length.
    void BuildOptions(GameObject* inputs, KeyboardAlternativeInput& bridge)
    {
        // The area has the keypad's origin and height, so the two input kinds take the same part
        // of the screen. Both are built, and the manager holds a pointer to each.
        GameObject* area = Box(inputs, "options", {90, 1170, 900, 712});
        manager->options = area;
        GameObject* grid = Box(area, "op_manager", {0, 0, 900, 712});
        auto* options = grid->AddComponent<OptionsManager>();
        // Must agree with the 2 in the loop below, which places the buttons in two columns: option
        // 3 goes to (470, 370) and ends at 900 by 700, within the grid's box.
        options->columns = 2;
        for (int i = 0; i < 4; ++i) {
            const Rect rect{static_cast<float>(i % 2) * 470, static_cast<float>(i / 2) * 370, 430,
                            330};
            options->options.push_back(OptionButton(grid, i, rect, bridge));
        }
        // There is one set of buttons for all the multiple-choice activities, so each is given the
        // same manager. Anything an activity leaves on the buttons is there for the next one to
        // meet.
        for (ActivityGenericV2* activity : choiceActivities) {
            activity->op_manager = options;
        }
    }

    // The button carries its own fraction, two highlights and a focus ring. The highlights and the
    // ring start switched off and ignore raycasts, so they never take the tap meant for the button
    // under them.
    Option* OptionButton(GameObject* grid, int index, Rect rect, KeyboardAlternativeInput& bridge)
    {
        GameObject* object = Box(grid, ("option" + std::to_string(index)).c_str(), rect);
        auto* option = object->AddComponent<Option>();
        option->baseImage = Sprite(object, Art("option_button.svg"));
        // Each label is a whole line of the 104 px face (168 px), so it is drawn at that size; the
        // two boxes overlap where the lines are empty, the digits sit either side of the bar.
        GameObject* shown = Box(object, "fraction", {65, 0, 300, rect.height});
        // The box around the fraction starts at 65 and is 300 wide, which leaves 65 on the right
        // of the 430 wide button too.
        auto* fraction = shown->AddComponent<FraccionModelo>();
        fraction->numerador =
            Label(Box(shown, "numerador", {0, 0, 300, 168}), "?", kBold, 104, kInk);
        Shape(Box(shown, "bar", {40, 148, 220, 14}), engine::ImageShape::RoundedRectangle, kInk, 7);
        fraction->denominador =
            Label(Box(shown, "denominador", {0, 136, 300, 168}), "?", kBold, 104, kInk);
        option->fraction = fraction;
        // The highlights carry a tick or a cross, not a colour alone.
        option->shineCorrect = Overlay(object, "shineCorrect", "option_shine_correct.svg", rect);
        option->shineWrong = Overlay(object, "shineWrong", "option_shine_wrong.svg", rect);
        // The ring reaches 16 points beyond the button on each side, hence the start at -16 and
        // the extra 32 in width and height, so that it frames the button and does not cover it.
        GameObject* ring = Box(object, "focusRing", {-16, -16, rect.width + 32, rect.height + 32});
        option->focusRing = Shape(ring, engine::ImageShape::RoundedOutline, kBlue, 54);
        option->focusRing->outlineWidth = 10;
        option->focusRing->raycastTarget = false;
        ring->SetActive(false);
        option->button = Button(object, [option] { option->B_Select(); });
        // Being in the bridge's list puts the option beside the keypad's keys; the option keeps
        // its own pointer to the same button.
        bridge.keyboardButtons.push_back(option->button);
        return option;
    }

    // Covers the parent exactly. The parent's rectangle is passed in, but just its size is used,
    // since a child is placed relative to its parent and the parent's own x and y would shift the
    // picture. It starts hidden, and callers that need the object and not the image go through
    // Owner().
    static engine::Image* Overlay(GameObject* parent, const char* name, const char* art, Rect rect)
    {
        GameObject* object = Box(parent, name, {0, 0, rect.width, rect.height});
        engine::Image* image = Sprite(object, Art(art));
        image->raycastTarget = false;
        object->SetActive(false);
        return image;
    }

    // A panel's white card, faded out and refusing taps until the panel is shown, over the
    // screen dimmed when `dimmed`; the card's parent is the panel's root.
    GameObject* PanelCard(const char* name, Rect rect, bool dimmed, engine::FadeGroup*& group)
    {
        // The group sits on the root and not on the card, so a dimmed screen and its card fade as
        // one. It is handed back through the reference because the callers need it for the panel's
        // animator.
        GameObject* root = Root(scene, name);
        group = HiddenGroup(root);
        if (dimmed) {
            return DimmedCard(root, rect, Color::FromRgb(0x2B2D42, 0.55f));
        }
        GameObject* card = Box(root, "card", rect);
        Shape(card, engine::ImageShape::RoundedRectangle, kWhite, 60);
        return card;
    }

    // The components go on the root, reached through the card's parent, while the visible pieces
    // go on the card. The two buttons span x 60 to 420 and 460 to 820 of the 880 wide card, which
    // leaves equal margins.
    void BuildEndDisplay()
    {
        engine::FadeGroup* group = nullptr;
        GameObject* card = PanelCard("endOfActivityDisplay", {100, 460, 880, 1000}, true, group);
        GameObject* root = card->Parent();
        auto* display = root->AddComponent<EndOfActivityDisplay>();
        StyledWords(Box(card, "title", {40, 50, 800, 130}), "Time's up!", 80, kWhite, kBlue, 6);
        Words(Box(card, "scoreCaption", {40, 200, 800, 70}), "Your score", kRegular, 52, kInk);
        display->scoreSDF = Styled(Box(card, "scoreSDF", {40, 270, 800, 200}), "0", 170,
                                   Color::FromRgb(0xFFD166), Color::FromRgb(0xE59A00), 7);
        // This box and the two after it for normal and zero scores share one rectangle, so they
        // are alternatives: with more than one switched on, their texts would print over each
        // other.
        display->newScoreGO = Box(card, "newScoreGO", {40, 490, 800, 140});
        Sprite(Box(display->newScoreGO, "star", {40, 10, 120, 120}), Art("score_icon.svg"));
        Words(Box(display->newScoreGO, "text", {170, 0, 620, 140}), "New best score!", kBold, 64,
              kGreen);
        display->normalScoreGO = Box(card, "normalScoreGO", {40, 490, 800, 140});
        Words(Box(display->normalScoreGO, "text", {0, 0, 800, 140}), "Well done!", kBold, 64, kInk);
        display->zeroScoreGO = Box(card, "zeroScoreGO", {40, 490, 800, 140});
        Words(Box(display->zeroScoreGO, "text", {0, 0, 800, 140}), "Keep practising!", kBold, 64,
              kInk);
        TextButton(card, "buttonMenu", {60, 720, 360, 200}, "Menu", kBlue,
                   [display] { display->B_Menu(); });
        TextButton(card, "buttonRetry", {460, 720, 360, 200}, "Play again", kGreen,
                   [display] { display->B_Retry(); });
        // Below the card until a run with misses grows the card to hold it.
        display->seeHowButton =
            TextButton(card, "seeHowButton", {60, 950, 760, EndOfActivityDisplay::kSeeHowRow - 10},
                       "See how", kInk, [display] { display->B_SeeHow(); });
        display->fadeIn = tuning.FindAudioEffect("EndFadeIn");
        display->newScoreEffect = tuning.FindAudioEffect("NewBestScore");
        display->_animator = PanelAnimator(root, group, 0.5f, 0.4f);
        manager->endOfActivityDisplay = display;
        // Runs once the display exists, because the mistakes panel is stored in it and is opened
        // from its button.
        BuildMistakesPanel(*display);
    }

    // Over the end display, hidden until its "See how" opens it; the list scrolls between the
    // title and the back button.
    void BuildMistakesPanel(EndOfActivityDisplay& display)
    {
        engine::FadeGroup* group = nullptr;
        // The end display under it has dimmed the screen already, and its card covers that one
        // whole: a second dim would cost a full-screen blend each frame for a darker margin.
        GameObject* card = PanelCard("mistakesPanel", {40, 120, 1000, 1700}, false, group);
        GameObject* root = card->Parent();
        auto* panel = root->AddComponent<MistakesPanel>();
        StyledWords(Box(card, "title", {40, 30, 920, 130}), "See how", 80, kWhite, kBlue, 6);
        // The list spans y 180 to 1460 of the card, between the title, which ends at 160, and the
        // back button at 1490. The scroll view's content object is what the panel receives, so
        // what it adds there scrolls.
        GameObject* list = Box(card, "list", {40, 180, 920, 1280});
        panel->content = engine::ScrollRectEx::Build(*list, 0)->content.Get();
        TextButton(card, "closeButton", {290, 1490, 420, 170}, "Back", kBlue,
                   [panel] { panel->B_Close(); });
        panel->gameSettingsSO = &tuning.gameSettings;
        panel->_animator = PanelAnimator(root, group, 0.3f, 0.2f);
        // The root is switched off as well as faded out, after its parts are wired up.
        // BuildEndDisplay makes no such call for its own root.
        root->SetActive(false);
        display.mistakesPanel = panel;
    }

    // What one kind's tutorial demonstrates: an exercise of the kind, and the two digits of its
    // answer that the hand types into the boxes.
    struct TutorialSpec {
        // The object's name matches the manager's field that will point to it.
        const char* name;
        const char* title;
        const char* body;
        // Numerator and denominator of the first and second fraction; no second for one-fraction
        // kinds, a bar for representation.
        int a, b, c, d;
        // Read for two-fraction kinds alone. It may point into the tuning's strings, which is fine
        // because it is used while building and not kept.
        const char* sign;
        bool bar;
        // The answer is held as two characters, so each part must be a single digit. It need not
        // be in lowest terms: 1/2 divided by 3/4 is 1/2 times 4/3, shown as '4' over '6'.
        char top;
        char bottom;
    };

    // A small box of the demonstration; its label is what the hand "types".
    static engine::TextLabel* DemoBox(GameObject* parent, const char* name, Rect rect,
                                      engine::Image** border)
    {
        // The border starts in the fill's own colour, so it does not stand out until the animation
        // turns it blue for the box being filled or green for a right answer. It goes out through
        // the pointer and the label is returned, since AnimateDemo changes both.
        GameObject* box = Box(parent, name, rect);
        Shape(box, engine::ImageShape::RoundedRectangle, Color::FromRgb(0xDCE4F0), 20);
        *border = Shape(Box(box, "border", {0, 0, rect.width, rect.height}),
                        engine::ImageShape::RoundedOutline, Color::FromRgb(0xDCE4F0), 20);
        (*border)->outlineWidth = 6;
        return Label(Box(box, "number", {0, 0, rect.width, rect.height}), "", kBold, 80, kInk);
    }

    // Draws a picture of a key with no button behind it, so tapping it does nothing. An empty
    // digit means no label, as for the check key. The label takes 0.9 of the height, which lifts
    // the digit a little above the middle.
    static void DemoKey(GameObject* parent, const char* name, Rect rect, const char* art,
                        const std::string& digit)
    {
        GameObject* key = Box(parent, name, rect);
        Sprite(key, Art(art))->raycastTarget = false;
        if (!digit.empty()) {
            Label(Box(key, "digit", {0, 0, rect.width, rect.height * 0.9f}), digit, kBold, 72,
                  kInk);
        }
    }

    // The parts are symmetrical about the middle of the bar: the numerator ends at 125, the bar
    // runs from 134 to 146 and the denominator starts at 155, so there are 9 points on either
    // side.
    static void DemoFraction(GameObject* parent, const char* name, float x, int num, int den)
    {
        // The bar is centred 140 down the fraction.
        GameObject* fraction = Box(parent, name, {x, kDemoFractionBarY - 140, 110, 280});
        Label(Box(fraction, "numerador", {0, 0, 110, 125}), std::to_string(num), kBold, 96, kInk);
        Shape(Box(fraction, "bar", {8, 134, 94, 12}), engine::ImageShape::RoundedRectangle, kInk,
              6);
        Label(Box(fraction, "denominador", {0, 155, 110, 125}), std::to_string(den), kBold, 96,
              kInk);
    }

    // The exercise of the demonstration, left of the answer boxes.
    static void DemoExercise(GameObject* demo, const TutorialSpec& spec)
    {
        GameObject* exercise = Box(demo, "exercise", {20, 20, 420, 280});
        // The bar case must be tested first: a representation spec also has c at 0 and would
        // otherwise be drawn as a single fraction. For 3 and 4 the loop makes four parts and
        // colours the first three.
        if (spec.bar) {
            GameObject* bar = Box(exercise, "bar", {10, 90, 330, 100});
            // The layout group arranges the parts in the row, so the 80 by 100 given to each below
            // is a starting size. This is why the fill may not keep its aspect and why the rim is
            // stretched over its part.
            bar->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 6;
            for (int i = 0; i < spec.b; ++i) {
                GameObject* part =
                    Box(bar, ("part" + std::to_string(i + 1)).c_str(), {0, 0, 80, 100});
                if (i < spec.a) {
                    Sprite(part, Art("bar_fill.svg"))->preserveAspect = false;
                }
                else {
                    Shape(part, engine::ImageShape::RoundedRectangle, kWhite, 10);
                }
                Shape(Box(part, "rim", {0, 0, 80, 100}), engine::ImageShape::RoundedOutline, kInk,
                      10)
                    ->outlineWidth = 4;
                part->Find("rim")->Transform().Stretch();
            }
        }
        else if (spec.c == 0) {
            DemoFraction(exercise, "fraction", 200, spec.a, spec.b);
        }
        else {
            DemoFraction(exercise, "frac1", 40, spec.a, spec.b);
            // The pieces touch: the first fraction covers x 40 to 150, the sign 150 to 240, and
            // the second fraction starts at 240.
            ExerciseWidgets::Sign(exercise, "sign", 150, 90, kDemoFractionBarY, spec.sign, 130);
            DemoFraction(exercise, "frac2", 240, spec.c, spec.d);
        }
        Label(Box(exercise, "equals", {350, 90, 70, 110}), "=", kBold, 90, kInk);
    }

    // Builds one typed tutorial, hidden, and returns it for the manager. The labels and borders of
    // the two boxes are kept in locals just long enough to pass them to the animation, which types
    // into them.
    GameObject* Tutorial(GameObject* container, const TutorialSpec& spec)
    {
        GameObject* tutorial = Box(container, spec.name, {0, 0, 1080, 1920});
        tutorial->SetActive(false);
        GameObject* card = Box(tutorial, "card", {60, 360, 960, 1000});
        Shape(card, engine::ImageShape::RoundedRectangle, kWhite, 60);
        StyledWords(Box(card, "title", {40, 36, 880, 120}), spec.title, 64, kWhite, kBlue, 6);
        engine::TextLabel* body =
            Words(Box(card, "body", {60, 160, 840, 200}), spec.body, kRegular, 50, kInk);
        body->wrap = true;
        // The demonstration: the exercise, two answer boxes and three keys the hand taps in turn.
        GameObject* demo = Box(card, "demo", {0, 390, 960, 440});
        DemoExercise(demo, spec);
        engine::Image* topBorder = nullptr;
        engine::Image* bottomBorder = nullptr;
        engine::TextLabel* top = DemoBox(demo, "top", {460, 0, 150, 130}, &topBorder);
        Shape(Box(demo, "bar", {468, 144, 134, 12}), engine::ImageShape::RoundedRectangle, kInk, 6);
        engine::TextLabel* bottom = DemoBox(demo, "bottom", {460, 170, 150, 130}, &bottomBorder);
        // std::string(1, c) makes a one-character string out of the digit, so the key shows the
        // same character that the animation later puts in the box.
        DemoKey(demo, "keyTop", {650, 20, 130, 110}, "key_digit.svg", std::string(1, spec.top));
        DemoKey(demo, "keyBottom", {800, 20, 130, 110}, "key_digit.svg",
                std::string(1, spec.bottom));
        DemoKey(demo, "keyCheck", {725, 170, 130, 110}, "key_check.svg", "");
        Words(Box(card, "hint", {60, 880, 840, 90}), "Tap to start", kRegular, 48, kBlue);
        // The hand belongs to the tutorial, which starts at the canvas origin, and not to the
        // card. Its positions are therefore canvas points, as AnimateDemo assumes.
        GameObject* hand = Box(tutorial, "hand", {700, 1500, 160, 160});
        Sprite(hand, Art("tutorial_hand.svg"))->raycastTarget = false;
        AnimateDemo(*tutorial, hand->Transform(), top, bottom, topBorder, bottomBorder, spec);
        return tutorial;
    }

    // Plays a complete answer in 4.8 seconds: the hand taps the first digit, the lower box, the
    // second digit and then check. Moves are curves on the hand's position; the effects of the
    // taps are timed events, each placed in a pause of the hand or, for check, just after it
    // arrives.
    static void AnimateDemo(GameObject& tutorial, engine::RectTransform& hand,
                            engine::TextLabel* top, engine::TextLabel* bottom,
                            engine::Image* topBorder, engine::Image* bottomBorder,
                            const TutorialSpec& spec)
    {
        auto* ender = tutorial.AddComponent<TutorialAnimEnd>();
        auto* animator = tutorial.AddComponent<engine::Animator>();
        engine::AnimatorState& state = animator->AddState("Demo", 4.8f);
        // Canvas points of the fingertip's targets (card at 60,360, demo 390 below its top); the
        // tip sits at (66, 8) in the picture. It presses the lower edge of each key and box, so
        // the hand hangs below what it taps and the key's face stays in sight.
        struct Stop {
            float time;
            float x;
            float y;
        };
        // Worked out by hand from the rectangles in Tutorial, so they must change together. The
        // first key is at (650, 20) in the demo and 130 by 110, which gives x = 60 + 650 + 65 =
        // 775 and a lower edge at 360 + 390 + 20 + 110 = 880; the tip stops 12 above it, at 868.
        // Two stops with equal coordinates make a pause.
        const Stop stops[] = {{0, 760, 1500},    {0.8f, 775, 868},  {1.1f, 775, 868},
                              {1.8f, 595, 1044}, {2.1f, 595, 1044}, {2.8f, 925, 868},
                              {3.1f, 925, 868},  {3.8f, 850, 1018}, {4.8f, 850, 1018}};
        engine::AnimationCurve x;
        engine::AnimationCurve y;
        // The curves move the picture's corner, so the fingertip's offset is taken off: a tip at
        // (775, 868) puts the picture at (709, 860).
        for (const Stop& stop : stops) {
            x.keys.push_back({stop.time, stop.x - 66, 0, 0});
            y.keys.push_back({stop.time, stop.y - 8, 0, 0});
        }
        engine::RectTransform* rt = &hand;
        state.tracks.push_back({x, [rt](float v) { rt->anchoredPosition.x = v; }});
        state.tracks.push_back({y, [rt](float v) { rt->anchoredPosition.y = v; }});
        const Color rest = Color::FromRgb(0xDCE4F0);
        const Color right = kGreen;
        const std::string topDigit(1, spec.top);
        const std::string bottomDigit(1, spec.bottom);
        // Clears what an earlier run left, since the labels and borders keep their last text and
        // colour. The callbacks copy their pointers and colours, because this function's locals
        // are gone when the events fire.
        state.events.push_back({0, [=] {
                                    top->SetText("");
                                    bottom->SetText("");
                                    topBorder->color = kBlue;
                                    bottomBorder->color = rest;
                                }});
        state.events.push_back({0.9f, [top, topDigit] { top->SetText(topDigit); }});
        // The hand rests on the lower box from 1.8 to 2.1, so the blue border moves there at 1.9,
        // before the second digit appears at 2.9.
        state.events.push_back({1.9f, [=] {
                                    topBorder->color = rest;
                                    bottomBorder->color = kBlue;
                                }});
        state.events.push_back({2.9f, [bottom, bottomDigit] { bottom->SetText(bottomDigit); }});
        state.events.push_back({3.9f, [=] {
                                    topBorder->color = right;
                                    bottomBorder->color = right;
                                }});
        // Fires at the very end of the state, after the last stop, so the end is reported once the
        // whole demonstration has been seen.
        state.events.push_back({4.8f, [ender] { ender->A_TutorialAsEnded(); }});
        animator->defaultState = "Demo";
    }

    void BuildTutorials()
    {
        GameObject* container = Root(scene, "tutorials");
        manager->tutorialsContainerGO = container;
        Shape(Box(container, "dim", {0, 0, 1080, 1920}), engine::ImageShape::Rectangle,
              Color::FromRgb(0x2B2D42, 0.45f))
            ->raycastTarget = false;
        // Both players act on the container's single group, so one fade covers the dim and
        // whichever tutorial is on. The second is given its start and end explicitly, to run from
        // opaque to transparent.
        manager->fadeInTutorialPlayer = FadePlayer(container, "TutorialFadeIn");
        manager->fadeOutTutorialPlayer = FadePlayer(container, "TutorialFadeOut");
        manager->fadeOutTutorialPlayer->startAlpha = 1;
        manager->fadeOutTutorialPlayer->endAlpha = 0;
        const char* plus = tuning.gameSettings.sumaSign.c_str();
        const char* times = tuning.gameSettings.multSign.c_str();
        const char* divided = tuning.gameSettings.divSign.c_str();
        // In ActivityKind order, as the controller's fields are.
        const TutorialSpec specs[] = {
            {"representaTutorialGO", "Read the bar",
             "Count the coloured parts for the top, and all the parts for the bottom.", 3, 4, 0, 0,
             "", true, '3', '4'},
            {"equivalenteTutorialGO", "Find an equal fraction",
             "Write a different fraction with the same value.", 1, 2, 0, 0, "", false, '2', '4'},
            {"simplificaTutorialGO", "Simplify the fraction",
             "Divide the top and the bottom by the same number, as far as you can.", 6, 8, 0, 0, "",
             false, '3', '4'},
            {"sumaRestaTutorialGO", "Add and subtract",
             "Add or subtract the tops. The bottom stays the same.", 1, 4, 2, 4, plus, false, '3',
             '4'},
            {"sumaRestaDistintoDenoTutorialGO", "Different denominators",
             "Make the bottoms the same first, then add or subtract the tops.", 1, 2, 1, 4, plus,
             false, '3', '4'},
            {"multiplicaTutorialGO", "Multiply the fractions",
             "Multiply the tops, then multiply the bottoms.", 1, 2, 3, 4, times, false, '3', '8'},
            {"divideTutorialGO", "Divide the fractions",
             "Turn the second fraction upside down, then multiply.", 1, 2, 3, 4, divided, false,
             '4', '6'},
        };
        // Paired with the specs by position alone. The fields have the same type, so a swapped or
        // inserted entry would still compile and show the wrong tutorial for a kind.
        engine::GameObject** fields[] = {&manager->representaTutorialGO,
                                         &manager->equivalenteTutorialGO,
                                         &manager->simplificaTutorialGO,
                                         &manager->sumaRestaTutorialGO,
                                         &manager->sumaRestaDistintoDenoTutorialGO,
                                         &manager->multiplicaTutorialGO,
                                         &manager->divideTutorialGO};
        for (std::size_t i = 0; i < std::size(specs); ++i) {
            *fields[i] = Tutorial(container, specs[i]);
        }
        BuildChoiceTutorials(container, specs);
    }

    // What a multiple-choice tutorial adds to its kind's typed one: the three wrong answers shown
    // beside the right one and the place of the right one.
    struct ChoiceTutorialSpec {
        const char* name;
        // The typed tutorial's text when none.
        const char* body;
        // In the order they are shown, with the right answer's place skipped. The right answer is
        // not stored here, because it comes from the typed spec.
        std::array<std::array<int, 2>, 3> wrong;
        // Counted from 0 along the rows: 0 and 1 are the upper pair, 2 and 3 the lower. It must be
        // one of these, or the loop in ChoiceTutorial would ask for a fourth wrong answer.
        int right;
    };

    // The three wrong answers and the right one; it changes together with the size of the wrong
    // list.
    static constexpr int kDemoChoices = 4;

    // The white card of a tutorial with its title, text and hint, over the whole screen.
    static GameObject* TutorialCard(GameObject* container, const char* name, const char* title,
                                    const char* body)
    {
        // Uses the same card and text places as the typed tutorials. The hand's targets in
        // AnimateChoiceDemo count on the card being at (60, 360), and ChoiceTutorial finds it by
        // the name "card".
        GameObject* tutorial = Box(container, name, {0, 0, 1080, 1920});
        tutorial->SetActive(false);
        GameObject* card = Box(tutorial, "card", {60, 360, 960, 1000});
        Shape(card, engine::ImageShape::RoundedRectangle, kWhite, 60);
        StyledWords(Box(card, "title", {40, 36, 880, 120}), title, 64, kWhite, kBlue, 6);
        Words(Box(card, "body", {60, 160, 840, 200}), body, kRegular, 50, kInk)->wrap = true;
        Words(Box(card, "hint", {60, 880, 840, 90}), "Tap to start", kRegular, 48, kBlue);
        return tutorial;
    }

    // One small answer button of a demonstration, with its two highlights hidden.
    static std::array<GameObject*, 2> DemoChoice(GameObject* parent, int place, int num, int den)
    {
        // Place 2 gives column 0 and row 1, so (0, 240), ending at y 417 of the 440 high area. The
        // size keeps the shape of the real 430 by 330 button, whose pictures are reused here: 230
        // * 330 / 430 is about 177.
        const Rect rect{static_cast<float>(place % 2) * 250,
                        20 + static_cast<float>(place / 2) * 220, 230, 177};
        GameObject* choice = Box(parent, ("choice" + std::to_string(place)).c_str(), rect);
        Sprite(choice, Art("option_button.svg"))->raycastTarget = false;
        // Whole 104 px lines of the 64 px face, as on the answer buttons.
        Label(Box(choice, "numerador", {0, -12, 230, 104}), std::to_string(num), kBold, 64, kInk);
        Shape(Box(choice, "bar", {70, 78, 90, 8}), engine::ImageShape::RoundedRectangle, kInk, 4);
        Label(Box(choice, "denominador", {0, 66, 230, 104}), std::to_string(den), kBold, 64, kInk);
        // The order is a contract with AnimateChoiceDemo: index 0 is the tick and index 1 the
        // cross. Both exist for every choice, though just one of them is lit.
        return {&Overlay(choice, "shineCorrect", "option_shine_correct.svg", rect)->Owner(),
                &Overlay(choice, "shineWrong", "option_shine_wrong.svg", rect)->Owner()};
    }

    GameObject* ChoiceTutorial(GameObject* container, const TutorialSpec& exercise,
                               const ChoiceTutorialSpec& spec)
    {
        // Title and exercise come from the typed spec, so both variants of a kind teach the same
        // example; the text does too unless this spec brings its own.
        GameObject* tutorial = TutorialCard(container, spec.name, exercise.title,
                                            spec.body ? spec.body : exercise.body);
        GameObject* demo = Box(tutorial->Find("card"), "demo", {0, 390, 960, 440});
        DemoExercise(demo, exercise);
        GameObject* choices = Box(demo, "choices", {460, 0, 480, 440});
        std::array<std::array<GameObject*, 2>, kDemoChoices> shines{};
        // Two counters run here: place moves on each time, wrong only when a wrong answer is
        // taken. With the right answer 3/4 at place 1 and the wrong ones 1/4, 3/5 and 4/3, the
        // places show 1/4, 3/4, 3/5 and 4/3. Subtracting '0' turns the spec's characters into
        // numbers.
        for (int place = 0, wrong = 0; place < kDemoChoices; ++place) {
            const bool right = place == spec.right;
            const std::array<int, 2> shown =
                right ? std::array<int, 2>{exercise.top - '0', exercise.bottom - '0'}
                      : spec.wrong[static_cast<std::size_t>(wrong++)];
            shines[static_cast<std::size_t>(place)] =
                DemoChoice(choices, place, shown[0], shown[1]);
        }
        GameObject* hand = Box(tutorial, "hand", {700, 1500, 160, 160});
        Sprite(hand, Art("tutorial_hand.svg"))->raycastTarget = false;
        AnimateChoiceDemo(*tutorial, hand->Transform(), shines, spec.right);
        return tutorial;
    }

    // The hand reaches the right answer, taps it, and every answer lights as what it is.
    static void AnimateChoiceDemo(GameObject& tutorial, engine::RectTransform& hand,
                                  std::array<std::array<GameObject*, 2>, kDemoChoices> shines,
                                  int right)
    {
        auto* ender = tutorial.AddComponent<TutorialAnimEnd>();
        auto* animator = tutorial.AddComponent<engine::Animator>();
        engine::AnimatorState& state = animator->AddState("Demo", 4.0f);
        // Low and right of the centre of the right answer on the canvas (card at 60,360, demo 390
        // below its top, the answers 460 right of the demo's edge), so the hand leaves its
        // numbers in sight; the fingertip sits at (66, 8) in the picture.
        const float x = 60 + 460 + static_cast<float>(right % 2) * 250 + 115 + 55;
        // For place 2 this is 360 + 390 + 20 + 220 + 88 + 30 = 1108, and x is 60 + 460 + 0 + 115 +
        // 55 = 690. The 115 and 88 are half a choice's size and the last terms the shift off its
        // centre, so they follow the rectangle in DemoChoice.
        const float y = 360 + 390 + 20 + static_cast<float>(right / 2) * 220 + 88 + 30;
        engine::AnimationCurve curveX;
        engine::AnimationCurve curveY;
        // The dip of 12 points at 1.15 seconds is the tap. The hand is back up at 1.3 and then
        // stays still to the end, which leaves time to look at the highlights.
        const float stops[][3] = {
            {0, 760, 1500}, {1.0f, x, y}, {1.15f, x, y + 12}, {1.3f, x, y}, {4.0f, x, y}};
        for (const auto& stop : stops) {
            curveX.keys.push_back({stop[0], stop[1] - 66, 0, 0});
            curveY.keys.push_back({stop[0], stop[2] - 8, 0, 0});
        }
        engine::RectTransform* rt = &hand;
        state.tracks.push_back({curveX, [rt](float v) { rt->anchoredPosition.x = v; }});
        state.tracks.push_back({curveY, [rt](float v) { rt->anchoredPosition.y = v; }});
        // Takes its own copy of the array, as the events run long after this function has
        // returned. With shown false everything goes dark; with true, the right place gets its
        // tick and the others their crosses.
        auto light = [shines, right](bool shown) {
            for (int place = 0; place < kDemoChoices; ++place) {
                const auto& pair = shines[static_cast<std::size_t>(place)];
                pair[0]->SetActive(shown && place == right);
                pair[1]->SetActive(shown && place != right);
            }
        };
        // Puts the highlights out at the start, so a replay does not open with the answer already
        // given away. They light at 1.2, just after the bottom of the tap.
        state.events.push_back({0, [light] { light(false); }});
        state.events.push_back({1.2f, [light] { light(true); }});
        state.events.push_back({4.0f, [ender] { ender->A_TutorialAsEnded(); }});
        animator->defaultState = "Demo";
    }

    // Entry i joins this table, the typed specs and the manager's array, so the three must keep
    // one order and the typed span must be at least as long as this table. The equivalence entry
    // has its own text because the typed one tells the player to write a fraction, and here one is
    // tapped.
    void BuildChoiceTutorials(GameObject* container, std::span<const TutorialSpec> typed)
    {
        // In ActivityKind order, as the typed specs are; the right answer is the typed one.
        const ChoiceTutorialSpec specs[] = {
            {"representaTutorialV2GO", nullptr, {{{1, 4}, {3, 5}, {4, 3}}}, 1},
            {"equivalenteTutorialV2GO",
             "Tap a fraction with the same value.",
             {{{3, 4}, {2, 6}, {4, 4}}},
             2},
            {"simplificaTutorialV2GO", nullptr, {{{4, 3}, {2, 3}, {3, 5}}}, 0},
            {"sumaRestaTutorialV2GO", nullptr, {{{3, 8}, {2, 4}, {5, 4}}}, 3},
            {"sumaRestaDistintoDenoTutorialV2GO", nullptr, {{{2, 6}, {2, 4}, {3, 8}}}, 2},
            {"multiplicaTutorialV2GO", nullptr, {{{4, 6}, {3, 6}, {4, 8}}}, 1},
            {"divideTutorialV2GO", nullptr, {{{3, 8}, {6, 4}, {3, 6}}}, 3},
        };
        for (std::size_t i = 0; i < std::size(specs); ++i) {
            manager->tutorialV2GOs[i] = ChoiceTutorial(container, typed[i], specs[i]);
        }
    }

    void BuildInputBlocker()
    {
        GameObject* blocker = Root(scene, "inputBlockerGO");
        // Nothing is seen, as the colour has alpha 0, but the shape is still a raycast target and
        // so can receive taps, which go to the manager.
        engine::Image* catcher = Shape(blocker, engine::ImageShape::Rectangle, {0, 0, 0, 0});
        catcher->raycastTarget = true;
        ActivityManager* controller = manager;
        blocker->AddComponent<engine::ClickTarget>()->onClick = [controller] {
            controller->B_InputBlocker();
        };
        manager->inputBlockerGO = blocker;
    }

    const GameTuning& tuning;
    // Not const, unlike the tuning: the manager receives a pointer through which it can change the
    // status.
    GameStatus& status;
    engine::Scene& scene;
    // Null until Build creates it, so none of the other steps may run before that.
    ActivityManager* manager = nullptr;
    // Holds the typed and the multiple-choice activities; the second list repeats the
    // multiple-choice ones under their own type. The pointers own nothing and matter just while
    // the scene is being built.
    std::vector<ActivityGeneric*> activities;
    std::vector<ActivityGenericV2*> choiceActivities;
};

} // namespace

// The builder is a temporary that is destroyed at the end of this statement; what remains is the
// scene's objects and their pointers to the tuning and the status.
void ActividadScene::Build(engine::Scene& scene) const
{
    Builder(tuning, status, scene).Build();
}

// Returns the two fonts and the pictures with their full paths. The list is kept by hand, so a
// picture newly drawn by the builder needs its name added here as well.
std::vector<std::string> ActividadScene::RequiredAssets()
{
    std::vector<std::string> assets = {UiBuilder::kRegular, UiBuilder::kBold};
    for (const char* file : {"key_digit.svg",
                             "key_check.svg",
                             "key_erase.svg",
                             "key_skip.svg",
                             "skip_mark.svg",
                             "skip_mark_empty.svg",
                             "back_button.svg",
                             "timer_icon.svg",
                             "score_icon.svg",
                             "panel_right.svg",
                             "panel_wrong.svg",
                             "combo_badge.svg",
                             "tutorial_hand.svg",
                             "decor_blob_1.svg",
                             "decor_blob_2.svg",
                             "decor_blob_3.svg",
                             "bar_fill.svg",
                             "option_button.svg",
                             "option_shine_correct.svg",
                             "option_shine_wrong.svg",
                             "strike_out.svg"}) {
        assets.push_back(Art(file));
    }
    return assets;
}
