// A picture's drawing parameters, by name, shared by every image that holds the same material,
// so pictures sharing one change together. Names are turned into ids once (PropertyToID) so a
// component writing a parameter every frame neither compares strings nor allocates.
//
// The one shader this engine draws from material parameters is the shine band (ShineShader).
#pragma once

#include "engine/vec.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Material {
public:
    // The same id for the same name for the whole run; the first use of a name allocates.
    static int PropertyToID(std::string_view name);

    bool HasProperty(int id) const { return Find(id) != nullptr; }
    // A parameter never set reads as zero.
    float GetFloat(int id) const { return GetVector(id).x; }
    Vector4 GetVector(int id) const;
    void SetFloat(int id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetVector(int id, Vector4 value);

private:
    const Vector4* Find(int id) const;

    std::vector<std::pair<int, Vector4>> values;
};

} // namespace engine
