// Small value types shared by the whole engine: 2D, 3D and 4D vectors and RGBA colours.
#pragma once

namespace engine {

// Plain aggregates of floats, passed by value and built with braces, with no checks on their
// contents. The vector operators work component by component and return new values. Equality is
// exact, so results that differ only by rounding compare unequal.
struct Vector2 {
    float x = 0;
    float y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2 a, Vector2 b) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
};

// Colour components are floats in [0, 1], as authored; alpha 1 is opaque.
// Four floats, as a material parameter holds them (a rectangle as min x, min y, max x, max y).
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    friend bool operator==(Vector4 a, Vector4 b) = default;
};

// Colour components are floats in [0, 1], as authored; alpha 1 is opaque.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads 0xRRGGBB and ignores higher bits: 0xFF8000 gives red 1, green about 0.502 and blue 0.
    static constexpr Color FromRgb(unsigned rgb, float alpha = 1.0f)
    {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    friend bool operator==(Color a, Color b) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(Vector2 p) const
    {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Overlaps(const Rect& o) const
    {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    // The common part of two rectangles; empty (zero size) when they do not overlap.
    Rect Intersection(const Rect& o) const
    {
        const float left = x > o.x ? x : o.x;
        const float top = y > o.y ? y : o.y;
        const float right = x + width < o.x + o.width ? x + width : o.x + o.width;
        const float bottom = y + height < o.y + o.height ? y + height : o.y + o.height;
        return {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
    }
};

} // namespace engine
