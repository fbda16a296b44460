/*
 * Builds the logo scene in code and lays down its animation as tracks. Build creates the
 * animator's single state first; the rods and the name then append their tracks to it through the
 * `state` member, so they must come later. A track pairs a curve, made by Stretched from a unit
 * shape, with a lambda that writes one value to an object. Each animated object is placed at its
 * track's opening value, so the picture does not jump when CompanySceneManager plays the state.
 * The jingle sits on an object outside the animation.
 */
#include "menus/company_scene.h"

#include "engine/animation_curve.h"
#include "engine/audio_source.h"
#include "engine/fade_group.h"
#include "exercises/game_tuning.h"
#include "menus/company_scene_manager.h"
#include "menus/logo_script.h"
#include "presentation/ui_builder.h"

#include <array>
#include <string>

using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;

namespace {

constexpr const char* kFrameArt = "Art/StartUp/studio_frame.svg";
constexpr const char* kBeadArt = "Art/StartUp/studio_bead.svg";

constexpr float kFrameWidth = 560;
constexpr float kFrameHeight = 440;
constexpr float kBeadSize = 72;
// Where the rods run inside the frame picture.
constexpr std::array<float, 3> kRodY{148, 228, 308};
constexpr float kRodLeft = 64;
constexpr float kRodRight = 496;
// A rod is 432 long and its four beads take 288, which leaves 144 free. Each sliding bead travels
// exactly that far, so the beads end up side by side without overlapping. Changing the count or
// the bead size changes this distance.
constexpr int kBeadsPerRod = 4;
constexpr std::array<Color, 3> kBeadColours{Color::FromRgb(0x3A86FF), Color::FromRgb(0xFFD166),
                                            Color::FromRgb(0xEF476F)};

// The logo animation, in seconds from its start: the emblem pops in, then on each rod in turn
// one, two and three of the four beads slide across (a quarter, two and three quarters), and the
// name fades in under it. Everything has settled well before the menu is asked for.
constexpr float kPopSeconds = 0.4f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kSlideStart = 0.25f;
constexpr float kSlideSeconds = 0.28f;
constexpr float kRodStagger = 0.1f;
constexpr float kBeadStagger = 0.05f;
constexpr float kNameStart = 0.45f;
constexpr float kNameSeconds = 0.3f;
constexpr float kAnimationSeconds = 0.8f;

// `shape` (from 0 to 1 over 0 to 1) stretched to run from `from` to `to` over the given seconds.
AnimationCurve Stretched(const AnimationCurve& shape, float start, float seconds, float from,
                         float to)
{
    AnimationCurve curve = shape;
    // A slope is value over time, so stretching the keys must rescale their tangents too. Going
    // from 280 to 424 in 0.28 seconds multiplies them by about 514; otherwise the curve would keep
    // its end points but bend differently between them. `seconds` must not be zero.
    const float slopeScale = (to - from) / seconds;
    for (AnimationCurve::Key& key : curve.keys) {
        key.time = start + key.time * seconds;
        key.value = from + key.value * (to - from);
        key.inTangent *= slopeScale;
        key.outTangent *= slopeScale;
    }
    return curve;
}

class Builder : UiBuilder {
public:
    Builder(const GameTuning& tuning, engine::Scene& scene)
        : UiBuilder(nullptr, nullptr), tuning(tuning), scene(scene)
    {
    }

    void Build()
    {
        GameObject* root = Root(scene, "Company");
        auto* manager = root->AddComponent<CompanySceneManager>();
        GameObject* logo = root->AddChild("logo");
        logo->Transform().Place({0.5f, 0.5f}, {0, -120}, {kFrameWidth, kFrameHeight});
        auto* logoGroup = logo->AddComponent<engine::FadeGroup>();
        logoGroup->alpha = 0;
        animator = logo->AddComponent<engine::Animator>();
        state = &animator->AddState(CompanySceneManager::kLogoState, kAnimationSeconds);
        Sprite(Box(logo, "frame", {0, 0, kFrameWidth, kFrameHeight}), kFrameArt)->raycastTarget =
            false;
        for (std::size_t rod = 0; rod < kRodY.size(); ++rod) {
            BuildRod(logo, rod);
        }
        state->tracks.push_back({Stretched(AnimationCurve::Linear(), 0, kFadeSeconds, 0, 1),
                                 [logoGroup](float a) { logoGroup->alpha = a; }});
        // The tracks run after this function has returned, so their lambdas copy the pointer; a
        // reference to the local would dangle.
        engine::RectTransform* logoTransform = &logo->Transform();
        state->tracks.push_back(
            {Stretched(AnimationCurve::EaseOutBack(0.12f), 0, kPopSeconds, 0.5f, 1),
             [logoTransform](float s) {
                 logoTransform->localScale = {s, s, 1};
             }});
        logoTransform->localScale = {0.5f, 0.5f, 1};
        // The name hangs on the root and not on the logo, so the pop's scaling leaves it alone and
        // it fades through its own group.
        BuildName(root);
        manager->LogoAnimator = animator;
        BuildIntroMusic();
    }

private:
    void BuildRod(GameObject* logo, std::size_t rod)
    {
        const std::string rodName = "rod" + std::to_string(rod + 1);
        GameObject* row = Box(logo, rodName.c_str(), {0, 0, kFrameWidth, kFrameHeight});
        const int sliding = static_cast<int>(rod) + 1;
        for (int bead = 0; bead < kBeadsPerRod; ++bead) {
            const float left = kRodLeft + static_cast<float>(bead) * kBeadSize;
            GameObject* object = Box(row, ("bead" + std::to_string(bead + 1)).c_str(),
                                     {left, kRodY[rod] - kBeadSize / 2, kBeadSize, kBeadSize});
            engine::Image* image = Sprite(object, kBeadArt);
            image->color = kBeadColours[rod];
            image->raycastTarget = false;
            // The rightmost beads of the rod slide, the last one first, to the far end.
            const int fromRight = kBeadsPerRod - 1 - bead;
            // `fromRight` is 0 for the last bead. Rod 0 slides one bead, so only bead 3 gets past
            // this test; rod 1 lets beads 2 and 3 through. The others stay where they were placed
            // and get no track.
            if (fromRight >= sliding) {
                continue;
            }
            // On rod 0, bead 3 goes from x 280 to 424, where its right edge meets the rod's end at
            // 496. On rod 1, bead 2 goes from 208 to 352 and starts at 0.4 seconds, 0.05 after
            // bead 3.
            const float right = kRodRight - static_cast<float>(fromRight + 1) * kBeadSize;
            const float start = kSlideStart + static_cast<float>(rod) * kRodStagger +
                                static_cast<float>(fromRight) * kBeadStagger;
            engine::RectTransform* transform = &object->Transform();
            state->tracks.push_back(
                {Stretched(AnimationCurve::EaseInOut(), start, kSlideSeconds, left, right),
                 [transform](float x) { transform->anchoredPosition.x = x; }});
        }
    }

    void BuildName(GameObject* root)
    {
        GameObject* name = Box(root, "studioName", {90, 1120, 900, 150});
        auto* group = name->AddComponent<engine::FadeGroup>();
        group->alpha = 0;
        Label(name, CompanyScene::kStudioName, kBold, 110, kInk);
        state->tracks.push_back(
            {Stretched(AnimationCurve::Linear(), kNameStart, kNameSeconds, 0, 1),
             [group](float a) { group->alpha = a; }});
    }

    void BuildIntroMusic()
    {
        // LogoScript keeps its own object alive across scene changes, so it gets one that carries
        // nothing but the sound.
        GameObject* object = scene.CreateObject("LogoScript");
        auto* source = object->AddComponent<engine::AudioSource>();
        if (const AudioEffectSO* jingle = tuning.FindAudioEffect("IntroJingle")) {
            source->SetClip(jingle->GetAudioClip());
            source->SetVolume(jingle->volume);
        }
        object->AddComponent<LogoScript>();
    }

    const GameTuning& tuning;
    engine::Scene& scene;
    engine::Animator* animator = nullptr;
    engine::AnimatorState* state = nullptr;
};

} // namespace

void CompanyScene::Build(engine::Scene& scene) const
{
    Builder(tuning, scene).Build();
}

std::vector<std::string> CompanyScene::RequiredAssets()
{
    return {kFrameArt, kBeadArt, UiBuilder::kBold};
}
