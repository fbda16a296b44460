// A bar of equal divisions with the first few filled: the picture a representation exercise
// asks the player to read. It only switches divisions and fills on and off; the scene lays the
// visible divisions out.
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"

#include <vector>

class BarDivisionsManager : public engine::Component {
public:
    // One per division the bar can show, first division first; each holds its fill as its
    // first child object.
    std::vector<engine::GameObject*> children;

    // Shows den divisions with the first num of them filled and hides the rest.
    void SetFraction(int num, int den);
};
