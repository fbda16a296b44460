// Lays out the first scene of a run: a turning loading indicator on the cream page, while the
// logo scene is built behind it.
#pragma once

#include "engine/scene.h"

#include <string>
#include <vector>

class QuickLoadScene {
public:
    static constexpr const char* kName = "QuickLoad";

    void Build(engine::Scene& scene) const;
    static std::vector<std::string> RequiredAssets();
};
