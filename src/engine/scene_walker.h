// Visits the active objects of the active and persistent scenes in draw order: root subtrees by
// their DrawLayer order (persistent roots after the scene's at equal order), each subtree parent
// first. Both drawing and pointer raycasts walk the tree this way, so what is drawn on top is
// what is hit first. Below a RectMask each node carries the canvas box it is clipped to. The root
// list is kept between walks, so a walk allocates nothing. A visit that returns false leaves the
// node's children unvisited.
#pragma once

#include "engine/affine.h"
#include "engine/canvas.h"
#include "engine/draw_layer.h"
#include "engine/fade_group.h"
#include "engine/game_object.h"
#include "engine/rect_mask.h"

#include <type_traits>
#include <vector>

namespace engine {

class Engine;

struct WalkNode {
    GameObject* object;
    const Affine& world;
    const Rect& rect;
    float alpha;
    bool raycastable;
    // The canvas box that drawing and hits of this node are clipped to; none outside any mask.
    const Rect* clip;
};

class SceneWalker {
public:
    template <class Visit> void Walk(Engine& engine, Visit&& visit)
    {
        CollectRoots(engine);
        const Rect canvas{0, 0, static_cast<float>(kCanvasWidth),
                          static_cast<float>(kCanvasHeight)};
        for (GameObject* root : roots) {
            WalkObject(*root, Affine{}, canvas, 1.0f, true, nullptr, visit);
        }
    }

    // The subtree below a node that a walk has reached, as that walk would visit it.
    template <class Visit> static void WalkChildren(const WalkNode& node, Visit&& visit)
    {
        for (const auto& child : node.object->Children()) {
            WalkObject(*child, node.world, node.rect, node.alpha, node.raycastable, node.clip,
                       visit);
        }
    }

private:
    void CollectRoots(Engine& engine);

    template <class Visit>
    static void WalkObject(GameObject& object, const Affine& parentWorld, const Rect& parentRect,
                           float parentAlpha, bool parentRaycastable, const Rect* parentClip,
                           Visit& visit)
    {
        if (!object.ActiveSelf() || object.IsDestroyed()) {
            return;
        }
        const DrawLayer* layer = object.GetComponent<DrawLayer>();
        if (layer && !layer->Enabled()) {
            return;
        }
        const RectTransform& transform = object.Transform();
        const Rect rect = transform.LocalRect(parentRect);
        const Affine world = parentWorld * transform.LocalMatrix(rect);
        float alpha = parentAlpha;
        bool raycastable = parentRaycastable;
        if (const FadeGroup* group = object.GetComponent<FadeGroup>(); group && group->Enabled()) {
            alpha *= group->alpha;
            raycastable = raycastable && group->blocksRaycasts;
        }
        Rect maskBox;
        const Rect* clip = parentClip;
        if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
            maskBox = world.Bounds(rect);
            if (parentClip) {
                maskBox = maskBox.Intersection(*parentClip);
            }
            clip = &maskBox;
        }
        const WalkNode node{&object, world, rect, alpha, raycastable, clip};
        if constexpr (std::is_same_v<decltype(visit(node)), bool>) {
            if (!visit(node)) {
                return;
            }
        }
        else {
            visit(node);
        }
        WalkChildren(node, visit);
    }

    std::vector<GameObject*> roots;
};

} // namespace engine
