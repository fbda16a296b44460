// The looks of styled labels, read once from the records under assets/Fonts & Materials/: one
// file per font asset, each look named after its font plus a suffix ("Andika-Bold Title"). Every
// look exists for every styled font, so a label that changes font with its language finds the
// same look made for the new font.
#pragma once

#include "engine/styled_text_material.h"

#include <filesystem>
#include <string>

class FontMaterials {
public:
    static constexpr const char* kFolder = "Fonts & Materials";

    // Reads every record of the folder under assetsDir. Empty on success; otherwise one line
    // naming the file, the record and the field, and the looks are left as they were.
    static std::string Load(const std::filesystem::path& assetsDir);
    // The look at a resource path "Fonts & Materials/<name>", or nullptr. The first request
    // loads the records from the localization's assets folder, when nothing loaded them before.
    static const engine::StyledTextMaterial* Find(const std::string& path);
    // The look made for a font (a path under assets/) with this effect; the colour and width
    // count only for an effect that draws.
    static const engine::StyledTextMaterial*
    FindLook(const std::string& font, engine::TextMaterial effect, engine::Color color, int size);
    // The name looks of a font are named after: its file name without the extension.
    static std::string AssetName(const std::string& font);

    static void ResetForTests();
};
