// When a window draws and how long it waits before the next frame. A frame is drawn only when
// what it shows differs from what the window shows. While anything moves on its own, or input
// has just come, frames follow the display's refresh (the present waits for it with vsync,
// otherwise the loop sleeps out the rest of the period). When nothing can change, the window
// rests: it waits for the next event or the next timed change, whichever comes first. A hidden
// window never draws and always rests (its game stands still; only the script's timed changes
// count).
#pragma once

#include <optional>

namespace engine {

// What could change the screen, as seen after a frame.
struct FrameOutlook {
    bool hidden = false;
    // Events reached the game this frame.
    bool input = false;
    // What the frame would draw differs from what the window shows, or the window lost it.
    bool screenChanged = false;
    // Something asked for the next frame.
    bool movesOnItsOwn = false;
    // Seconds after this frame began at which a timed change is due.
    std::optional<double> nextTimedChange;
};

struct FrameDecision {
    bool draw = false;
    // The next frame begins `seconds` after this one began: at the first event before then
    // (true), or then and not before, to keep to the display's rate (false).
    bool rest = false;
    double seconds = 0;
    friend bool operator==(const FrameDecision&, const FrameDecision&) = default;
};

class FramePacer {
public:
    // The longest rest, so a resting window still looks at stop signals and pending writes.
    static constexpr double kMaxRest = 0.5;
    static constexpr double kDefaultRefreshPeriod = 1.0 / 60;

    // `refreshPeriod` of the display (0 or less when unknown: 60 Hz); `vsync` when presenting a
    // frame waits for the display.
    FramePacer(double refreshPeriod, bool vsync);

    FrameDecision Decide(const FrameOutlook& outlook) const;
    double RefreshPeriod() const { return period; }

private:
    double period;
    bool vsync;
};

} // namespace engine
