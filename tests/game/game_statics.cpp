// The game's process-wide values that the platform's reset does not know, put back with it
// between tests. The instance slots are not here: they are cleared with their objects.
#include "match/camera_shake.hpp"
#include "match/screen_ratio.hpp"
#include "tests/support/process_state.hpp"

namespace {

const bool registered = testing_support::AlsoReset([] {
    CameraShake::CAMERA_WIDTH = 0;
    CameraShake::CAMERA_HEIGHT = 0;
    SetAspectRatio::CAMERA_WIDTH = 0;
    SetAspectRatio::CAMERA_HEIGHT = 0;
});

} // namespace
