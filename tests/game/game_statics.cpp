// The game's tests start as the game does, with its names registered with the platform; and the
// game's process-wide values that the platform's reset does not know are put back with it between
// tests (the instance slots are not here: they are cleared with their objects).
#include "core/data_manager.hpp"
#include "core/framework_model.hpp"
#include "core/sound_manager.hpp"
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
    // The framework's settings and model.
    Core::Model::DataManager::Flush = nullptr;
    Core::Model::SoundManager::isSound = true;
    Core::Model::Config::version = "1.0";
    Core::Model::Lang::environment = nullptr;
    Core::Model::Helper::Node = plat::Json::object();
    Core::Model::Helper::lang = "en";
    Core::Model::Helper::isCreated = false;
    Core::Model::MoreGameInfo::listLink.clear();
    Core::Model::MoreGameInfo::listName.clear();
    Core::Model::MoreGameInfo::index = 0;
});

} // namespace
