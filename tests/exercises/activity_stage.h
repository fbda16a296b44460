// A small activity scene built in code around the real ActivityManager: its fields wired by
// hand, its component left disabled so that the intro never runs (its Awake still does, as in
// the game), a keypad bridge with every key, the skip marks, the timer and score labels, a
// message panel that records what it was asked to show, and one activity with what its kind
// shows: the two answer boxes of a typed activity or the four answer buttons of a multiple-choice
// one, and its fractions or bar. Tests tweak the records, then Activate() and Start().
#pragma once

#include "activity_scene/activity_manager.h"
#include "activity_scene/score_ui_controller.h"
#include "data/data_manager.h"
#include "engine/animation_curve.h"
#include "engine/engine.h"
#include "engine/fade_group.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/random.h"
#include "engine/scripted_random_source.h"
#include "engine/text_label.h"
#include "exercises/activity_fill_fractions.h"
#include "exercises/activity_fracciones_equivalentes_v2.h"
#include "exercises/activity_generic_v2.h"
#include "exercises/activity_messages.h"
#include "exercises/activity_operacion.h"
#include "exercises/activity_operacion_v2.h"
#include "exercises/activity_representa_v2.h"
#include "exercises/activity_settings.h"
#include "exercises/activity_simplifica.h"
#include "exercises/activity_simplifica_v2.h"
#include "exercises/activity_so.h"
#include "exercises/bar_divisions_manager.h"
#include "exercises/fraccion_modelo.h"
#include "exercises/game_settings_so.h"
#include "exercises/game_status.h"
#include "exercises/keyboard_activity_button.h"
#include "exercises/keyboard_alternative_input.h"
#include "exercises/number_selection.h"
#include "exercises/option.h"
#include "exercises/options_manager.h"
#include "presentation/anim_curve_player.h"
#include "presentation/animation_so.h"
#include "presentation/button_animated.h"

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// What the activity asked its message panel to show, in order ("wrong 5", "right 10 x2", ...).
class RecordingMessages : public ActivityMessages {
public:
    std::vector<std::string> shown;

    void ShowMessageRightWithScore(int baseScore, int comboCount) override
    {
        shown.push_back("right " + std::to_string(baseScore) + " x" + std::to_string(comboCount));
    }
    void ShowMessageWrong(float time) override
    {
        // The cast drops the fraction, so 5.0 and 5.9 seconds are both recorded as "wrong 5".
        shown.push_back("wrong " + std::to_string(static_cast<int>(time)));
    }
    void ShowMessageSimplificaMas() override { shown.push_back("simplify more"); }
    void HideMessages() override { shown.push_back("hide"); }
};

// Activity is the concrete class to build, and its base classes decide which parts the stage
// creates. The constructor leaves the activity inactive, so a test can change settings, ranges and
// queued draws before Begin(), or act between Activate() and Start().
template <class Activity> class ActivityStage {
public:
    static constexpr float kFrame = 1.0f / 60;

    // The kind is separate from the template argument because one class can play several kinds, as
    // ActivityOperacion does for sums, products and divisions. The two must match.
    explicit ActivityStage(ActivityKind kind = ActivityKind::SUMA_Y_RESTA)
    {
        // The data manager keeps using this member store until the destructor detaches it.
        DataManager::SetStore(&store);
        selected.activity_type = kind;
        status.activity_selected = &selected;
        // What the controller's start sets for the operation kinds.
        status.suma_y_resta_DD = kind == ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM;
        settings.sumaSign = "+";
        settings.restaSign = "-";
        settings.multSign = "x";
        settings.divSign = ":";
        // Plain ranges for tests that don't care about tuning. They can be overwritten in place
        // before Begin(), since the manager is given the address of this record.
        ranges.gameTimeV1 = 60;
        ranges.gameTimeV2 = 90;
        ranges.minNum = 1;
        ranges.maxNum = 9;
        ranges.minDen = 2;
        ranges.maxDen = 9;
        ranges.minNumV2 = 1;
        ranges.maxNumV2 = 10;
        ranges.minDenV2 = 2;
        ranges.maxDenV2 = 10;
        press.animationCurve = engine::AnimationCurve::Linear();
        release.animationCurve = engine::AnimationCurve::Linear();
        // The scene builder captures this stage, and loading the scene runs Build(), which fills
        // the raw pointers below.
        engine.RegisterScene("Stage", [this](engine::Scene& scene) { Build(scene); });
        engine.LoadSceneNow("Stage");
        // Installed after the load so the draws a test sees are the activity's alone.
        randomScope.emplace(random);
    }

    ~ActivityStage() { DataManager::SetStore(nullptr); }
    // The scene holds addresses of this object's members and the builder holds its address, so a
    // copy would point into the stage it came from.
    ActivityStage(const ActivityStage&) = delete;
    ActivityStage& operator=(const ActivityStage&) = delete;

    // Enables the activity and its boxes, as the controller does on its first frame.
    void Activate()
    {
        activity->Owner().SetActive(true);
        keys->numeratorSelector = numerator;
        keys->denoSelector = denominator;
        keys->optionsSelector = options;
    }

    // Releases the input and starts the activity, as the end of the intro does.
    void Start()
    {
        manager->SetInputBlockerStatus(false);
        activity->StartGame();
    }

    void Begin()
    {
        Activate();
        Start();
    }

    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrame);
        }
    }

    // The cast drops any fraction, and the quotient itself can land just below a whole number. Two
    // more frames make sure the requested time has really passed, so 0.2 seconds runs up to 14
    // frames and a check close to a time limit needs that margin.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / kFrame) + 2); }

    // Goes straight to the manager, past the key buttons and the keyboard, and runs no frame.
    // Anything that takes time after an input needs RunFrames() or RunSeconds().
    void Keys(std::initializer_list<KeypadInputs> inputs)
    {
        for (KeypadInputs input : inputs) {
            manager->KeypadInput(input);
        }
    }

    // Types a whole answer into both boxes and checks it.
    void Answer(int num, int den)
    {
        numerator->Select();
        Keys({KeypadInputs::BORRAR});
        TypeNumber(num);
        denominator->Select();
        Keys({KeypadInputs::BORRAR});
        TypeNumber(den);
        Keys({KeypadInputs::OK});
    }

    // Sends the decimal digits from left to right, relying on the enum values 0 to 9 being the
    // digit keys: 18 sends 1 and then 8. The value must not be negative, because '-' minus '0' is
    // -3, which is no digit.
    void TypeNumber(int value)
    {
        // Enough for the longest 32-bit int: a sign, ten digits and the terminator.
        char digits[12];
        const int length = std::snprintf(digits, sizeof(digits), "%d", value);
        for (int i = 0; i < length; ++i) {
            manager->KeypadInput(static_cast<KeypadInputs>(digits[i] - '0'));
        }
    }

    // One frame with the key pressed, or released.
    void PressKey(engine::KeyCode key)
    {
        // The input frame is opened before the key changes, so the press belongs to the frame that
        // runs next. The order is the same in ReleaseKey().
        engine::Input::BeginFrame();
        engine::Input::PressKey(key);
        engine.RunFrame(kFrame);
    }

    void ReleaseKey(engine::KeyCode key)
    {
        engine::Input::BeginFrame();
        engine::Input::ReleaseKey(key);
        engine.RunFrame(kFrame);
    }

    // Declared first, so it already captures while the scene is built and is destroyed after
    // everything else here. A test that counts lines from one action has to clear it beforehand.
    engine::LogCapture log;
    engine::ScriptedRandomSource random;
    // Optional because it is installed only after the scene has loaded, and a test can emplace
    // another source in it. It is declared after the scripted source so that it ends before that
    // source is destroyed.
    std::optional<engine::RandomScope> randomScope;
    engine::MemoryPreferenceStore store;
    GameSettingsSO settings;
    ActivitySettings ranges;
    ActivitySO selected;
    GameStatus status;
    AnimationSO press;
    AnimationSO release;
    // Declared after settings, ranges, status, press and release, whose addresses the scene
    // objects hold, so it is destroyed before them.
    engine::Engine engine;

    // The pointers from here on refer to objects that live in the scene; the stage doesn't delete
    // them. Those for parts the activity's type lacks stay null.
    ActivityManager* manager = nullptr;
    Activity* activity = nullptr;
    NumberSelection* numerator = nullptr;
    NumberSelection* denominator = nullptr;
    // The two operands are set only for the operation activities, typed or multiple-choice; the
    // simplification ones use the single fraction below.
    FraccionModelo* frac1 = nullptr;
    FraccionModelo* frac2 = nullptr;
    FraccionModelo* frac = nullptr;
    engine::TextLabel* signo = nullptr;
    KeyboardAlternativeInput* keys = nullptr;
    engine::TextLabel* scoreLabel = nullptr;
    engine::GameObject* inputBlocker = nullptr;
    // Wired to the activity by default; a test that needs real message objects points the activity
    // at another panel.
    RecordingMessages messages;
    OptionsManager* options = nullptr;
    BarDivisionsManager* bar = nullptr;

    static constexpr int kOptions = 4;

private:
    // The order counts: the helpers write into the manager, and the answer buttons made with the
    // activity are added to the keypad bridge, so both must exist by then.
    void Build(engine::Scene& scene)
    {
        manager = scene.CreateObject("ActivityManager")->AddComponent<ActivityManager>();
        manager->SetEnabled(false);
        manager->gameSettingsSO = &settings;
        manager->gameStatusSO = &status;
        manager->actSettingsSO = &ranges;
        inputBlocker = scene.CreateObject("inputBlockerGO");
        manager->inputBlockerGO = inputBlocker;
        manager->timerDisplay =
            scene.CreateObject("timerDisplay")->AddComponent<engine::TextLabel>();
        BuildScore(scene);
        BuildKeypad(scene);
        BuildActivity(scene);
    }

    void BuildScore(engine::Scene& scene)
    {
        engine::GameObject* object = scene.CreateObject("score");
        auto* score = object->AddComponent<ScoreUIController>();
        scoreLabel = object->AddChild("currentScoreText")->AddComponent<engine::TextLabel>();
        score->currentScoreText = scoreLabel;
        score->scoreToAddText = object->AddChild("scoreToAdd")->AddComponent<engine::TextLabel>();
        manager->scoreUIController = score;
    }

    void BuildKeypad(engine::Scene& scene)
    {
        engine::GameObject* inputs = scene.CreateObject("Inputs");
        keys = inputs->AddComponent<KeyboardAlternativeInput>();
        manager->keyboardAlternativeInput = keys;
        // A digit and its enum value are the same number, so the loop makes each key by a cast.
        for (int digit = 0; digit <= 9; ++digit) {
            keys->SetDigitButton(digit, Key(inputs, static_cast<KeypadInputs>(digit)));
        }
        keys->buttonErase = Key(inputs, KeypadInputs::BORRAR);
        keys->buttonCheck = Key(inputs, KeypadInputs::OK);
        // The skip key has no field of its own on the bridge, but Key() still adds it to the
        // button list, as the thirteenth after ten digits, erase and check.
        Key(inputs, KeypadInputs::SKIP);
        engine::GameObject* skips = scene.CreateObject("skips");
        manager->skipsCG = skips->AddComponent<engine::FadeGroup>();
        manager->skipFill1 = skips->AddChild("skipFill1")->AddComponent<engine::Image>();
        manager->skipFill2 = skips->AddChild("skipFill2")->AddComponent<engine::Image>();
        manager->skipFill3 = skips->AddChild("skipFill3")->AddComponent<engine::Image>();
    }

    // Reads the bridge pointer, so that must be set first. A click calls the key component on the
    // same object, the path a real press takes, while Keys() above skips it.
    ButtonAnimated* Key(engine::GameObject* parent, KeypadInputs input)
    {
        engine::GameObject* object = parent->AddChild("key");
        object->AddComponent<AnimCurvePlayer>();
        auto* key = object->AddComponent<KeyboardActivityButton>();
        key->key = input;
        auto* button = object->AddComponent<ButtonAnimated>();
        button->pressAnimSO = &press;
        button->releaseAnimSO = &release;
        button->AddOnClick([key] { key->B_KeyPressed(); });
        keys->keyboardButtons.push_back(button);
        return button;
    }

    void BuildActivity(engine::Scene& scene)
    {
        engine::GameObject* object = scene.CreateObject("activity");
        // Set before the component is added, so that the activity doesn't wake until Activate(),
        // after its fields are wired.
        object->SetActive(false);
        activity = object->AddComponent<Activity>();
        // The branches are decided at compile time, so a class needs only the fields of the bases
        // it really has. They are not exclusive: ActivitySimplifica gets both the shown fraction
        // and the two answer boxes.
        if constexpr (std::is_base_of_v<ActivityOperacion, Activity>) {
            frac1 = Fraction(object, "frac1");
            frac2 = Fraction(object, "frac2");
            signo = object->AddChild("signo")->AddComponent<engine::TextLabel>();
            activity->frac1 = frac1;
            activity->frac2 = frac2;
            activity->signo = signo;
        }
        if constexpr (std::is_base_of_v<ActivitySimplifica, Activity>) {
            frac = Fraction(object, "frac");
            activity->frac = frac;
        }
        if constexpr (std::is_base_of_v<ActivityFillFractions, Activity>) {
            numerator = Box(object, "numeradorUser");
            denominator = Box(object, "denominadorUser");
            activity->numeradorUser = numerator;
            activity->denominadorUser = denominator;
        }
        if constexpr (std::is_base_of_v<ActivityGenericV2, Activity>) {
            BuildChoiceQuestion(object);
            // The buttons go on an object of their own in the scene, not under the activity, so
            // they are active before the activity is.
            activity->op_manager = Options(scene);
        }
        activity->activityMessagesController = &messages;
        manager->current_activity = activity;
    }

    // Called only for multiple-choice activities. It builds what the question shows, while the
    // possible answers come from Options().
    void BuildChoiceQuestion(engine::GameObject* object)
    {
        if constexpr (std::is_base_of_v<ActivityOperacionV2, Activity>) {
            frac1 = Fraction(object, "frac1");
            frac2 = Fraction(object, "frac2");
            signo = object->AddChild("signo")->AddComponent<engine::TextLabel>();
            activity->frac1 = frac1;
            activity->frac2 = frac2;
            activity->signo = signo;
        }
        if constexpr (std::is_base_of_v<ActivitySimplificaV2, Activity> ||
                      std::is_base_of_v<ActivityFraccionesEquivalentesV2, Activity>) {
            frac = Fraction(object, "frac");
            activity->frac = frac;
        }
        if constexpr (std::is_base_of_v<ActivityRepresentaV2, Activity>) {
            engine::GameObject* barObject = object->AddChild("fractionBar");
            bar = barObject->AddComponent<BarDivisionsManager>();
            // Each division gets a child for its fill. The bar has twelve of them, so the ranges
            // must not ask for a larger denominator.
            for (int i = 0; i < 12; ++i) {
                engine::GameObject* division = barObject->AddChild("division");
                division->AddChild("fill");
                bar->children.push_back(division);
            }
            activity->bar = bar;
        }
    }

    // Four buttons named as in the game, each pressed by its key like the keypad's.
    OptionsManager* Options(engine::Scene& scene)
    {
        engine::GameObject* object = scene.CreateObject("op_manager");
        options = object->AddComponent<OptionsManager>();
        for (int i = 0; i < kOptions; ++i) {
            engine::GameObject* button = object->AddChild("option" + std::to_string(i));
            auto* option = button->AddComponent<Option>();
            option->fraction = Fraction(button, "fraction");
            option->shineCorrect = Hidden(button, "shineCorrect");
            option->shineWrong = Hidden(button, "shineWrong");
            option->focusRing = Hidden(button, "focusRing");
            button->AddComponent<AnimCurvePlayer>();
            option->button = button->AddComponent<ButtonAnimated>();
            option->button->pressAnimSO = &press;
            option->button->releaseAnimSO = &release;
            option->button->AddOnClick([option] { option->B_Select(); });
            keys->keyboardButtons.push_back(option->button);
            options->options.push_back(option);
        }
        return options;
    }

    static engine::Image* Hidden(engine::GameObject* parent, const char* name)
    {
        engine::GameObject* object = parent->AddChild(name);
        // Starts inactive, so a shine or ring that a test finds active was switched on by the
        // game.
        object->SetActive(false);
        return object->AddComponent<engine::Image>();
    }

    // Only the labels are wired; the values keep their defaults until an activity poses something.
    static FraccionModelo* Fraction(engine::GameObject* parent, const char* name)
    {
        engine::GameObject* object = parent->AddChild(name);
        auto* fraction = object->AddComponent<FraccionModelo>();
        fraction->numerador = object->AddChild("numerador")->AddComponent<engine::TextLabel>();
        fraction->denominador = object->AddChild("denominador")->AddComponent<engine::TextLabel>();
        return fraction;
    }

    static NumberSelection* Box(engine::GameObject* parent, const char* name)
    {
        engine::GameObject* object = parent->AddChild(name);
        auto* box = object->AddComponent<NumberSelection>();
        box->background = object->AddChild("background")->AddComponent<engine::Image>();
        box->border = object->AddChild("border")->AddComponent<engine::Image>();
        box->number = object->AddChild("number")->AddComponent<engine::TextLabel>();
        return box;
    }
};
