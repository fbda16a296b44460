/*
 * Works out where an object lies by combining its anchors, pivot, size and offset with its
 * parent's rectangle, then applying its own turn and scale and those of its ancestors. Rectangles
 * and matrices are both found by walking up the parents on every call. Nothing is cached, so a
 * change to an ancestor shows in the next query.
 */
#include "engine/rect_transform.h"

#include "engine/canvas.h"
#include "engine/game_object.h"

#include <algorithm>

namespace engine {

void RectTransform::Place(Vector2 pivotAndAnchor, Vector2 position, Vector2 size)
{
    anchorMin = anchorMax = pivot = pivotAndAnchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(float left, float top, float right, float bottom)
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // The anchors span the parent, so the size is the parent's less the margins, and the centre
    // moves by half their difference. With a parent 1080 wide, left 100 and right 20, the width is
    // 960 and the centre 540 + 40 = 580, which puts the left edge at 100.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

Rect RectTransform::LocalRect(const Rect& parentRect) const
{
    const float ax0 = parentRect.x + anchorMin.x * parentRect.width;
    const float ax1 = parentRect.x + anchorMax.x * parentRect.width;
    const float ay0 = parentRect.y + anchorMin.y * parentRect.height;
    const float ay1 = parentRect.y + anchorMax.y * parentRect.height;
    // With both anchors at one point the span is zero and sizeDelta is the whole size; with
    // anchors apart it is added to the span.
    const float width = ax1 - ax0 + sizeDelta.x;
    const float height = ay1 - ay0 + sizeDelta.y;
    const float pivotX = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float pivotY = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

Affine RectTransform::LocalMatrix(const Rect& localRect) const
{
    const bool plain = rotationZ == 0 && localScale.x == 1 && localScale.y == 1;
    if (plain) {
        return {};
    }
    // Read from right to left: the pivot goes to the origin, the object is scaled, then turned,
    // and the pivot is put back. The pivot therefore stays where LocalRect placed it.
    const float px = localRect.x + localRect.width * pivot.x;
    const float py = localRect.y + localRect.height * pivot.y;
    return Affine::Translate(px, py) * Affine::Rotate(rotationZ) *
           Affine::Scale(localScale.x, localScale.y) * Affine::Translate(-px, -py);
}

Rect RectTransform::ParentRect() const
{
    const GameObject* parent = owner->Parent();
    if (!parent) {
        // An object without a parent is laid out against the whole canvas.
        return {0, 0, static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)};
    }
    return parent->Transform().LocalRect();
}

Affine RectTransform::ParentWorldMatrix() const
{
    const GameObject* parent = owner->Parent();
    return parent ? parent->Transform().WorldMatrix() : Affine{};
}

Affine RectTransform::WorldMatrix() const
{
    return ParentWorldMatrix() * LocalMatrix(LocalRect());
}

Rect RectTransform::WorldRect() const
{
    return WorldMatrix().Bounds(LocalRect());
}

void RectTransform::SetLocalPosition(Vector3 p)
{
    anchoredPosition = {p.x, p.y};
    positionZ = p.z;
}

Vector3 RectTransform::Position() const
{
    const Rect r = LocalRect();
    const Vector2 pivotPoint{r.x + r.width * pivot.x, r.y + r.height * pivot.y};
    const Vector2 world = ParentWorldMatrix().Apply(pivotPoint);
    return {world.x, world.y, positionZ};
}

void RectTransform::SetPosition(Vector3 p)
{
    // Both points are taken back into the parent's space and only their difference is added, so
    // the anchors need not be solved for. The division by the parent's turn and scale is needed
    // because anchoredPosition is measured in that space.
    const Vector2 local = ParentWorldMatrix().Inverse().Apply({p.x, p.y});
    const Vector3 current = Position();
    const Vector2 currentLocal = ParentWorldMatrix().Inverse().Apply({current.x, current.y});
    anchoredPosition = anchoredPosition + (local - currentLocal);
    positionZ = p.z;
}

} // namespace engine
