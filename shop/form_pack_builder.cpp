// The pack form's layout: a dimmed backdrop that blocks what lies beneath, the three tabs above
// the panel and its close button on the panel's corner, and on the panel the title, the figure of each pack, the contents (five pulsing
// cells, scaled per pack), and per pack its count-down, old price and buy button.
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "shop/form_pack.hpp"
#include "shop/shop_coin_content.hpp"

namespace SC = ShopCoinContent;

namespace {

using RoadUi::RectSpec;

template <class T> plat::Ref<T> RefOf(T& c) { return c.template ref<T>(); }

constexpr plat::Color kPanel{0.16f, 0.2f, 0.3f, 1};
constexpr plat::Color kCell{1, 1, 1, 1};
constexpr plat::Color kOldPrice{0.75f, 0.75f, 0.75f, 1};
const char* const kCellIcons[] = {"icon_gem", "icon_coin", "icon_box_normal", "", "icon_pack_costume"};
constexpr float kTabsX = -100; // the tab row's centre

} // namespace

FormPack& FormPack::Build(plat::Scene& scene, plat::GameObject* parent) {
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormPack");
    plat::GameObject& form = RoadUi::MakeFormObject(scene, *parent, "FormPack", ScreenContent::kPopupDimmer);
    FormPack& pack = form.AddComponent<FormPack>();
    plat::Ref<FormPack> self = pack.ref<FormPack>();
    pack.imgStt = {SC::kTabSpriteOff, SC::kTabSpriteOn};
    for (const SC::BundlePack& entry : SC::kBundlePacks) {
        pack.lstSprItems.push_back(entry.itemSprite);
        pack.lstSprTitle.push_back(entry.titleSprite);
        pack.lstSpriGiftFinal.push_back(entry.finalGiftSprite);
    }

    // Tabs: child 0 the caption, child 1 the icon, child 2 the selection marker. The row keeps left
    // of the balances that the coin store beneath shows at its top right, and right of its BACK.
    plat::GameObject& tabs = plat::ui::MakeRect(scene, &form, "Tabs", RectSpec::Centered(kTabsX, 300, 640, 60));
    pack.lst_ObjAnim.push_back(RoadUi::AddSlide(tabs, kTiming).ref<plat::SlideInOut>());
    for (int i = 0; i < kPacks; ++i) {
        plat::Button& tab = RoadUi::ActionButton(scene, &tabs, "tab" + std::to_string(i),
                                                 RectSpec::Centered(-210.0f + 210.0f * static_cast<float>(i), 0, 200, 56),
                                                 SC::kTabNames[static_cast<size_t>(i)], SC::kTabSpriteOff,
                                                 RoadUi::Bind(self, [i](FormPack& f) { f.SelectPack(i); }), 24);
        plat::GameObject& t = tab.gameObject();
        if (plat::GameObject* caption = t.Child(0))
            if (auto* text = caption->GetComponent<plat::Text>()) text->color = SC::kTabTextOther;
        RoadUi::Picture(scene, &t, "icon", RectSpec::Centered(-80, 0, 36, 36), "icon_pack_tab");
        plat::GameObject& marker = RoadUi::Picture(scene, &t, "marker", {{0, 0}, {0, 6}, {0, 0}, {1, 0}, {0.5f, 0}}, "",
                                                   SC::kTabTextSelected)
                                       .gameObject();
        marker.SetActive(false);
        pack.tabSelect.push_back(t.ref());
    }
    // The close button on the panel's top right corner, below the balances.
    RoadUi::ActionButton(scene, &form, "btnClose", RectSpec::Centered(480, 220, 70, 64), "X", "btn_close", [] {
        if (GameManager* hub = GameManager::instance) hub->ClosePack();
    });

    plat::GameObject& panel =
        RoadUi::Picture(scene, &form, "panel", RectSpec::Centered(0, -40, 1000, 540), "panel_pack", kPanel).gameObject();
    pack.lst_ObjAnim.push_back(RoadUi::AddSlide(panel, kTiming).ref<plat::SlideInOut>());
    pack.lstImgTitle = RefOf(RoadUi::Picture(scene, &panel, "imgTitle", RectSpec::Centered(0, 220, 620, 76), SC::kBundlePacks[0].titleSprite));
    pack.txt_Title = RefOf(RoadUi::Label(scene, &panel, "txt_Title", RectSpec::Centered(0, 220, 600, 60), "", 40, {1, 0.85f, 0.3f, 1}));
    pack.txt_Title->bold = true;
    for (int i = 0; i < kPacks; ++i) {
        plat::Image& figure = RoadUi::Picture(scene, &panel, "imgChar" + std::to_string(i), RectSpec::Centered(-340, 10, 240, 320),
                                              SC::kBundlePacks[static_cast<size_t>(i)].figureSprite);
        figure.gameObject().SetActive(i == 0);
        pack.lstImgChar.push_back(RefOf(figure));
    }

    // The contents: five cells in a row (gems, coins, normal boxes, the final gift, the costume).
    plat::GameObject& map = plat::ui::MakeRect(scene, &panel, "transMap", RectSpec::Centered(110, 20, 430, 200));
    pack.transMap = RefOf(*map.GetComponent<plat::RectTransform>());
    for (int k = 0; k < SC::kPulsedItems; ++k) {
        plat::GameObject& cell = plat::ui::MakeRect(scene, &map, "item" + std::to_string(k),
                                                    RectSpec::Centered(-172.0f + 86.0f * static_cast<float>(k), 0, 80, 110));
        pack.lstItems.push_back(RefOf(*cell.GetComponent<plat::RectTransform>()));
        pack.lstImgItems.push_back(RefOf(RoadUi::Picture(scene, &cell, "imgItem", RectSpec::Stretch(), SC::kBundlePacks[0].itemSprite, kCell)));
        plat::Image& icon = RoadUi::Picture(scene, &cell, "icon", RectSpec::Centered(0, 14, 56, 56), kCellIcons[k]);
        if (k == 3) pack.imgItemFinal = RefOf(icon);
        if (k < 4)
            pack.txtGifts.push_back(RefOf(RoadUi::Label(scene, &cell, "txtGift", RectSpec::Centered(0, -36, 80, 30), "", 20)));
    }

    // Per pack: count-down, old price and buy button; only the shown pack's are visible.
    plat::Ref<plat::Text>* timeLabels[] = {&pack.txt_Time_Pack1, &pack.txt_Time_Pack2, &pack.txt_Time_Pack3};
    for (int i = 0; i < kPacks; ++i) {
        const SC::BundlePack& entry = SC::kBundlePacks[static_cast<size_t>(i)];
        const std::string n = std::to_string(i);
        plat::GameObject& time = plat::ui::MakeRect(scene, &panel, "objTime" + n, RectSpec::Centered(-340, -205, 240, 50));
        RoadUi::Picture(scene, &time, "imgClock", RectSpec::Centered(-95, 0, 40, 40), "icon_clock");
        *timeLabels[i] = RefOf(RoadUi::Label(scene, &time, "txt_Time_Pack" + std::to_string(i + 1), RectSpec::Centered(20, 0, 180, 44), "", 30));
        plat::GameObject& old = plat::ui::MakeRect(scene, &panel, "objPriceOld" + n, RectSpec::Centered(-30, -205, 170, 44));
        RoadUi::Label(scene, &old, "txtPriceOld", RectSpec::Stretch(), entry.oldPrice, 26, kOldPrice);
        RoadUi::Picture(scene, &old, "imgStrike", RectSpec::Centered(0, 0, 110, 3), "", kOldPrice);
        const int offer = SC::kOfferFirstBundle + i;
        plat::Button& buy = RoadUi::ActionButton(scene, &panel, "btnBuy" + n, RectSpec::Centered(240, -205, 280, 76), entry.price, "btn_buy",
                                                 RoadUi::Bind(self, [offer](FormPack& f) { f.OnClickBuy(offer); }), 32);
        for (plat::GameObject* o : {&time, &old, &buy.gameObject()}) o->SetActive(i == 0);
        pack.lssTextTime.push_back(time.ref());
        pack.lstTxtPriceOld.push_back(old.ref());
        pack.lstBtn.push_back(buy.gameObject().ref());
    }
    return pack;
}
