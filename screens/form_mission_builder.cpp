// The missions screen's layout: the coin label, three tab heads, three scroll pages with one row
// per goal-table row (in a vertical layout, so a row moved to the top shows first) and the back
// button "btnClose".
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_mission.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "shop/item_rows.hpp"

namespace {

using plat::ui::RectSpec;

// Each count fixes how many row objects Build makes, and the screen's lists get exactly that many
// entries. A longer goal table shows its extra rows only if the constant here grows with it.
constexpr int kAchievementRows = 54, kDailyRows = 10, kSpecialRows = 4, kSpecialSteps = 3;
constexpr float kRowWidth = 1000, kRowHeight = 96, kSpecialHeight = 200;

// Makes one scroll page and returns its content, not the outer list object, because the rows must
// become children of the content. Build gets back to the outer object through parent().
plat::GameObject& Page(plat::Scene& scene, plat::GameObject& form, const std::string& name, int rows, float rowHeight) {
    ItemRows::List list = ItemRows::BuildList(scene, &form, name, RectSpec::Centered(0, -90, kRowWidth, 440), 0, 1);
    auto* content = list.content->GetComponent<plat::RectTransform>();
    // The content height is fixed here from the row count: 54 rows of 96 give 5184 to scroll
    // through a view 440 high. Rows added later, or a gap between rows, would not be counted.
    content->sizeDelta = {kRowWidth, rowHeight * static_cast<float>(rows)};
    list.content->AddComponent<plat::VerticalLayoutGroup>();
    return *list.content;
}

plat::GameObject& Row(plat::Scene& scene, plat::GameObject& content, const std::string& name, float height) {
    // All rows start at the same place, with their top edge at the top centre of the content; the
    // page's vertical layout then spreads them out.
    return plat::ui::MakeRect(scene, &content, name, {{0, 0}, {kRowWidth, height}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}});
}

template <class T> plat::Ref<T> RefOf(T& c) { return c.template ref<T>(); }

} // namespace

FormMission& FormMission::Build(plat::Scene& scene, plat::GameObject* parent) {
    constexpr const ScreenContent::FormTiming& kTiming = ScreenContent::TimingOf("FormMission");
    plat::GameObject& form = RoadUi::MakeFormObject(scene, *parent, "FormMission", {0.1f, 0.13f, 0.22f, 1});
    FormMission& screen = form.AddComponent<FormMission>();
    // The button callbacks and the rows outlive this call, so they hold this handle rather than
    // the local reference.
    plat::Ref<FormMission> self = screen.ref<FormMission>();
    // In these pairs entry 0 is the plain state and entry 1 the selected, claimable or done one;
    // in the price pair they are coins and gems. The tab heads and the achievement and daily rows
    // below are built with the entry 0 names, so a renamed sprite has to change in both places.
    screen.stt_SprTittle = {"tab_normal", "tab_selected"};
    screen.stt_SprBtnClick = {"btn_claim_off", "btn_claim_on"};
    screen.stt_FrameItem = {"frame_item", "frame_item_done"};
    screen.stt_SprIconAchie = {"icon_achie", "icon_achie_done"};
    screen.stt_SprIconDaily = {"icon_daily", "icon_daily_done"};
    screen.sttSprPrice = {"icon_coin", "icon_gem"};

    screen.txt_Coin = RefOf(RoadUi::Label(scene, &form, "txt_Coin", {{-24, -24}, {260, 60}, {1, 1}, {1, 1}, {1, 1}}, "0", 36));
    RoadUi::ActionButton(scene, &form, "btnClose", {{24, -24}, {150, 70}, {0, 1}, {0, 1}, {0, 1}}, "BACK", "btn_back", [] {
        // The hub is looked up at the tap, not at building, so it may be created after this
        // screen. The 5 is this screen's form id; without a hub the tap does nothing here.
        if (GameManager* hub = GameManager::instance) hub->BackButton(5);
    });
    const char* heads[] = {"btn_SelectAchie", "btn_SelectDailyTask", "btn_SelectSpecialMisison"};
    const char* labels[] = {"ACHIEVEMENTS", "DAILY TASKS", "SPECIAL"};
    // The three arrays run in parallel, and tab + 1 is the id given to SelectTab, so their order
    // must stay achievements, daily, special. Swapping two entries in one array alone would pair a
    // head with the wrong page.
    plat::Ref<plat::Image>* headFields[] = {&screen.btn_SelectAchie, &screen.btn_SelectDailyTask, &screen.btn_SelectSpecialMisison};
    for (int tab = 0; tab < 3; ++tab) {
        plat::Button& head = RoadUi::ActionButton(scene, &form, heads[tab], RectSpec::Centered(-340.0f + 340.0f * static_cast<float>(tab), 190, 320, 70),
                                                  labels[tab], "tab_normal", RoadUi::Bind(self, [tab](FormMission& f) { f.SelectTab(tab + 1); }));
        *headFields[tab] = RefOf(*head.gameObject().GetComponent<plat::Image>());
        screen.lst_ObjAnim.push_back(RoadUi::AddSlide(head.gameObject(), kTiming).ref<plat::SlideInOut>());
    }

    plat::GameObject& achie = Page(scene, form, "scrollView_Achie", kAchievementRows, kRowHeight);
    screen.scrollView_Achie = achie.parent()->ref();
    for (int i = 0; i < kAchievementRows; ++i) {
        plat::GameObject& cell = Row(scene, achie, "item" + std::to_string(i), kRowHeight);
        ItemAchie& row = cell.AddComponent<ItemAchie>();
        row.form = self;
        row.frame_Item = RefOf(RoadUi::Picture(scene, &cell, "frame_Item", RectSpec::Stretch(), "frame_item", {1, 1, 1, 0.15f}));
        row.icon = RefOf(RoadUi::Picture(scene, &cell, "icon", RectSpec::Centered(-440, 0, 70, 70), "icon_achie"));
        row.txt_Infor = RefOf(RoadUi::Label(scene, &cell, "txt_Infor", RectSpec::Centered(-150, 0, 480, 80), "", 26));
        row.txtProcess = RefOf(RoadUi::Label(scene, &cell, "txtProcess", RectSpec::Centered(130, 0, 110, 40), "", 24));
        row.imgPrice = RefOf(RoadUi::Picture(scene, &cell, "imgPrice", RectSpec::Centered(230, 0, 40, 40), "icon_coin"));
        row.txt_Coin = RefOf(RoadUi::Label(scene, &cell, "txt_Coin", RectSpec::Centered(300, 0, 90, 40), "", 26));
        // The callback is bound to the row's own handle, so the same lambda serves all the rows
        // and each tap claims its own achievement. The button starts with the off sprite until the
        // row's state is drawn.
        plat::Button& claim = RoadUi::ActionButton(scene, &cell, "btnClaim", RectSpec::Centered(420, 0, 140, 64), "CLAIM", "btn_claim_off",
                                                   RoadUi::Bind(row.ref<ItemAchie>(), [](ItemAchie& r) { r.RewardAchie(); }), 24);
        row.btnClaim = RefOf(claim);
        row.btn = RefOf(*claim.gameObject().GetComponent<plat::Image>());
        // The mark is centred on the claim button's spot and starts hidden. Showing it while the
        // button is still visible puts one over the other.
        plat::Image& done = RoadUi::Picture(scene, &cell, "imgSuccess", RectSpec::Centered(420, 0, 64, 64), "icon_success");
        done.gameObject().SetActive(false);
        row.imgSuccess = done.gameObject().ref();
        screen.lstItemAchie.push_back(row.ref<ItemAchie>());
    }

    plat::GameObject& daily = Page(scene, form, "scrollView_Daily", kDailyRows, kRowHeight);
    screen.scrollView_Daily = daily.parent()->ref();
    for (int i = 0; i < kDailyRows; ++i) {
        plat::GameObject& cell = Row(scene, daily, "item" + std::to_string(i), kRowHeight);
        // The columns match those of an achievement row. Building sets neither id nor dailyTask,
        // so a row stands for no task yet.
        ItemDaily& row = cell.AddComponent<ItemDaily>();
        row.form = self;
        row.frame_Item = RefOf(RoadUi::Picture(scene, &cell, "frame_Item", RectSpec::Stretch(), "frame_item", {1, 1, 1, 0.15f}));
        row.icon = RefOf(RoadUi::Picture(scene, &cell, "icon", RectSpec::Centered(-440, 0, 70, 70), "icon_daily"));
        row.txt_Infor = RefOf(RoadUi::Label(scene, &cell, "txt_Infor", RectSpec::Centered(-150, 0, 480, 80), "", 26));
        row.txtProcess = RefOf(RoadUi::Label(scene, &cell, "txtProcess", RectSpec::Centered(130, 0, 110, 40), "", 24));
        row.imgTypePrice = RefOf(RoadUi::Picture(scene, &cell, "imgTypePrice", RectSpec::Centered(230, 0, 40, 40), "icon_coin"));
        row.txt_Coin = RefOf(RoadUi::Label(scene, &cell, "txt_Coin", RectSpec::Centered(300, 0, 90, 40), "", 26));
        plat::Button& claim = RoadUi::ActionButton(scene, &cell, "btnClaim", RectSpec::Centered(420, 0, 140, 64), "CLAIM", "btn_claim_off",
                                                   RoadUi::Bind(row.ref<ItemDaily>(), [](ItemDaily& r) { r.RewardDailyTask(); }), 24);
        row.btnClaim = RefOf(claim);
        row.btn = RefOf(*claim.gameObject().GetComponent<plat::Image>());
        plat::Image& done = RoadUi::Picture(scene, &cell, "imgSuccess", RectSpec::Centered(420, 0, 64, 64), "icon_success");
        done.gameObject().SetActive(false);
        row.imgSuccess = done.gameObject().ref();
        screen.lstItemDaily.push_back(row.ref<ItemDaily>());
    }

    plat::GameObject& special = Page(scene, form, "scrollView_SpecialMission", kSpecialRows, kSpecialHeight);
    screen.scrollView_SpecialMission = special.parent()->ref();
    for (int i = 0; i < kSpecialRows; ++i) {
        plat::GameObject& cell = Row(scene, special, "item" + std::to_string(i), kSpecialHeight);
        ItemSpecialMission& row = cell.AddComponent<ItemSpecialMission>();
        // Unlike in the daily rows, the id is fixed at building: row i, its preview picture and
        // the costume its preview button shows all use the same i, 0 to 3.
        row.ID = i;
        RoadUi::Picture(scene, &cell, "frame_Item", RectSpec::Stretch(), "frame_item", {1, 1, 1, 0.15f});
        RoadUi::ActionButton(scene, &cell, "btnPreview", RectSpec::Centered(-420, 0, 130, 150), "", "icon_special_" + std::to_string(i),
                             RoadUi::Bind(self, [i](FormMission& f) { f.ShowSpecial(i); }));
        for (int j = 0; j < kSpecialSteps; ++j) {
            // The steps sit at 60, 0 and -60; with labels 50 high that leaves gaps of 10 inside
            // the 200 high row. A fourth step would land at -120, below the row's lower edge at
            // -100.
            const float y = 60.0f - 60.0f * static_cast<float>(j);
            const std::string n = std::to_string(j);
            row.lstTextMission.push_back(RefOf(RoadUi::Label(scene, &cell, "txtMission" + n, RectSpec::Centered(-40, y, 520, 50), "", 22)));
            row.lstTextProcess.push_back(RefOf(RoadUi::Label(scene, &cell, "txtProcess" + n, RectSpec::Centered(260, y, 110, 50), "", 22)));
            plat::Image& mark = RoadUi::Picture(scene, &cell, "imgSuccess" + n, RectSpec::Centered(260, y, 44, 44), "icon_success");
            mark.gameObject().SetActive(false);
            // The text, progress and mark lists grow together, so index j means the same step in
            // all three.
            row.lstImgSuccess.push_back(mark.gameObject().ref());
        }
        plat::GameObject& all = plat::ui::MakeRect(scene, &cell, "objProcessAll", RectSpec::Centered(420, 0, 140, 64));
        // The overall progress is the starting state of this corner: it is left visible while the
        // glow and the claim button, on the same centre, are hidden. Keeping the text under its
        // own object lets one switch hide it.
        row.objProcessAll = all.ref();
        row.txtProcessAll = RefOf(RoadUi::Label(scene, &all, "txtProcessAll", RectSpec::Stretch(), "", 28));
        plat::Image& glow = RoadUi::Picture(scene, &cell, "effBtn", RectSpec::Centered(420, 0, 170, 90), "eff_glow", {1, 0.85f, 0.3f, 0.5f});
        glow.gameObject().SetActive(false);
        row.effBtn = glow.gameObject().ref();
        plat::Button& claim = RoadUi::ActionButton(scene, &cell, "btnClaim", RectSpec::Centered(420, 0, 140, 64), "CLAIM", "btn_claim_on",
                                                   RoadUi::Bind(row.ref<ItemSpecialMission>(), [](ItemSpecialMission& r) { r.OnClaim(); }), 24);
        claim.gameObject().SetActive(false);
        row.btnClaim = RefOf(claim);
        screen.itemsSpecial.push_back(row.ref<ItemSpecialMission>());
    }
    return screen;
}
