// A 2D affine map (rotation, scale, translation) on canvas coordinates: x' = a x + c y + tx,
// y' = b x + d y + ty. Transforms compose these from the root down to draw and hit-test.
#pragma once

#include "engine/vec.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // A direction or a move: turned and scaled, not translated.
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    friend Affine operator*(const Affine& m, const Affine& n)
    {
        return {m.a * n.a + m.c * n.b,          m.b * n.a + m.d * n.b,
                m.a * n.c + m.c * n.d,          m.b * n.c + m.d * n.d,
                m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }

    Affine Inverse() const
    {
        float det = a * d - b * c;
        if (det == 0) {
            return {0, 0, 0, 0, 0, 0};
        }
        float inv = 1.0f / det;
        Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }

    // The axis-aligned box around the mapped corners of a rectangle (turned ones included).
    Rect Bounds(const Rect& r) const
    {
        const Vector2 corners[] = {Apply({r.x, r.y}), Apply({r.x + r.width, r.y}),
                                   Apply({r.x, r.y + r.height}),
                                   Apply({r.x + r.width, r.y + r.height})};
        float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
        for (const Vector2& corner : corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            top = std::min(top, corner.y);
            bottom = std::max(bottom, corner.y);
        }
        return {left, top, right - left, bottom - top};
    }

    bool HasRotation() const { return b != 0 || c != 0; }
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    // Rotation in degrees, clockwise on screen (y grows downward).
    float RotationDegrees() const { return std::atan2(b, a) * 57.29577951308232f; }

    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Quarter turns are exact, so a subtree turned upside down keeps a matrix without rotation
    // terms and draws with plain copies.
    static Affine Rotate(float degrees)
    {
        const float quarters = degrees / 90.0f;
        if (quarters == std::floor(quarters) && std::abs(quarters) < 1e6f) {
            constexpr float kCos[] = {1, 0, -1, 0};
            constexpr float kSin[] = {0, 1, 0, -1};
            const int turn = ((static_cast<int>(quarters) % 4) + 4) % 4;
            return {kCos[turn], kSin[turn], -kSin[turn], kCos[turn], 0, 0};
        }
        float r = degrees * 0.017453292519943295f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

} // namespace engine
