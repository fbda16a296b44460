// How the menus describe one activity kind. nameInActivity is the English source text of the
// activity's title, localized through the string tables.
#pragma once

#include "exercises/activity_kind.h"

#include <string>

struct ActivitySO {
    ActivityKind activity_type = ActivityKind::REPRESENTA;
    std::string nameInMenu;
    std::string nameInActivity;
    bool canBePlayedInMultiplayer = true;
};
