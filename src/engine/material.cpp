/*
 * Stores parameters as a short list of id and value pairs searched in order.
 */
#include "engine/material.h"

#include <string>

namespace engine {

int Material::PropertyToID(std::string_view name)
{
    static std::vector<std::string> names;
    // An id is the name's position in this list, 0 for the first. Names are never removed, so ids
    // stay valid.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

const Vector4* Material::Find(int id) const
{
    for (const auto& [key, value] : values) {
        if (key == id) {
            return &value;
        }
    }
    return nullptr;
}

Vector4 Material::GetVector(int id) const
{
    const Vector4* value = Find(id);
    return value ? *value : Vector4{};
}

void Material::SetVector(int id, Vector4 value)
{
    // Overwriting in place keeps ids unique, which Find relies on by stopping at the first match.
    for (auto& [key, stored] : values) {
        if (key == id) {
            stored = value;
            return;
        }
    }
    values.emplace_back(id, value);
}

} // namespace engine
