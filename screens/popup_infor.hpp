#pragma once
// The shared message box with one OK button. Callers set the text of `txtInfor` and, where
// wanted, `id`, then Open; with `id` 1 the OK reopens the game (the menu 0.5 s later). Every
// close puts `id` back to 0.
#include "screens/popup_base.hpp"

namespace plat {
class GameObject;
class Scene;
} // namespace plat

class PopupInfor : public PopupBase {
public:
    int id = 0;

    void OnClickOk() override;
    void Close() override;
    void Open() override;

    // The shared popup under `parent` (hidden): a dimmer that blocks what lies beneath, the
    // message and an OK button.
    static PopupInfor& Build(plat::Scene& scene, plat::GameObject* parent);
};
