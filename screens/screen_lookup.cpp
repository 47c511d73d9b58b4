/*
 * Finds the hub and services of a scene and lists what is open in it. The scene overload of
 * OpenForms gathers the forms and passes them to the vector overload, which filters and orders
 * them.
 */
#include "screens/screen_lookup.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "screens/form_base.hpp"
#include "screens/form_select_map.hpp"
#include "screens/popup_base.hpp"
#include "services/cc_interface.hpp"

namespace Screens {

// The instance is one static for the whole program, so its scene is compared by address; a hub
// belonging to another scene counts as none.
GameManager* Hub(const plat::Scene& scene) {
    GameManager* hub = GameManager::instance;
    return hub && &hub->scene() == &scene ? hub : nullptr;
}

CC_Interface* Services() { return CC_Interface::Current; }

// A result of 0 is also a valid map id, so callers can't tell a missing map screen from the first
// map.
int MapIndex(const plat::Scene& scene) {
    const FormSelectMap* map = Find<FormSelectMap>(scene);
    return map ? map->idMap : 0;
}

} // namespace Screens

std::vector<std::string> OpenForms(const plat::Scene& scene) { return OpenForms(scene.findAll<FormBase>()); }

std::vector<std::string> OpenForms(const std::vector<FormBase*>& forms) {
    std::vector<FormBase*> open;
    for (FormBase* form : forms)
        if (form->isOpened) open.push_back(form);
    // Sorted by opening number; the stable sort keeps forms with equal numbers in the order they
    // were passed in.
    std::stable_sort(open.begin(), open.end(),
                     [](const FormBase* a, const FormBase* b) { return a->openNumber() < b->openNumber(); });
    std::vector<std::string> names;
    for (const FormBase* form : open) names.push_back(form->gameObject().name());
    return names;
}

std::vector<std::string> OpenPopups(const plat::Scene& scene) {
    std::vector<std::string> names;
    for (PopupBase* popup : scene.findAll<PopupBase>())
        if (popup->isOpened) names.push_back(popup->gameObject().name());
    return names;
}
