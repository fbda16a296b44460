// What an answer box tells the side of the screen it belongs to when it becomes selected: in the
// two-player match each player keeps one of their own two boxes selected. The boxes know that
// side only through this, so the exercises never depend on the match that lays them out.
#pragma once

class NumberSelection;

class NumberSelectionOwner {
public:
    virtual void NumberSelected(NumberSelection* ns) = 0;

protected:
    ~NumberSelectionOwner() = default;
};
