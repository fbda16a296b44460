// The placement of an object on the reference canvas (1080 x 1920, origin top left, y down).
// Anchors are fractions of the parent's rectangle (0,0 = its top left), the pivot a fraction of
// the object's own rectangle; the anchored position moves the pivot away from its anchor point.
// Rotation (degrees about z, clockwise on screen) and scale turn and grow the object and its
// children about the pivot.
#pragma once

#include "engine/affine.h"
#include "engine/vec.h"

namespace engine {

class GameObject;

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner(&owner) {}

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{0, 0};
    float positionZ = 0;
    float rotationZ = 0;
    Vector3 localScale{1, 1, 1};

    // Anchors and pivot together: a rectangle of `size` whose `pivotAndAnchor` point sits at
    // `position` from the same point of the parent (the usual way scenes place things).
    void Place(Vector2 pivotAndAnchor, Vector2 position, Vector2 size);
    // Stretch over the whole parent, inset by the given margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // The rectangle in the parent's own (unturned, unscaled) space.
    Rect LocalRect(const Rect& parentRect) const;
    // Maps this object's space (where LocalRect lives) into the parent's space.
    Affine LocalMatrix(const Rect& localRect) const;

    Rect ParentRect() const;
    Rect LocalRect() const { return LocalRect(ParentRect()); }
    Vector2 Size() const { return {LocalRect().width, LocalRect().height}; }
    // Maps this object's space into canvas coordinates.
    Affine WorldMatrix() const;
    // The canvas-space bounding box of the rectangle.
    Rect WorldRect() const;

    // The pivot point as a 3D position: local is the anchored position with z, world is on the
    // canvas.
    Vector3 LocalPosition() const { return {anchoredPosition.x, anchoredPosition.y, positionZ}; }
    void SetLocalPosition(Vector3 p);
    Vector3 Position() const;
    void SetPosition(Vector3 p);

    GameObject& Owner() const { return *owner; }

private:
    Affine ParentWorldMatrix() const;
    GameObject* owner;
};

} // namespace engine
