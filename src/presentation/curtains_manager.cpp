/*
 * Runs a scene change as cooperating routines: CloseCourtains starts a movement, waits for
 * curtainsAreClosed, runs the action, pauses and starts the opening movement. A movement launches
 * one MoveCourtine per strip, waits until sharedCourtainsAnimationEnd has counted them all, then
 * flips curtainsAreClosed. The flag, the counter and the position arrays are shared, so one
 * movement has to end before the next begins; Idle guards this for incoming requests. A closing
 * computes sizes first, then positions; the opening reuses the end positions that closing stored.
 */
#include "presentation/curtains_manager.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/time.h"
#include "presentation/audio_manager.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Strips overlap their neighbours by a tenth of their size.
constexpr float kOverlap = 1.1f;
// Spacing of neighbours as a share of strip size. Five horizontal strips on a layer 1000 high are
// 1000 / 5 * 1.1 = 220 high and 198 apart, so they span 4 * 198 + 220 = 1012 and leave no gap.
constexpr float kStackStep = 0.9f;
// Horizontal strips are longer than the layer so they reach past both edges while they slide.
constexpr float kLengthFactor = 1.5f;
// Vertical types line up this many strips across the layer; any further strips stay hidden.
constexpr int kVerticalStrips = 5;

bool IsHorizontal(TypeOfCourtains type)
{
    return type == TypeOfCourtains::LEFT_RIGHT || type == TypeOfCourtains::RIGHT_LEFT;
}

} // namespace

void CurtainsManager::Awake()
{
    // The pointer stays with the first manager. Start and OnDestroy compare against it, so a
    // duplicate neither prepares strips nor clears the pointer when it goes.
    if (s_curtainsManager) {
        GetEngine().Destroy(&Owner());
        return;
    }
    s_curtainsManager = this;
    GetEngine().DontDestroyOnLoad(&Owner());
}

void CurtainsManager::Start()
{
    // A duplicate is already on its way out.
    if (s_curtainsManager != this) {
        return;
    }
    openingCurtains = false;
    // Happens once, so changing inTime later does not rescale the stagger. The defaults give 0.25
    // * 0.35 = 0.0875.
    courtineOffset *= inTime;
    SetLayerShown(false);
    const auto n = static_cast<std::size_t>(StripCount());
    courtainsInitPos.assign(n, {});
    courtainsEndPos.assign(n, {});
    courtainWidth = 0;
    courtainHeight = 0;
    sharedCourtainsAnimationEnd = 0;
    UpdateCurtainsSize(typeOfCourtains);
}

void CurtainsManager::OnDestroy()
{
    if (s_curtainsManager == this) {
        s_curtainsManager = nullptr;
    }
}

bool CurtainsManager::ActivateCurtainsAndDo(ActionWhenClosedDelegate action,
                                            TypeOfCourtains newCurtainType, float waitBeforeOpen)
{
    if (!Idle()) {
        return false;
    }
    // Set before the routine starts, because CloseCourtains takes the type from this field.
    typeOfCourtains = newCurtainType;
    StartRoutine(CloseCourtains(std::move(action), waitBeforeOpen));
    return true;
}

// The flag covers the closing, the action and the pause; the shown layer covers the opening
// motion, when the flag is already down again. With no layer assigned, only the flag counts.
bool CurtainsManager::Idle() const
{
    return !openingCurtains && !(loadingCanvas && loadingCanvas->ActiveSelf());
}

bool CurtainsManager::AcceptsRequests()
{
    return !s_curtainsManager || s_curtainsManager->Idle();
}

bool CurtainsManager::ChangeScene(ActionWhenClosedDelegate action, TypeOfCourtains type,
                                  float waitBeforeOpen)
{
    if (s_curtainsManager) {
        return s_curtainsManager->ActivateCurtainsAndDo(std::move(action), type, waitBeforeOpen);
    }
    // With no manager the action runs before this returns, and the type and pause play no part. An
    // empty action still counts as taken.
    if (action) {
        action();
    }
    return true;
}

bool CurtainsManager::CanLoadScene(engine::Engine& engine, const std::string& name)
{
    // The name is checked first, so an unknown scene is reported even while the curtains are busy.
    return engine.CheckSceneRegistered(name) && AcceptsRequests();
}

bool CurtainsManager::LoadScene(engine::Engine& engine, const std::string& name,
                                TypeOfCourtains type, float waitBeforeOpen)
{
    if (!CanLoadScene(engine, name)) {
        return false;
    }
    // The action can run many frames after this returns, so the name is captured by copy. The
    // engine is held by pointer and must outlive the closing.
    engine::Engine* target = &engine;
    return ChangeScene([target, name] { target->LoadScene(name); }, type, waitBeforeOpen);
}

void CurtainsManager::OpenCurtains()
{
    OpenCurtainsAnimation();
    // OpenCurtainsAnimation has just raised this flag. Once it is lowered, the shown layer alone
    // keeps requests out until the last strip has left.
    openingCurtains = false;
}

bool CurtainsManager::AreCurtainsCurrentlyActive()
{
    if (!s_curtainsManager) {
        engine::Log::Warning("CurtainManager: Instance is null");
        return false;
    }
    const engine::GameObject* layer = s_curtainsManager->loadingCanvas;
    return layer && layer->ActiveSelf();
}

void CurtainsManager::animCurtainsAreOpened()
{
    SetLayerShown(false);
}

engine::Vector2 CurtainsManager::StripPosition(int index) const
{
    // Reverses the flip made by SetStripPosition, so a position set there reads back unchanged.
    const engine::Vector2 anchored = Strip(index).Transform().anchoredPosition;
    return {anchored.x, -anchored.y};
}

engine::Routine CurtainsManager::CloseCourtains(ActionWhenClosedDelegate action,
                                                float waitBeforeOpen)
{
    openingCurtains = true;
    // Must be false before the movement starts: the wait below would otherwise pass at once, and
    // the strips would take their opening paths.
    curtainsAreClosed = false;
    SetLayerShown(true);
    if (curtainCloseSound) {
        AudioManager::PlayEffect(curtainCloseSound);
    }
    CloseCurtainsAnimation(typeOfCourtains);
    co_await engine::WaitUntil([this] { return curtainsAreClosed; });
    if (action) {
        action();
    }
    if (waitBeforeOpen != 0) {
        co_await engine::WaitSeconds(waitBeforeOpen);
    }
    OpenCurtainsAnimation();
    openingCurtains = false;
}

// Launches the strips one by one, then waits for all of them. The index starts one step outside
// the range because it advances before use: with five strips a closing goes from -1 through 0 to
// 4, an opening from 5 through 4 to 0. With no strips the loop is skipped, which also avoids the
// modulo by zero, and the state still flips.
engine::Routine CurtainsManager::CourtineMovementManager(int startCourtine, bool reverse)
{
    const int n = StripCount();
    float timer = 0;
    int launched = 0;
    const int direction = reverse ? -1 : 1;
    int index = reverse ? startCourtine + 1 : startCourtine - 1;
    while (launched < n) {
        timer += engine::Time::DeltaTime();
        // With the defaults the offset is 0.0875 here, so a strip goes once timer passes 0.35 *
        // 0.0875, about 0.031 seconds. At most one strip is launched per frame.
        if (timer / inTime > courtineOffset) {
            index = std::abs(index + direction) % n;
            timer = 0;
            const auto slot = static_cast<std::size_t>(index);
            engine::Vector2 from = courtainsInitPos[slot];
            engine::Vector2 to = courtainsEndPos[slot];
            // Opening: carry on from where the strip covers the layer; closing: stop there.
            if (curtainsAreClosed) {
                from = StripPosition(index);
            }
            else {
                to = (from + to) * 0.5f;
            }
            StartRoutine(MoveCourtine(index, from, to, reverse));
            ++launched;
        }
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    // The counter reaches the number launched only when each MoveCourtine has finished. It is then
    // cleared, or the next movement would end too early.
    co_await engine::WaitUntil(
        [this, &launched] { return sharedCourtainsAnimationEnd >= launched; });
    sharedCourtainsAnimationEnd = 0;
    // After a closing this becomes true, which releases CloseCourtains and keeps the layer up.
    // After an opening it becomes false and the layer is hidden, making the manager idle.
    curtainsAreClosed = !curtainsAreClosed;
    SetLayerShown(curtainsAreClosed);
}

engine::Routine CurtainsManager::MoveCourtine(int index, engine::Vector2 from, engine::Vector2 to,
                                              bool reverse)
{
    ShowStripIfCounted(index);
    const engine::Image* image = StripImage(index);
    // Read once at the start; only the alpha changes during the slide, so the authored tint is
    // kept.
    const engine::Color colour = image ? image->color : engine::Color{};
    // Closing fades the strips in, opening fades them out.
    const float fromAlpha = reverse ? 1.0f : 0.0f;
    const float toAlpha = reverse ? 0.0f : 1.0f;
    float timer = 0;
    while (timer < inTime) {
        timer += engine::Time::DeltaTime();
        // The last frame usually overshoots, for example 0.36 of 0.35 seconds; clamping to 1 lands
        // the strip exactly on its target.
        const float t = std::clamp(timer / inTime, 0.0f, 1.0f);
        SetStripPosition(index, from + (to - from) * t);
        if (engine::Image* current = StripImage(index)) {
            current->color = {colour.r, colour.g, colour.b, fromAlpha + (toAlpha - fromAlpha) * t};
        }
        co_await engine::NextFrame();
    }
    ++sharedCourtainsAnimationEnd;
}

void CurtainsManager::CloseCurtainsAnimation(TypeOfCourtains type)
{
    // Positions are derived from the width and height set here, so this order matters.
    UpdateCurtainsSize(type);
    UpdateCurtainsPos(type);
    StartRoutine(CourtineMovementManager(0, false));
}

void CurtainsManager::OpenCurtainsAnimation()
{
    openingCurtains = true;
    if (curtainOpenSound) {
        AudioManager::PlayEffect(curtainOpenSound);
    }
    StartRoutine(CourtineMovementManager(StripCount() - 1, true));
}

void CurtainsManager::UpdateCurtainsSize(TypeOfCourtains type)
{
    const engine::Rect layer = LayerRect();
    const int n = StripCount();
    if (IsHorizontal(type)) {
        nCourtainsShowed = n;
        courtainWidth = layer.width * kLengthFactor * kOverlap;
        courtainHeight = n > 0 ? layer.height / static_cast<float>(n) * kOverlap : 0;
    }
    else {
        // Children beyond this count are not drawn but are still launched, and the movement waits
        // for them too.
        nCourtainsShowed = kVerticalStrips;
        courtainWidth = layer.width / kVerticalStrips * kOverlap;
        courtainHeight = layer.height * kLengthFactor * kOverlap;
    }
    for (int i = 0; i < n; ++i) {
        engine::RectTransform& rect = Strip(i).Transform();
        rect.anchorMin = rect.anchorMax = Owner().Children().front()->Transform().pivot;
        rect.pivot = {0.5f, 0.5f};
        rect.sizeDelta = {courtainWidth, courtainHeight};
        rect.positionZ = 0;
        // Parks each strip a full layer size beyond the lower-left corner, out of view until it is
        // placed or launched.
        SetStripPosition(i, {layer.x - layer.width, layer.y - layer.height});
        ShowStripIfCounted(i);
    }
}

void CurtainsManager::UpdateCurtainsPos(TypeOfCourtains type)
{
    const engine::Rect layer = LayerRect();
    const engine::Vector2 corner{layer.x, layer.y};
    const float w = courtainWidth;
    const float h = courtainHeight;
    // `entry` is the first strip's position off one edge, `exit` the one off the opposite edge.
    if (IsHorizontal(type)) {
        // On a centred layer 800 wide, w is 1320, so entry x is -400 - 660 = -1060 and exit x is
        // -1060 + 2120 = 1060. Their midpoint, where a closing stops, is 0, the middle of the
        // layer. The vertical case does the same along y.
        const engine::Vector2 entry = corner + engine::Vector2{-0.5f * w, layer.height - 0.5f * h};
        const engine::Vector2 exit = entry + engine::Vector2{layer.width + w, 0};
        const engine::Vector2 step{0, -kStackStep * h};
        const bool fromLeft = type == TypeOfCourtains::LEFT_RIGHT;
        PlaceFirstStrips(fromLeft ? entry : exit, fromLeft ? exit : entry, step);
    }
    else {
        const engine::Vector2 entry = corner + engine::Vector2{0.5f * w, layer.height + 0.5f * h};
        const engine::Vector2 exit = entry - engine::Vector2{0, layer.height + h};
        const engine::Vector2 step{kStackStep * w, 0};
        const bool fromTop = type == TypeOfCourtains::TOP_DOWN;
        PlaceFirstStrips(fromTop ? entry : exit, fromTop ? exit : entry, step);
    }
}

void CurtainsManager::PlaceFirstStrips(engine::Vector2 start, engine::Vector2 end,
                                       engine::Vector2 step)
{
    const int n = StripCount();
    courtainsInitPos.assign(static_cast<std::size_t>(n), {});
    courtainsEndPos.assign(static_cast<std::size_t>(n), {});
    for (int i = 0; i < n; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Each strip is offset from the one before it, and start and end use the same step, so all
        // paths run parallel.
        courtainsInitPos[slot] = i == 0 ? start : courtainsInitPos[slot - 1] + step;
        courtainsEndPos[slot] = i == 0 ? end : courtainsEndPos[slot - 1] + step;
        // Strip 0 waits off screen until it is launched.
        if (i > 0) {
            Strip(i).Transform().positionZ = 0;
            SetStripPosition(i, courtainsInitPos[slot]);
        }
    }
}

int CurtainsManager::StripCount() const
{
    const auto& children = Owner().Children();
    return children.empty() ? 0 : static_cast<int>(children.front()->Children().size());
}

engine::GameObject& CurtainsManager::Strip(int index) const
{
    return *Owner().Children().front()->Children()[static_cast<std::size_t>(index)];
}

engine::Image* CurtainsManager::StripImage(int index) const
{
    return Strip(index).GetComponent<engine::Image>();
}

void CurtainsManager::SetStripPosition(int index, engine::Vector2 position)
{
    Strip(index).Transform().anchoredPosition = {position.x, -position.y};
}

void CurtainsManager::ShowStripIfCounted(int index)
{
    if (engine::Image* image = StripImage(index)) {
        image->SetEnabled(index < nCourtainsShowed);
    }
}

void CurtainsManager::SetLayerShown(bool shown)
{
    engine::SetActiveIfPresent(loadingCanvas, shown);
}

engine::Rect CurtainsManager::LayerRect() const
{
    // With size 800 by 600 and pivot (0.5, 0.25) the corner is (-400, -450), which puts the top
    // edge 150 above the pivot. Without a layer the empty rectangle goes with a strip count of
    // zero.
    const auto& children = Owner().Children();
    if (children.empty()) {
        return {};
    }
    const engine::RectTransform& layer = children.front()->Transform();
    const engine::Vector2 size = layer.Size();
    // The canvas pivot is measured from the top; the lower-left corner sits below it by the
    // part of the height under the pivot.
    return {-layer.pivot.x * size.x, -(1 - layer.pivot.y) * size.y, size.x, size.y};
}
