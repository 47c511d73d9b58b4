#include "app/scene_assembly.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/ui_builders.hpp"

namespace app {

void AssembleScene(plat::Scene& scene, const Options& /*options*/, StateDump& /*dump*/) {
    plat::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 0, -10};
    cameraObject.AddComponent<plat::Camera>();

    plat::ui::MakeCanvas(scene, "Canvas");
    plat::Log::Info("the game has no screens yet: an empty scene with a camera and a canvas");
}

} // namespace app
