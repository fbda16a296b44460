// Base of everything drawn on the canvas (images, text labels). A graphic has a colour that
// tints it and can be a raycast target, which is what pointer events hit.
#pragma once

#include "engine/affine.h"
#include "engine/component.h"
#include "engine/vec.h"

#include <string>

namespace engine {

class Renderer;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // `world` maps the object's space to the canvas, `rect` is the object's rectangle in that
    // space, `alpha` the product of the fade groups above it.
    virtual void Draw(Renderer& renderer, const Affine& world, const Rect& rect, float alpha) = 0;

    // For object-tree dumps: "image" or "text", and the label text if there is one.
    virtual const char* Kind() const = 0;
    virtual const std::string* Text() const { return nullptr; }
};

} // namespace engine
