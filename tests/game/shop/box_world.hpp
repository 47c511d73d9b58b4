#pragma once
// The whole game on the menu, with the box screen and its objects at hand, for the box tests:
// the draw of each reward class, the opening's timeline, the screen's buttons and the mends.
#include <string>
#include <vector>

#include "platform/anim/skeleton_graphic.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "shop/box_content.hpp"
#include "shop/form_open_box.hpp"
#include "shop/open_box_control.hpp"
#include "shop/popup_gift_box.hpp"
#include "shop/popup_not_enough.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace shop_test {

class BoxWorld : public ShopWorld {
public:
    explicit BoxWorld(Saved saved = {}) : ShopWorld(std::move(saved)) {}

    FormOpenBox& boxes() { return *hub().formOpenBox; }
    OpenBoxControl& box(int kind) { return *boxes().lstObjBoxs[static_cast<size_t>(kind)]; }
    PopupGiftBox& gifts() { return Get<PopupGiftBox>(); }
    PopupNotEnough& notEnough() { return *hub().popupNotEnough; }
    plat::AudioSource& music() { return *hub().audioMusic; }
    ItemGiftBox& row(int k) { return *gifts().lstItems[static_cast<size_t>(k)]; }

    // The menu closes and the box screen opens and fades in, by the menu's button.
    void OpenBoxScreen() {
        ASSERT_TRUE(Click("Canvas/FormMenu/ColumnRight/btnBox"));
        Advance(0.7);
        ASSERT_TRUE(boxes().isOpened);
    }
    void Script(std::vector<double> values) { plat::Random::Script(std::move(values)); }
    bool Shown(const plat::Ref<plat::Button>& b) { return b && b->gameObject().activeInHierarchy(); }
    bool Shown(const plat::Ref<plat::GameObject>& o) { return o && o->activeInHierarchy(); }
    std::string Label(const plat::Ref<plat::Button>& b) { return b->gameObject().GetComponentInChildren<plat::Text>(true)->text; }
    std::string Animation(int kind) { return box(kind).skeletonData->state().CurrentAnimationName(0); }
    int Stored(const std::string& key) { return world().prefs().GetInt(key, -1); }

    // From an opening's start: the start animation and the idle pose, the wait, the open animation.
    static double UntilShown(const OpenBoxControl& b) {
        return BoxContent::kStartSeconds + b.timeToOpen + BoxContent::kOpenSeconds;
    }
};

} // namespace shop_test
