// The building blocks every screen is laid out with on the 1080 x 1920 canvas: boxes placed by
// their top-left corner, pictures, shapes, labels that keep themselves in the current language,
// animated buttons and the fade-in/fade-out panel. Scene builders derive from it so their layout
// code reads as a list of boxes.
#pragma once

#include "engine/animator.h"
#include "engine/fade_group.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/styled_text_label.h"
#include "engine/text_label.h"

#include <functional>
#include <string>

struct AnimationSO;
class ButtonAnimated;
class Localizator;

class UiBuilder {
public:
    static constexpr const char* kRegular = "Fonts/Andika-Regular.ttf";
    static constexpr const char* kBold = "Fonts/Andika-Bold.ttf";

    static constexpr engine::Color kInk = engine::Color::FromRgb(0x2B2D42);
    static constexpr engine::Color kWhite = engine::Color::FromRgb(0xFFFFFF);
    static constexpr engine::Color kBlue = engine::Color::FromRgb(0x3A86FF);
    static constexpr engine::Color kGreen = engine::Color::FromRgb(0x38B000);

    // Buttons press and release with these two curve records.
    UiBuilder(AnimationSO* pressAnim, AnimationSO* releaseAnim)
        : pressAnim(pressAnim), releaseAnim(releaseAnim)
    {
    }

    // Places a child by its top-left corner and size in the parent's rectangle.
    static engine::GameObject* Box(engine::GameObject* parent, const char* name, engine::Rect r);
    // A scene root covering the whole canvas.
    static engine::GameObject* Root(engine::Scene& scene, const char* name);
    static engine::Image* Sprite(engine::GameObject* object, const std::string& path);
    static engine::Image* Shape(engine::GameObject* object, engine::ImageShape shape,
                                engine::Color color, float radius = 0);
    // A label with text that is not language (digits, signs, scores).
    static engine::TextLabel* Label(engine::GameObject* object, const std::string& text,
                                    const char* font, int size, engine::Color color);
    // A bold label drawn with the outline look of Fonts & Materials/ that has this colour and
    // width (a look not recorded there is an error line, and the label draws it unnamed).
    static engine::StyledTextLabel* Styled(engine::GameObject* object, const std::string& text,
                                           int size, engine::Color fill, engine::Color outline,
                                           int outlineWidth);
    // Gives a label its localizer, which takes the label's text as its English source (or the
    // text given later to Localizar) and keeps it translated.
    static Localizator* Localize(engine::TextLabel* label);
    // A label showing an English source text in the current language, in that language's font,
    // following every language change; `latin` is the font it has in the Latin languages
    // (kBold makes it a styled label without an effect, so it stays bold in every language).
    static engine::TextLabel* Words(engine::GameObject* object, const char* english,
                                    const char* latin, int size, engine::Color color);
    // Styled, in the current language and following every language change.
    static engine::StyledTextLabel* StyledWords(engine::GameObject* object, const char* english,
                                                int size, engine::Color fill, engine::Color outline,
                                                int outlineWidth);

    // The object becomes a button that shrinks while pressed and fires on a clean tap; a large
    // button (a card of a list) gives way less.
    ButtonAnimated* Button(engine::GameObject* object, std::function<void()> onClick,
                           float pressedScale = 0.9f) const;
    // A rounded button with a translated caption.
    engine::GameObject* TextButton(engine::GameObject* parent, const char* name, engine::Rect rect,
                                   const char* english, engine::Color face,
                                   std::function<void()> onClick) const;

    // A panel's fade group: hidden and letting taps through until its PanelAnimator's "FadeIn".
    static engine::FadeGroup* HiddenGroup(engine::GameObject* object);
    // The screen dimmed with `dim` under a panel's white card at `card`; returns the card.
    static engine::GameObject* DimmedCard(engine::GameObject* root, engine::Rect card,
                                          engine::Color dim);
    // The states "FadeIn" and "FadeOut" of a panel: the group fades, and takes taps only while
    // shown.
    static engine::Animator* PanelAnimator(engine::GameObject* root, engine::FadeGroup* group,
                                           float inSeconds, float outSeconds);

private:
    static engine::StyledTextLabel* StyledLabel(engine::GameObject* object, const std::string& text,
                                                int size, engine::Color fill);

    AnimationSO* pressAnim;
    AnimationSO* releaseAnim;
};
