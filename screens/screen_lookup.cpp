#include "screens/screen_lookup.hpp"

#include "platform/core/game_object.hpp"
#include "screens/form_select_map.hpp"
#include "services/cc_interface.hpp"

namespace Screens {

GameManager* Hub(const plat::Scene& scene) {
    GameManager* hub = GameManager::instance;
    return hub && &hub->scene() == &scene ? hub : nullptr;
}

CC_Interface* Services() { return CC_Interface::Current; }

int MapIndex(const plat::Scene& scene) {
    const FormSelectMap* map = Find<FormSelectMap>(scene);
    return map ? map->idMap : 0;
}

} // namespace Screens
