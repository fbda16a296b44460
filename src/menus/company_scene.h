// Lays out the logo scene "Company": the maker's emblem, a mossy abacus whose beads slide along
// their rods, and the maker's name under it, hidden until the logo animation plays; and the
// intro-music object that plays the start-up jingle.
#pragma once

#include "engine/scene.h"

#include <string>
#include <vector>

struct GameTuning;

class CompanyScene {
public:
    static constexpr const char* kName = "Company";
    // A made-up studio: a proper name, the same in every language.
    static constexpr const char* kStudioName = "Mossy Abacus";

    explicit CompanyScene(const GameTuning& tuning) : tuning(tuning) {}

    void Build(engine::Scene& scene) const;
    static std::vector<std::string> RequiredAssets();

private:
    const GameTuning& tuning;
};
