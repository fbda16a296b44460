/*
 * Assembles screens from small steps: a box is made under a parent, then components are added to
 * it and handed back for further setting. Labels get their font, text and look first and their
 * localizer last, because the localizer takes its source from the text. Panels combine a hidden
 * fade group with an animator whose two states change that group. Only Button, and TextButton
 * through it, needs a UiBuilder object, for the two animation records; the rest is static.
 */
#include "presentation/ui_builder.h"

#include "engine/log.h"
#include "localization/font_materials.h"
#include "localization/localizator.h"
#include "presentation/anim_scale_player.h"
#include "presentation/button_animated.h"

#include <string>
#include <string_view>

using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

// Gives the label the recorded look of the bold face with this effect; a look missing from the
// records is an error line, and the label draws it unnamed, so no language can swap it.
void ApplyLook(engine::StyledTextLabel& label, engine::TextMaterial effect, Color color, int size)
{
    // The look is searched by face, effect, colour and width together, so a new outline colour or
    // width needs a record of its own even if the face is already there.
    if (const engine::StyledTextMaterial* look =
            FontMaterials::FindLook(UiBuilder::kBold, effect, color, size)) {
        label.SetMaterial(*look);
        return;
    }
    engine::Log::Error("no look in " + std::string(FontMaterials::kFolder) + " for " +
                           UiBuilder::kBold + " with an effect of width " + std::to_string(size) +
                           " in this colour",
                       label.Name());
    label.SetMaterial({"", effect, color, size});
}

// A curve of two keys, from at time 0 and to at the given seconds: Line(0.5, 1, 0) holds 1 at 0
// and 0 at 0.5.
engine::AnimationCurve Line(float seconds, float from, float to)
{
    engine::AnimationCurve curve;
    curve.keys = {{0, from, 0, 0}, {seconds, to, 0, 0}};
    return curve;
}

} // namespace

GameObject* UiBuilder::Box(GameObject* parent, const char* name, Rect r)
{
    GameObject* object = parent->AddChild(name);
    // The rectangle is relative to the parent, so moving a parent box carries its children along.
    object->Transform().Place({0, 0}, {r.x, r.y}, {r.width, r.height});
    return object;
}

GameObject* UiBuilder::Root(engine::Scene& scene, const char* name)
{
    GameObject* object = scene.CreateObject(name);
    object->Transform().Stretch();
    return object;
}

engine::Image* UiBuilder::Sprite(GameObject* object, const std::string& path)
{
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(path);
    return image;
}

engine::Image* UiBuilder::Shape(GameObject* object, engine::ImageShape shape, Color color,
                                float radius)
{
    auto* image = object->AddComponent<engine::Image>();
    image->shape = shape;
    image->color = color;
    image->cornerRadius = radius;
    return image;
}

engine::TextLabel* UiBuilder::Label(GameObject* object, const std::string& text, const char* font,
                                    int size, Color color)
{
    auto* label = object->AddComponent<engine::TextLabel>();
    label->font = font;
    label->fontSize = size;
    label->color = color;
    label->SetText(text);
    return label;
}

// The fill is the label's own colour, while the outline's colour and width belong to the look;
// changing the fill needs no new record.
engine::StyledTextLabel* UiBuilder::Styled(GameObject* object, const std::string& text, int size,
                                           Color fill, Color outline, int outlineWidth)
{
    engine::StyledTextLabel* label = StyledLabel(object, text, size, fill);
    ApplyLook(*label, engine::TextMaterial::Outline, outline, outlineWidth);
    return label;
}

// Sets the bold face but no look, so a caller must follow it with ApplyLook, as Styled and Words
// do.
engine::StyledTextLabel* UiBuilder::StyledLabel(GameObject* object, const std::string& text,
                                                int size, Color fill)
{
    auto* label = object->AddComponent<engine::StyledTextLabel>();
    label->font = kBold;
    label->fontSize = size;
    label->color = fill;
    label->SetText(text);
    return label;
}

// Call this after the label has its text; on an empty label the localizer has no source until
// Localizar supplies one.
Localizator* UiBuilder::Localize(engine::TextLabel* label)
{
    return label->Owner().AddComponent<Localizator>();
}

engine::TextLabel* UiBuilder::Words(GameObject* object, const char* english, const char* latin,
                                    int size, Color color)
{
    // Compared as text, since two equal font paths may be different pointers.
    if (std::string_view(latin) != kBold) {
        engine::TextLabel* label = Label(object, english, latin, size, color);
        Localize(label);
        return label;
    }
    // Bold text is a styled label without an effect, so it takes the bold face of every
    // language: plain labels have one font per language, the regular one.
    engine::StyledTextLabel* label = StyledLabel(object, english, size, color);
    // Even text without an effect needs a recorded look, here the one with the default colour and
    // width 0; without it the label would stay in the bold face of one language.
    ApplyLook(*label, engine::TextMaterial::Plain, {}, 0);
    Localize(label);
    return label;
}

engine::StyledTextLabel* UiBuilder::StyledWords(GameObject* object, const char* english, int size,
                                                Color fill, Color outline, int outlineWidth)
{
    engine::StyledTextLabel* label = Styled(object, english, size, fill, outline, outlineWidth);
    Localize(label);
    return label;
}

// Can be added to an object that already has its picture, and the whole object is scaled, children
// included. At the default 0.9 a button 200 wide shrinks to 180 while pressed; the z scale stays
// 1.
ButtonAnimated* UiBuilder::Button(GameObject* object, std::function<void()> onClick,
                                  float pressedScale) const
{
    auto* scale = object->AddComponent<AnimScalePlayer>();
    // The player scales the very object that receives the click, through a pointer to its
    // transform.
    scale->targetRT = &object->Transform();
    scale->startPos = {1, 1, 1};
    scale->endPos = {pressedScale, pressedScale, 1};
    scale->modifyX = scale->modifyY = true;
    auto* button = object->AddComponent<ButtonAnimated>();
    button->pressAnimSO = pressAnim;
    button->releaseAnimSO = releaseAnim;
    button->AddOnClick(std::move(onClick));
    return button;
}

GameObject* UiBuilder::TextButton(GameObject* parent, const char* name, Rect rect,
                                  const char* english, Color face,
                                  std::function<void()> onClick) const
{
    GameObject* object = Box(parent, name, rect);
    Shape(object, engine::ImageShape::RoundedRectangle, face, 50);
    // The caption's box starts at 0, 0 because it is placed inside the button, and has the
    // button's full size so that long translations wrap within its width.
    Words(Box(object, "label", {0, 0, rect.width, rect.height}), english, kBold, 60, kWhite)->wrap =
        true;
    Button(object, std::move(onClick));
    return object;
}

// The object stays active. These are the values FadeOut ends on, so a panel begins in the same
// state it returns to after closing.
engine::FadeGroup* UiBuilder::HiddenGroup(GameObject* object)
{
    auto* group = object->AddComponent<engine::FadeGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    return group;
}

GameObject* UiBuilder::DimmedCard(GameObject* root, engine::Rect card, engine::Color dim)
{
    // The sheet is added before the card so that the card lies over it. Its fixed size covers the
    // screen only if root spans the canvas from its top-left corner, as an object from Root does.
    Shape(Box(root, "dim", {0, 0, 1080, 1920}), engine::ImageShape::Rectangle, dim);
    GameObject* cardObject = Box(root, "card", card);
    Shape(cardObject, engine::ImageShape::RoundedRectangle, kWhite, 60);
    // Contents added to the returned card are placed from the card's corner: a box at 40, 40 in a
    // card at 90, 500 lands at 130, 540 of root.
    return cardObject;
}

// The tracks and events hold group as a plain pointer, so it must live as long as the animator can
// play; keeping both on the same root object meets this. The state names are what callers pass to
// Play, so renaming one means changing those calls too.
engine::Animator* UiBuilder::PanelAnimator(GameObject* root, engine::FadeGroup* group,
                                           float inSeconds, float outSeconds)
{
    auto* animator = root->AddComponent<engine::Animator>();
    engine::AnimatorState& in = animator->AddState("FadeIn", inSeconds);
    in.tracks.push_back({Line(inSeconds, 0, 1), [group](float a) { group->alpha = a; }});
    // Fired at time 0, so the panel takes taps from the start of its fade instead of at the end.
    in.events.push_back({0, [group] {
                             group->blocksRaycasts = true;
                             group->interactable = true;
                         }});
    engine::AnimatorState& out = animator->AddState("FadeOut", outSeconds);
    out.tracks.push_back({Line(outSeconds, 1, 0), [group](float a) { group->alpha = a; }});
    // Also at time 0: a panel that is fading out but still visible no longer reacts, so a second
    // tap cannot press its buttons again.
    out.events.push_back({0, [group] {
                              group->blocksRaycasts = false;
                              group->interactable = false;
                          }});
    return animator;
}
