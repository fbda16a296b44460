/*
 * Turns one frame's outlook into a draw decision and a wait, keeping no state between frames.
 */
#include "engine/frame_pacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(double refreshPeriod, bool presentWaits)
    : period(refreshPeriod > 0 ? refreshPeriod : kDefaultRefreshPeriod), vsync(presentWaits)
{
}

FrameDecision FramePacer::Decide(const FrameOutlook& outlook) const
{
    const bool busy = outlook.input || outlook.screenChanged || outlook.movesOnItsOwn;
    if (busy && !outlook.hidden) {
        const bool draw = outlook.screenChanged;
        // Presenting a drawn frame has waited for the display already.
        return {draw, false, vsync && draw ? 0 : period};
    }
    // An overdue change at -0.2 gives 0; none, or one 3 seconds away, gives 0.5.
    return {false, true, std::clamp(outlook.nextTimedChange.value_or(kMaxRest), 0.0, kMaxRest)};
}

} // namespace engine
