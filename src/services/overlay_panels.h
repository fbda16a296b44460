// The panels that survive scene loads and are drawn above every scene: the grown-ups' gate, and
// under it the review prompt that can send to it. The Escape key closes the topmost of them
// before the scene under them may act on it, so that it never leaves the scene (or quits the
// game) with a panel still asking for an answer.
#pragma once

class OverlayPanels {
public:
    // Closes the open gate, else the open review prompt (as its "Later" would); false when
    // neither is open.
    static bool CloseTopmost();
};
