/*
 * Builds the dump as one string, then hands the finished text to a file replacement. ToJson visits
 * the active scene and then the persistent one, and AppendObject recurses from each root, writing
 * an object before its children. The objects land in one flat array, so the hierarchy shows only
 * in their paths. A single `first` flag runs through both scenes and every level of recursion to
 * place the commas.
 */
#include "engine/object_tree_dump.h"

#include "engine/atomic_file.h"
#include "engine/draw_layer.h"
#include "engine/engine.h"
#include "engine/fade_group.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/rect_mask.h"

#include <cstdio>

namespace engine {

namespace {

void AppendEscaped(std::string& out, const std::string& text)
{
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof(buffer), "\\u%04x", c);
                out += buffer;
            }
            else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

// Six significant digits hide the noise of widening a float: 0.1f is written 0.1, not
// 0.10000000149. Large values turn to exponents, 1234567 giving 1.23457e+06.
void AppendNumber(std::string& out, double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.6g", value);
    out += buffer;
}

// Whether the renderer would draw the object's graphic: it is on, no drawing layer on it or above
// it is switched off, and it is not wholly outside the masks that clip it (an item scrolled out of
// its list).
bool Drawn(const GameObject& object, const Graphic& graphic)
{
    if (!graphic.Enabled() || !object.ActiveInHierarchy()) {
        return false;
    }
    // The walk starts at the object itself, so its own layer counts as well as those of its
    // ancestors.
    for (const GameObject* node = &object; node; node = node->Parent()) {
        if (const DrawLayer* layer = node->GetComponent<DrawLayer>(); layer && !layer->Enabled()) {
            return false;
        }
    }
    // No clip means that no mask limits the object, and it counts as drawn wherever it lies.
    const std::optional<Rect> clip = RectMask::ClipOf(object);
    return !clip || object.Transform().WorldRect().Overlaps(*clip);
}

// `first` is true only until the first object of the whole dump is written; sharing it by
// reference keeps a comma from leading the array or going missing between scenes.
void AppendObject(std::string& out, const GameObject& object, bool& first)
{
    if (!first) {
        out += ",\n";
    }
    first = false;
    const Rect rect = object.Transform().WorldRect();
    out += "{\"path\":";
    AppendEscaped(out, object.Path());
    out += ",\"active\":";
    out += object.ActiveInHierarchy() ? "true" : "false";
    out += ",\"rect\":[";
    AppendNumber(out, rect.x);
    out += ',';
    AppendNumber(out, rect.y);
    out += ',';
    AppendNumber(out, rect.width);
    out += ',';
    AppendNumber(out, rect.height);
    out += ']';
    if (const Graphic* graphic = object.GetComponent<Graphic>()) {
        out += ",\"kind\":\"";
        // The kind goes in unescaped, so a Graphic must return plain text without quotes or
        // backslashes.
        out += graphic->Kind();
        out += "\",\"visible\":";
        out += Drawn(object, *graphic) ? "true" : "false";
        out += ",\"color\":[";
        AppendNumber(out, graphic->color.r);
        out += ',';
        AppendNumber(out, graphic->color.g);
        out += ',';
        AppendNumber(out, graphic->color.b);
        out += ',';
        AppendNumber(out, graphic->color.a);
        out += ']';
        // A null pointer leaves the key out, while an empty label still writes an empty string.
        if (const std::string* text = graphic->Text()) {
            out += ",\"text\":";
            AppendEscaped(out, *text);
        }
    }
    if (const ParticleSystem* particles = object.GetComponent<ParticleSystem>()) {
        out += ",\"particles\":";
        AppendNumber(out, particles->ParticleCount());
    }
    if (const FadeGroup* group = object.GetComponent<FadeGroup>()) {
        out += ",\"alpha\":";
        AppendNumber(out, group->alpha);
    }
    out += '}';
    for (const auto& child : object.Children()) {
        AppendObject(out, *child, first);
    }
}

} // namespace

std::string ObjectTreeDump::ToJson(Engine& engine)
{
    std::string out = "{\"scene\":";
    AppendEscaped(out, engine.ActiveScene().Name());
    out += ",\"objects\":[\n";
    bool first = true;
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (const auto& root : scene->Roots()) {
            AppendObject(out, *root, first);
        }
    }
    out += "\n]}\n";
    return out;
}

bool ObjectTreeDump::WriteFile(Engine& engine, const std::string& path)
{
    const std::string json = ToJson(engine);
    std::string error;
    const bool written = AtomicFile::Replace(
        path,
        [&json](std::FILE* temporary) {
            // A short write returns false, which tells Replace that the temporary file is
            // incomplete.
            return std::fwrite(json.data(), 1, json.size(), temporary) == json.size();
        },
        error);
    if (!written) {
        Log::Error("Object dump: " + error);
    }
    return written;
}

} // namespace engine
