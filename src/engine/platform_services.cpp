/*
 * Holds one pointer to the installed platform, which Set replaces and Get reads, with an inert
 * platform standing in for null. The pointer does not own its target, so a platform must outlive
 * its time as the installed one.
 */
#include "engine/platform_services.h"

namespace engine {

namespace {

// Stands in until the application installs a platform, so early calls are harmless.
class InertPlatform : public Platform {
public:
    void OpenUrl(const std::string&) override {}
    void Quit() override {}
    std::string VersionText() override { return {}; }
    std::vector<std::string> PreferredLocales() override { return {}; }
    void KeepScreenOn(bool) override {}
};

Platform*& Installed()
{
    static Platform* installed = nullptr;
    return installed;
}

} // namespace

void PlatformServices::Set(Platform* platform)
{
    Installed() = platform;
}

Platform& PlatformServices::Get()
{
    static InertPlatform inert;
    return Installed() ? *Installed() : inert;
}

PlatformScope::PlatformScope(Platform& platform) : previous(Installed())
{
    PlatformServices::Set(&platform);
}

// Restoring a null previous brings the inert platform back. Nested scopes must end in reverse
// order.
PlatformScope::~PlatformScope()
{
    PlatformServices::Set(previous);
}

} // namespace engine
