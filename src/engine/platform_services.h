// Static access to the platform calls. The application installs the SDL platform at start-up;
// tests install a recording one for a scope. With none installed, the calls do nothing and the
// device reports no preferred locale.
#pragma once

#include "engine/platform.h"

namespace engine {

class PlatformServices {
public:
    static void Set(Platform* platform);
    static Platform& Get();
};

// Installs a platform for the lifetime of the scope and restores the previous one.
class PlatformScope {
public:
    explicit PlatformScope(Platform& platform);
    ~PlatformScope();
    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;

private:
    Platform* previous;
};

} // namespace engine
