/*
 * Refreshes the label each time it is enabled; without a label, the text is dropped.
 */
#include "menus/app_version_ui.h"

#include "engine/platform_services.h"

void AppVersionUI::OnEnable()
{
    SetVersionText(engine::PlatformServices::Get().VersionText());
}

void AppVersionUI::SetVersionText(const std::string& version)
{
    if (versionText) {
        versionText->SetText("v" + version);
    }
}
