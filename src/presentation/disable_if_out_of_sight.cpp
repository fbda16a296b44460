/*
 * Switches images, texts and an optional canvas on or off depending on whether one transform lies
 * between four edge markers. CheckVisibility resolves the references, tests the position and
 * passes the result to a handler that calls SetDrawn only on a change, a forced call or a first
 * check. Markers not set on the component come from the shared DisableIfOutOfSightPositions.
 */
#include "presentation/disable_if_out_of_sight.h"

#include "presentation/disable_if_out_of_sight_positions.h"

namespace {

// Depth first, the object's own components before its children's. Matches are appended, include
// derived types and stay owned by their objects.
template <class T> void Collect(engine::GameObject& object, std::vector<T*>& found)
{
    for (const auto& component : object.Components()) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    for (const auto& child : object.Children()) {
        Collect(*child, found);
    }
}

} // namespace

void DisableIfOutOfSight::OnEnable()
{
    CheckVisibility(false);
    // So the next check applies its result even when it matches the remembered state.
    hasCheckAtLeastOnce = false;
}

bool DisableIfOutOfSight::FillReferences()
{
    // The shared instance is required even when all four markers are already set. Until it exists,
    // checks leave the drawn state alone and simply try again next time.
    const DisableIfOutOfSightPositions* positions = DisableIfOutOfSightPositions::Instance();
    if (!positions) {
        return false;
    }
    if (!m_rectTransfom) {
        m_rectTransfom = &Transform();
    }
    topMostPos = topMostPos ? topMostPos : positions->topMostPos;
    bottomMostPos = bottomMostPos ? bottomMostPos : positions->bottomMostPos;
    leftMostPos = leftMostPos ? leftMostPos : positions->leftMostPos;
    rightMostPos = rightMostPos ? rightMostPos : positions->rightMostPos;
    return topMostPos && bottomMostPos && leftMostPos && rightMostPos;
}

void DisableIfOutOfSight::CheckVisibility(bool forceChange)
{
    if (!FillReferences()) {
        return;
    }
    if (IsInsideView()) {
        OnBecomeVisible(forceChange);
    }
    else {
        OnBecomeInvisible(forceChange);
    }
}

bool DisableIfOutOfSight::IsInsideView() const
{
    // Tests the position point, not the size, and a point exactly on an edge is outside. Here y
    // grows downwards, so the top marker must have the smaller y.
    const engine::Vector3 p = m_rectTransfom->Position();
    return p.x > leftMostPos->Position().x && p.x < rightMostPos->Position().x &&
           p.y > topMostPos->Position().y && p.y < bottomMostPos->Position().y;
}

void DisableIfOutOfSight::OnBecomeVisible(bool forceChange)
{
    if (isVisible && !forceChange && hasCheckAtLeastOnce) {
        return;
    }
    isVisible = true;
    hasCheckAtLeastOnce = true;
    SetDrawn(true);
}

void DisableIfOutOfSight::OnBecomeInvisible(bool forceChange)
{
    if (!isVisible && !forceChange && hasCheckAtLeastOnce) {
        return;
    }
    isVisible = false;
    hasCheckAtLeastOnce = true;
    SetDrawn(false);
}

void DisableIfOutOfSight::SetDrawn(bool drawn)
{
    // Only these components are switched; their game objects stay active.
    for (engine::Image* image : imagesToHideShow) {
        image->SetEnabled(drawn);
    }
    if (canvasToHide) {
        canvasToHide->SetEnabled(drawn);
    }
    for (engine::TextLabel* text : textsToHideShow) {
        text->SetEnabled(drawn);
    }
}

void DisableIfOutOfSight::E_FillElements()
{
    // Starts afresh, so entries added by hand are lost. Nested parents list an element twice,
    // which merely repeats the same SetEnabled call.
    textsToHideShow.clear();
    imagesToHideShow.clear();
    for (engine::RectTransform* parent : parentsToSearch) {
        Collect(parent->Owner(), textsToHideShow);
        Collect(parent->Owner(), imagesToHideShow);
    }
}
