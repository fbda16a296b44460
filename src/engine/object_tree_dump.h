// Writes the live object tree as JSON for the automation harness: for each object its path,
// active flag and canvas rectangle, and where present the label text, the image colour and
// visibility and the fade-group alpha. Visible means drawn: an item scrolled wholly out of its
// list's mask, or under a switched-off drawing layer, is not. Written to a temporary file and
// renamed, so a reader never sees half a dump.
#pragma once

#include <string>

namespace engine {

class Engine;

class ObjectTreeDump {
public:
    static std::string ToJson(Engine& engine);
    static bool WriteFile(Engine& engine, const std::string& path);
};

} // namespace engine
