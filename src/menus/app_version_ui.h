// The version label of the main menu: "v" and the version the platform reports.
#pragma once

#include "engine/component.h"
#include "engine/text_label.h"

#include <string>

class AppVersionUI : public engine::Component {
public:
    engine::TextLabel* versionText = nullptr;

    void SetVersionText(const std::string& version);

protected:
    void OnEnable() override;
};
