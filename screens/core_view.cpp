/*
 * Ties a scene controller's creation to a shared instance and the sound switch, and passes named
 * commands to their registered handlers.
 */
#include "screens/core_view.hpp"

#include "core/data_manager.hpp"
#include "core/sound_manager.hpp"
#include "platform/core/log.hpp"

namespace Core::View {

void SceneBase::Awake() {
    BindStatic(Instance);
    ResizeCamera();
    Core::Model::SoundManager::isSound = Core::Model::DataManager::IsSound();
}

void SceneBase::LoadScene() { Core::Model::SoundManager::isSound = false; }

void ViewScript::RegisterUpdater(const std::string& name, UpdateHandler handler) {
    listUpdateHandler.try_emplace(name, std::move(handler));
}

void ViewScript::UnRegisterUpdater(const std::string& name) { listUpdateHandler.erase(name); }

void ViewScript::OnUpdateUI(const std::string& command, const Param& param) {
    const auto it = listUpdateHandler.find(command);
    // An empty handler can be registered too, and calling an empty std::function would throw, so
    // it is treated like a missing one.
    if (it == listUpdateHandler.end() || !it->second) {
        plat::Log::Error("Not Register delegate ", command);
        return;
    }
    it->second(param);
}

} // namespace Core::View
