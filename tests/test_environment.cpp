// Part of every test program: the game's sound goes to SDL's dummy driver, its windows to the
// offscreen one, and its picture cache to the build folder, before any test starts, for the test
// and for every game it runs.
#include <cstdlib>

namespace {

const bool kEnvironmentSet = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("XDG_CACHE_HOME", FS_TEST_CACHE, 1);
    return true;
}();

} // namespace
