// The login reward's scene: a dimmed background that blocks the menu beneath, the seven day cells
// in a row, the claim and back buttons.
#include <string>

#include "platform/anim/sprite_animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/daily_reward_content.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/game_manager.hpp"
#include "screens/item_gift.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_content.hpp"

namespace {

using RoadUi::RectSpec;
using DailyRewardContent::Reward;

// Seven cells, 136 apart and 120 wide, span 6 * 136 + 120 = 936, which fits the 960 wide row and
// leaves 16 between neighbours.
constexpr float kCellWidth = 120, kCellHeight = 170, kCellStep = 136;

// A flying-amount effect: a hidden object with the flight state and a text child.
plat::SpriteAnimator& FlyingAmount(plat::Scene& scene, plat::GameObject* parent, const std::string& name, float y) {
    plat::GameObject& object = plat::ui::MakeRect(scene, parent, name, RectSpec::Centered(0, y, kCellWidth, 40));
    auto& animator = object.AddComponent<plat::SpriteAnimator>();
    animator.AddState("anim_GiftFly", DailyRewardContent::kGiftFlySeconds, false);
    RoadUi::Label(scene, &object, "txtAmount", RectSpec::Centered(0, 0, kCellWidth, 40), "", 28, {1, 0.86f, 0.3f, 1});
    // Starts hidden; a caller that nests it in a hidden parent turns it back on.
    object.SetActive(false);
    return animator;
}

// Builds one day's cell as a button that carries the ItemGift and the parts it works with. The
// parts are added from back to front: glow, texts and icon, claimed cover, overlay, flying
// amounts; changing that order changes what covers what. `id` counts from 0 and indexes the
// calendar directly, so it must stay within it.
ItemGift& DayCell(plat::Scene& scene, plat::GameObject& row, FormDailyReward& form, int id) {
    const DailyRewardContent::DayCell& content = DailyRewardContent::kCalendar[static_cast<size_t>(id)];
    // Centres the row on the fourth cell: id 0 lies at -408, id 3 at 0 and id 6 at 408.
    const float x = (static_cast<float>(id) - 3) * kCellStep;
    // Made without an action, since the ItemGift that the tap goes to can be added only once the
    // button's object exists; the listener follows below.
    plat::Button& button = RoadUi::ActionButton(scene, &row, "item" + std::to_string(id),
                                                RectSpec::Centered(x, 0, kCellWidth, kCellHeight), "", "frame_day", {});
    plat::GameObject& cellObject = button.gameObject();
    ItemGift& cell = cellObject.AddComponent<ItemGift>();
    cell.id = id;
    cell.value_Gift = content.amount;
    cell.rewardSys = form.ref<FormDailyReward>();
    cell.lstSprFrmItem = {"frame_day", "frame_day_claimable"};
    // Relies on ActionButton having given its object an Image.
    cell.imgItem = cellObject.GetComponent<plat::Image>()->ref<plat::Image>();
    cell.imgItem->color = ItemGift::kNotYetTint; // until the day comes
    // A day not reached yet is drawn faded as a whole (frame, icon and amount) until its check.
    cellObject.AddComponent<plat::CanvasGroup>().alpha = ItemGift::kNotYetAlpha;
    button.onClick.AddListener(RoadUi::Bind(cell.ref<ItemGift>(), [](ItemGift& c) { c.OnClickOnDay(); }));

    // The claimable glow lies on the frame, beneath the day, the icon and the amount.
    plat::Image& glow = RoadUi::Picture(scene, &cellObject, "img_EffFrame", RectSpec::Stretch(), "frame_glow", {1, 0.9f, 0.4f, 0.35f});
    glow.gameObject().SetActive(false);
    cell.img_EffFrame = glow.ref<plat::Image>();

    RoadUi::Label(scene, &cellObject, "txtDay", RectSpec::Centered(0, 60, kCellWidth, 36), "DAY " + std::to_string(id + 1), 24);
    // A reward that is neither coins nor gems falls through to the gift icon.
    const char* icon = content.reward == Reward::Coins ? "icon_coin" : content.reward == Reward::Gems ? "icon_gem" : "icon_gift";
    RoadUi::Picture(scene, &cellObject, "imgGift", RectSpec::Centered(0, 4, 64, 64), icon);
    cell.txt_Status = RoadUi::Label(scene, &cellObject, "txt_Status", RectSpec::Centered(0, -56, kCellWidth, 36),
                                    DailyRewardContent::kDay7Status, 26)
                          .ref<plat::Text>();
    // Added after the day, the icon and the amount so that it darkens them; the check mark is its
    // child, so switching the cover switches both.
    plat::GameObject& cover =
        RoadUi::Picture(scene, &cellObject, "obj_frameBlack", RectSpec::Stretch(), "frame_claimed", {0, 0, 0, 0.55f}).gameObject();
    RoadUi::Label(scene, &cover, "txtClaimed", RectSpec::Centered(0, 4, 80, 80), "\u2713", 64, {0.9f, 1, 0.9f, 1}).bold = true;
    cover.SetActive(false);
    cell.obj_frameBlack = cover.ref();
    plat::GameObject& overlay =
        RoadUi::Picture(scene, &cellObject, "objectPnGift", RectSpec::Stretch(), "", {1, 1, 1, 0.2f}).gameObject();
    overlay.SetActive(false);
    cell.objectPnGift = overlay.ref();
    cell.effCoin = FlyingAmount(scene, &cellObject, "effCoin", 20).ref<plat::SpriteAnimator>();
    cell.effGem = FlyingAmount(scene, &cellObject, "effGem", 20).ref<plat::SpriteAnimator>();
    plat::GameObject& item = plat::ui::MakeRect(scene, &cellObject, "effItem", RectSpec::Centered(0, 20, kCellWidth, 80));
    // Both amounts are switched on inside the hidden effItem, so showing that one object shows
    // them together. At 20 and -20, each 40 high, they sit one above the other without
    // overlapping.
    FlyingAmount(scene, &item, "effCoins", 20).gameObject().SetActive(true);
    FlyingAmount(scene, &item, "effGems", -20).gameObject().SetActive(true);
    item.SetActive(false);
    cell.effItem = item.ref();
    return cell;
}

} // namespace

// Puts the form component on the root first, as each cell keeps a Ref to it, then builds the
// panel, the cells and the buttons. What slides in and out hangs under the panel; the close button
// hangs on the root and so does not move with it.
FormDailyReward& FormDailyReward::Build(plat::Scene& scene, plat::GameObject* parent) {
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "FormDailyReward", ScreenContent::kFormBackdrop);
    FormDailyReward& form = root.AddComponent<FormDailyReward>();
    plat::Ref<FormDailyReward> self = form.ref<FormDailyReward>();
    plat::GameObject& panel = RoadUi::Picture(scene, &root, "panel", RectSpec::Centered(0, 0, 1000, 560), "panel_dialog",
                                              {0.16f, 0.2f, 0.3f, 0.95f})
                                  .gameObject();
    form.lst_ObjAnim.push_back(RoadUi::AddSlide(panel, ScreenContent::TimingOf("FormDailyReward")).ref<plat::SlideInOut>());
    plat::GameObject& glow = RoadUi::Picture(scene, &panel, "effItemFinal", RectSpec::Centered(0, 200, 600, 120), "eff_title_glow",
                                             {1, 0.85f, 0.3f, 0.25f})
                                 .gameObject();
    // Off at first; OnOpen and OnClose switch it with the form.
    glow.SetActive(false);
    form.effItemFinal = glow.ref();
    RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(0, 200, 600, 80), "DAILY GIFT", 56, {1, 0.85f, 0.3f, 1}).bold = true;

    plat::GameObject& row = plat::ui::MakeRect(scene, &panel, "Days", RectSpec::Centered(0, 20, 960, kCellHeight));
    // The order of insertion is the calendar: MarkCells and Today take position 0 as login day 1,
    // so a cell added out of order would be marked and paid on the wrong day.
    for (int id = 0; id < DailyRewardContent::kDays; ++id) form.lstObjItems.push_back(DayCell(scene, row, form, id).ref<ItemGift>());

    RoadUi::ActionButton(scene, &panel, "btnClaim", RectSpec::Centered(0, -190, 300, 90), "CLAIM", "btn_green",
                         RoadUi::Bind(self, [](FormDailyReward& f) { f.ClaimOn(); }));
    // Looks the hub up at the tap and captures nothing. Leaving goes through the hub by the form's
    // id, 10, and not through Close, so that the hub can settle which screen follows; without a
    // hub the tap does nothing.
    RoadUi::ActionButton(scene, &root, "btnClose", {{-20, -20}, {80, 80}, {1, 1}, {1, 1}, {1, 1}}, "X", "btn_close", [] {
        if (GameManager* hub = GameManager::instance) hub->BackButton(10);
    });
    return form;
}
