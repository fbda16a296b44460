// Feeds arbitrary bytes to the tuning reader in place of one tuning file (see tuning_input.h),
// then checks that what it accepted keeps within the limits every session relies on. Run it with
// tools/fuzz.sh tuning.
#include "tuning_input.h"

#include "exercises/tuning_limits.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// A reader fault, not an input fault: accepted tuning passes the limits and plays its sounds
// within their range.
void Check(const GameTuning& tuning)
{
    if (FindTuningLimitViolation(tuning.gameSettings, 12)) {
        std::abort();
    }
    for (const auto& [name, effect] : tuning.audioEffects) {
        if (!(effect->volume >= 0 && effect->volume <= 1) ||
            !(effect->pitch >= 0.25f && effect->pitch <= 4)) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TuningLoadResult result =
        tuning_input::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result.tuning) {
        if (!result.error.starts_with("assets/Tuning/")) {
            std::abort();
        }
        return 0;
    }
    Check(*result.tuning);
    return 0;
}
