/*
 * Gathers the box screen's flags and the store's box counters into one JSON object; when the
 * screen or the store is absent its keys are left out, so a missing key differs from a zero.
 */
#include "shop/box_state.hpp"

#include "core/config_manager.hpp"
#include "screens/screen_lookup.hpp"
#include "shop/form_open_box.hpp"

plat::Json BoxState(const plat::Scene& scene) {
    plat::Json out = plat::Json::object();
    if (const FormOpenBox* boxes = Screens::Find<FormOpenBox>(scene)) {
        out["open"] = boxes->isOpened;
        out["opening"] = boxes->IsOpening();
    }
    if (const ConfigManager* store = ConfigManager::instance) {
        out["normal"] = store->CountBoxNormal();
        out["epic"] = store->CountBoxEpic();
        out["openedNormal"] = store->TimesOpenNormalBox();
        out["openedEpic"] = store->TimesOpenEpicBox();
    }
    return out;
}
