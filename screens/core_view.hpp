#pragma once
// The maker's framework views. SceneBase is the base a scene's controller would derive from: on
// creation it becomes the instance, fits its camera and takes the sound switch from the stored
// setting; leaving the scene switches sound off. Nothing derives from it in the game.
// ViewScript routes named update commands to handlers registered under explicit names.
#include <any>
#include <functional>
#include <map>
#include <string>

#include "platform/core/behaviour.hpp"

namespace Core::View {

class SceneBase : public plat::Behaviour {
public:
    static inline SceneBase* Instance = nullptr;

    void Awake() override;

    virtual void ExitEvent() {}
    // Switches the sound off.
    virtual void LoadScene();
    virtual void ResizeCamera() {}

protected:
    SceneBase() = default; // only a derived scene controller is ever made
};

class ViewScript : public plat::Behaviour {
public:
    using Param = std::map<std::string, std::any>;
    using UpdateHandler = std::function<void(const Param&)>;

    std::map<std::string, UpdateHandler> listUpdateHandler;

    // Stores the handler under `name` unless that name is taken (the first one stays).
    void RegisterUpdater(const std::string& name, UpdateHandler handler);
    void UnRegisterUpdater(const std::string& name);
    // Calls the handler stored under `command`; without one logs "Not Register delegate <command>".
    virtual void OnUpdateUI(const std::string& command, const Param& param);
};

} // namespace Core::View
