#include "engine/scroll_rect_ex.h"

#include "engine/frame_demand.h"
#include "engine/image.h"
#include "engine/rect_mask.h"
#include "engine/time.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The speed of the release is measured over the last tenth of a second of the drag.
constexpr double kVelocityWindow = 0.1;
// Beyond this a flick is a glitch of the touch screen rather than a child's hand.
constexpr float kMaxSpeed = 10000.0f;
// Below this speed (canvas units a second) a fling has stopped: a fifth of a pixel a frame.
constexpr float kRestSpeed = 10.0f;
constexpr float kRestDistance = 0.5f;
// How stiffly a list pulled past an end resists: the pull shows as pull / (1 + kGive * pull / h)
// of a viewport h tall, which starts at kGive of the pull and never reaches h.
constexpr float kGive = 0.55f;

float GiveWay(float pull, float height)
{
    return height > 0 ? pull * kGive / (1 + kGive * pull / height) : 0;
}

float TakeBack(float shown, float height)
{
    if (height <= 0) {
        return 0;
    }
    const float capped = std::min(shown, height * 0.99f);
    return capped / (kGive * (1 - capped / height));
}

} // namespace

ScrollRectEx* ScrollRectEx::Build(GameObject& viewport, float contentHeight)
{
    if (!viewport.GetComponent<RectMask>()) {
        viewport.AddComponent<RectMask>();
    }
    if (!viewport.GetComponent<Graphic>()) {
        viewport.AddComponent<Image>()->color = {1, 1, 1, 0};
    }
    GameObject* list = viewport.AddChild("Content");
    RectTransform& placement = list->Transform();
    placement.anchorMin = {0, 0};
    placement.anchorMax = {1, 0};
    placement.pivot = {0.5f, 0};
    placement.sizeDelta = {0, contentHeight};
    placement.anchoredPosition = {0, 0};
    auto* scroll = viewport.AddComponent<ScrollRectEx>();
    scroll->content = list;
    return scroll;
}

RectTransform* ScrollRectEx::ContentTransform() const
{
    GameObject* list = content.Get();
    assert((!list || list->Parent() == &Owner()) && "the content is a child of the viewport");
    return list ? &list->Transform() : nullptr;
}

float ScrollRectEx::ViewHeight() const
{
    return Transform().LocalRect().height;
}

float ScrollRectEx::Offset() const
{
    const RectTransform* list = ContentTransform();
    if (!list) {
        return 0;
    }
    const Rect view = Transform().LocalRect();
    return view.y - list->LocalRect(view).y;
}

float ScrollRectEx::MaxOffset() const
{
    const RectTransform* list = ContentTransform();
    if (!list) {
        return 0;
    }
    const Rect view = Transform().LocalRect();
    return std::max(0.0f, list->LocalRect(view).height - view.height);
}

void ScrollRectEx::SetOffset(float offset)
{
    if (RectTransform* list = ContentTransform()) {
        list->anchoredPosition.y += Offset() - offset;
    }
}

float ScrollRectEx::VerticalNormalizedPosition() const
{
    const float max = MaxOffset();
    return max > 0 ? 1 - Offset() / max : 1;
}

void ScrollRectEx::SetVerticalNormalizedPosition(float value)
{
    velocity = 0;
    rawOffset = (1 - std::clamp(value, 0.0f, 1.0f)) * MaxOffset();
    SetOffset(rawOffset);
}

float ScrollRectEx::Stretched(float raw) const
{
    const float max = MaxOffset();
    if (raw < 0) {
        return -GiveWay(-raw, ViewHeight());
    }
    return raw > max ? max + GiveWay(raw - max, ViewHeight()) : raw;
}

float ScrollRectEx::Unstretched(float shown) const
{
    const float max = MaxOffset();
    if (shown < 0) {
        return -TakeBack(-shown, ViewHeight());
    }
    return shown > max ? max + TakeBack(shown - max, ViewHeight()) : shown;
}

void ScrollRectEx::AddSample(float offset)
{
    samples[nextSample] = {Time::GameTime(), offset};
    nextSample = (nextSample + 1) % samples.size();
    sampleCount = std::min(sampleCount + 1, samples.size());
}

float ScrollRectEx::ReleaseVelocity() const
{
    if (sampleCount == 0) {
        return 0;
    }
    const double now = Time::GameTime();
    const auto at = [this](std::size_t age) {
        return samples[(nextSample + samples.size() - 1 - age) % samples.size()];
    };
    const Sample newest = at(0);
    Sample oldest = newest;
    for (std::size_t age = 1; age < sampleCount && at(age).time >= now - kVelocityWindow; ++age) {
        oldest = at(age);
    }
    const double elapsed = now - oldest.time;
    if (elapsed <= 0) {
        return 0;
    }
    const auto speed = static_cast<float>((newest.offset - oldest.offset) / elapsed);
    return std::clamp(speed, -kMaxSpeed, kMaxSpeed);
}

void ScrollRectEx::OnPressWithin(const PointerEventData&)
{
    velocity = 0;
}

bool ScrollRectEx::WantsDrag(const PointerEventData& data)
{
    return !dragging && ContentTransform() &&
           std::abs(data.localDelta.y) > std::abs(data.localDelta.x);
}

void ScrollRectEx::OnBeginDrag(const PointerEventData& data)
{
    dragging = true;
    dragPointer = data.pointerId;
    velocity = 0;
    const float offset = Offset();
    rawOffset = Unstretched(offset);
    sampleCount = 0;
    AddSample(offset);
}

void ScrollRectEx::OnDrag(const PointerEventData& data)
{
    if (!dragging || data.pointerId != dragPointer) {
        return;
    }
    // The list follows the finger: a finger moving down shows what lies above.
    rawOffset -= data.localDelta.y;
    const float shown = Stretched(rawOffset);
    SetOffset(shown);
    AddSample(shown);
}

void ScrollRectEx::OnEndDrag(const PointerEventData& data)
{
    if (!dragging || data.pointerId != dragPointer) {
        return;
    }
    dragging = false;
    velocity = ReleaseVelocity();
}

void ScrollRectEx::OnScroll(const PointerEventData& data)
{
    if (dragging) {
        return;
    }
    velocity = 0;
    SetOffset(std::clamp(Offset() - data.scrollDelta.y * wheelStep, 0.0f, MaxOffset()));
}

void ScrollRectEx::OnDisable()
{
    dragging = false;
    velocity = 0;
}

void ScrollRectEx::Update()
{
    const float dt = Time::DeltaTime();
    if (dragging || dt <= 0 || !ContentTransform()) {
        return;
    }
    const float offset = Offset();
    const float moved = Advance(offset, dt);
    if (moved != offset) {
        SetOffset(moved);
        FrameDemand::NextFrame();
    }
}

float ScrollRectEx::Advance(float offset, float dt)
{
    const float max = MaxOffset();
    const float end = std::clamp(offset, 0.0f, max);
    if (offset != end) {
        return Spring(offset, end, dt);
    }
    if (velocity == 0) {
        return offset;
    }
    // A fling that reaches an end within this frame springs for the rest of it, so where it
    // comes to rest does not depend on where the frames fall.
    const float edge = velocity < 0 ? 0.0f : max;
    const float reach = FlightTime(edge - offset);
    if (reach >= dt) {
        return Fly(offset, dt);
    }
    Fly(offset, reach); // to the edge: the speed left there starts the spring
    return Spring(edge, edge, dt - reach);
}

float ScrollRectEx::FlightTime(float distance) const
{
    if (deceleration <= 0) {
        return distance / velocity;
    }
    const float share = distance * deceleration / velocity;
    return share < 1 ? -std::log(1 - share) / deceleration : std::numeric_limits<float>::infinity();
}

float ScrollRectEx::Fly(float offset, float dt)
{
    const float decay = std::exp(-deceleration * dt);
    const float travel = velocity * (deceleration > 0 ? (1 - decay) / deceleration : dt);
    velocity *= decay;
    if (std::abs(velocity) < kRestSpeed) {
        velocity = 0;
    }
    return offset + travel;
}

float ScrollRectEx::Spring(float offset, float end, float dt)
{
    // The exact step of a critically damped spring, so any frame rate follows the same curve.
    const float stretch = offset - end;
    const float decay = std::exp(-springRate * dt);
    const float carry = velocity + springRate * stretch;
    const float next = (stretch + carry * dt) * decay;
    velocity = (velocity - springRate * carry * dt) * decay;
    if (std::abs(next) < kRestDistance && std::abs(velocity) < kRestSpeed) {
        velocity = 0;
        return end;
    }
    return end + next;
}

} // namespace engine
