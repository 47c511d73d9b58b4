// The game's tests start as the game does, with its names registered with the platform; and the
// game's process-wide values that the platform's reset does not know are put back with it between
// tests (the instance slots are not here: they are cleared with their objects).
#include "match/camera_shake.hpp"
#include "match/screen_ratio.hpp"
#include "screens/platform_names.hpp"
#include "tests/support/process_state.hpp"

namespace {

const bool named = (PlatformNames::Register(), true);

const bool registered = testing_support::AlsoReset([] {
    CameraShake::CAMERA_WIDTH = 0;
    CameraShake::CAMERA_HEIGHT = 0;
    SetAspectRatio::CAMERA_WIDTH = 0;
    SetAspectRatio::CAMERA_HEIGHT = 0;
});

} // namespace
