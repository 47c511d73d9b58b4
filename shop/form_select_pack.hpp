#pragma once
// The pack picker (form id 7): one button per unbought bundle pack; a button opens the pack form
// on its pack and closes the picker. The hub opens it when the pack form closes (unless the coin
// store opened that form); its back button returns through the hub to the screen beneath (the
// menu, or the result screen after its pack offer). While it is shown a random button pulses
// every 2 s. It blocks what lies beneath it.
#include <vector>

#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"

namespace plat {
class RectTransform;
class Scene;
} // namespace plat

class ConfigManager;
class FormPack;

class FormSelectPack : public FormBase {
public:
    std::vector<plat::Ref<plat::RectTransform>> lstBtSelectPack; // packs 0..2
    plat::Ref<FormPack> formPack;           // null: the hub's
    plat::Ref<ConfigManager> configManager; // null: ConfigManager::instance

    FormSelectPack();

    void OnOpen() override;
    void OnClose() override;
    // Picker button action: the pack form on pack `id`, then the picker closes.
    void SelectPack(int id);

    static FormSelectPack& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void PulseButton();
    FormPack* Pack() const;
};
